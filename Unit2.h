// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui_Unit2.h"
#include "vcl/TForm.h"

// The authors window: credits only, no commands of its own.
class TForm2 : public TForm, private Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
};

extern TForm2 *Form2;

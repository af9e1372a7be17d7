// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

// A two-state box whose click event means "my state changed".
//
// The window mirrors each box's state elsewhere and keeps the mirror right only if it hears
// of every change, whether the user made it or the program did. Qt's clicked() fires for
// the user only, so OnClick is raised from toggled(), which fires on every real change and
// stays silent when the box is set to the state it already has.
class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

signals:
    void OnClick();
};

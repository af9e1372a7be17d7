// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SystemClipboard.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

// The real main window, shown and active, with its controls found by name as a user finds
// them by sight. A missing control throws, which Qt Test reports as a failure.
struct MainWindow {
    TForm1 Form;

    MainWindow()
    {
        Form.show();
        Form.activateWindow();
        if (!QTest::qWaitForWindowActive(&Form))
            throw std::runtime_error("the main window did not become active");
    }

    template <class Control = QWidget>
    Control *Find(const QString &name) const
    {
        auto *control = Form.findChild<Control *>(name);
        if (!control)
            throw std::runtime_error(("no control " + name).toStdString());
        return control;
    }

    TCheckBox *Box(int row) const { return Find<TCheckBox>(QStringLiteral("CheckBox%1").arg(row)); }
    TEdit *CodeBox() const { return Find<TEdit>(QStringLiteral("Edit1")); }
    QWidget *CodeButton() const { return Find(QStringLiteral("BitBtn1")); }
    QWidget *CopyButton() const { return Find(QStringLiteral("BitBtn2")); }
    TLabel *TimeLabel() const { return Find<TLabel>(QStringLiteral("Label1")); }
    TLabel *DateLabel() const { return Find<TLabel>(QStringLiteral("Label2")); }

    // One tick of the named timer, at once, through the event system as the loop sends it.
    void Tick(const char *timer) const
    {
        QTimerEvent tick(0);
        QCoreApplication::sendEvent(Form.findChild<TTimer *>(QString::fromLatin1(timer)), &tick);
    }

    static void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Keys go where the user's keys go: to the control that has the focus.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LaidOut.h"
#include "MainWindow.h"
#include "TestMain.h"
#include "Unit2.h"
#include "WeaponCaptions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

namespace {
// Qt's accessibility cache owns the returned interface, so callers must not delete it.
QAccessibleInterface *Read(QWidget *control) { return QAccessible::queryAccessibleInterface(control); }
} // namespace

// What a screen reader hears of each control, through Qt's accessibility interface.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void ControlsAreReadByName_data()
    {
        // The form column is needed because both windows have a control named BitBtn1: on "main"
        // it is the code button, on "authors" the logo.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The row number gives the object name to look up, so row 3 checks CheckBox3 against the
        // caption listed for it.
        for (const TWeaponCaption &weapon : WeaponCaptions)
            QTest::addRow("weapon box %d", weapon.Row)
                << "main" << QStringLiteral("CheckBox%1").arg(weapon.Row) << int(QAccessible::CheckBox)
                << QString::fromUtf8(weapon.Caption);
        QTest::newRow("Код") << "main"
                             << "BitBtn1" << int(QAccessible::Button)
                             << LaidOutText(LaidOutControl("Form1", "BitBtn1").Text);
        QTest::newRow("Буфер") << "main"
                               << "BitBtn2" << int(QAccessible::Button)
                               << LaidOutText(LaidOutControl("Form1", "BitBtn2").Text);
        // An edit box has no caption to be read by, so its expected name comes from the layout's
        // AccessibleName instead of its Text, as does the logo's below.
        QTest::newRow("code box") << "main"
                                  << "Edit1" << int(QAccessible::EditableText)
                                  << LaidOutText(LaidOutControl("Form1", "Edit1").AccessibleName);
        // This holds only while no event loop runs between making the window and reading it: the
        // first tick of Timer1 replaces the laid-out text with the time.
        QTest::newRow("time") << "main"
                              << "Label1" << int(QAccessible::StaticText)
                              << LaidOutText(LaidOutControl("Form1", "Label1").Text);
        QTest::newRow("logo") << "authors"
                              << "BitBtn1" << int(QAccessible::Button)
                              << LaidOutText(LaidOutControl("Form2", "BitBtn1").AccessibleName);
    }

    void ControlsAreReadByName()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        TForm1 main;
        TForm2 authors;
        QWidget *window = form == QLatin1String("main") ? static_cast<QWidget *>(&main) : &authors;
        // The search goes through all levels of children by object name and gives null for a name
        // the window lacks, so the check below must come before the widget is used.
        auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);

        QAccessibleInterface *read = Read(widget);
        QVERIFY(read);
        QCOMPARE(int(read->role()), role);
        QCOMPARE(read->text(QAccessible::Name), name);
    }

    // Nothing a user can see or reach in either window is silent to a screen reader.
    void EveryControlHasAName()
    {
        TForm1 main;
        TForm2 authors;
        for (QWidget *window : {static_cast<QWidget *>(&main), static_cast<QWidget *>(&authors)}) {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                // Containers and other helper widgets are passed over; check boxes count as
                // buttons here.
                const bool readable = qobject_cast<QAbstractButton *>(control) ||
                                      qobject_cast<QLabel *>(control) || qobject_cast<QLineEdit *>(control);
                // Neither window is shown, so isVisible() would be false for every control and the
                // loop would check nothing. isVisibleTo() tells whether the control would appear
                // once its window did.
                if (!readable || !control->isVisibleTo(window))
                    continue;
                // The failure message gives the object name, as a control that fails here has no
                // accessible name to print.
                QVERIFY2(!Read(control)->text(QAccessible::Name).isEmpty(),
                         qPrintable(control->objectName()));
            }
        }
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<AccessibilityTest>(argc, argv); }

#include "AccessibilityTest.moc"

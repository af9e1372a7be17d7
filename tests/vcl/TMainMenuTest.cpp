// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TMainMenu.h"
#include "TestMain.h"
#include "vcl/TBitBtn.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window with a menu whose items carry the shortcuts that line edits claim for themselves,
// and a control of each kind the main window has.
class TSample : public TForm {
public:
    TMainMenu *Menu = new TMainMenu(this);
    TMenuItem *CheckAll = new TMenuItem(QStringLiteral("Отметить всё"), this);
    TMenuItem *UncheckAll = new TMenuItem(QStringLiteral("Снять всё "), this);
    TEdit *Edit = nullptr;
    TCheckBox *Box = nullptr;
    TBitBtn *Button = nullptr;

    TSample()
    {
        auto *client = new QWidget(this);
        Box = new TCheckBox(client);
        Box->setGeometry(8, 0, 97, 17);
        Edit = new TEdit(client);
        Edit->setGeometry(8, 24, 73, 21);
        Button = new TBitBtn(client);
        Button->setText(QStringLiteral("Код"));
        Button->setGeometry(8, 56, 73, 25);
        setCentralWidget(client);
        CheckAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        UncheckAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        QMenu *top = Menu->addMenu(QStringLiteral("Меню"));
        top->addMenu(QStringLiteral("Дать комплект для..."))->addAction(CheckAll);
        top->addAction(UncheckAll);
        setMenuBar(Menu);
        setProperty("ClientWidth", 120);
        setProperty("ClientHeight", 90);
        Loaded();
    }
};

} // namespace

class TMainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void ShortcutRunsItsItemBeforeTheFocusedControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+A in the edit box") << "edit" << int(Qt::Key_A);
        QTest::newRow("Ctrl+A on a check box") << "box" << int(Qt::Key_A);
        QTest::newRow("Ctrl+A on a button") << "button" << int(Qt::Key_A);
        QTest::newRow("Ctrl+R in the edit box") << "edit" << int(Qt::Key_R);
        QTest::newRow("Ctrl+R on a check box") << "box" << int(Qt::Key_R);
        QTest::newRow("Ctrl+R on a button") << "button" << int(Qt::Key_R);
    }

    void ShortcutRunsItsItemBeforeTheFocusedControl()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        TSample form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit->SetText(QStringLiteral("4132"));
        form.Edit->setCursorPosition(2);
        QWidget *target = focus == QLatin1String("edit")  ? static_cast<QWidget *>(form.Edit)
                          : focus == QLatin1String("box") ? static_cast<QWidget *>(form.Box)
                                                          : form.Button;
        target->setFocus();
        QSignalSpy checkAll(form.CheckAll, &TMenuItem::triggered);
        QSignalSpy uncheckAll(form.UncheckAll, &TMenuItem::triggered);

        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(checkAll.count(), key == Qt::Key_A ? 1 : 0);
        QCOMPARE(uncheckAll.count(), key == Qt::Key_R ? 1 : 0);
        // The control never saw the key: no select-all, no change of text or state.
        QVERIFY(!form.Edit->hasSelectedText());
        QCOMPARE(form.Edit->Text(), QStringLiteral("4132"));
        QVERIFY(!form.Box->Checked());
        QVERIFY(target->hasFocus());
    }

    void OtherKeysStillReachTheFocusedControl()
    {
        TSample form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit->setFocus();
        QTest::keyClicks(form.Edit, QStringLiteral("10632"));
        QCOMPARE(form.Edit->Text(), QStringLiteral("10632"));
        // Ctrl+C is no item's shortcut, so the edit box still copies with it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        form.Edit->setSelection(0, 3);
        QTest::keyClick(form.Edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("106"));
    }

    // A key as a keyboard layout delivers it: the letter it types, and where it is (its X11
    // key code). Sent as the application sends a key that no shortcut of Qt's matches: the
    // shortcut question first, then the press. (A Latin letter's own shortcut is Qt's.)
    void ShortcutFollowsTheKeyNotItsLetter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("item");
        QTest::newRow("Russian, Ф where A is") << 0x424 << 38 << "check all";
        QTest::newRow("Russian, К where R is") << 0x41a << 27 << "uncheck all";
        QTest::newRow("Russian, Й where Q is: no item") << 0x419 << 24 << "";
        QTest::newRow("Greek, Α where A is") << 0x391 << 38 << "check all";
        QTest::newRow("AZERTY, Q where A is: no item") << int(Qt::Key_Q) << 38 << "";
        QTest::newRow("a digit, where 1 is: no item") << int(Qt::Key_1) << 10 << "";
    }

    void ShortcutFollowsTheKeyNotItsLetter()
    {
        QFETCH(int, key);
        QFETCH(int, code);
        QFETCH(QString, item);
        TSample form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit->SetText(QStringLiteral("4132"));
        form.Edit->setFocus();
        QSignalSpy checkAll(form.CheckAll, &TMenuItem::triggered);
        QSignalSpy uncheckAll(form.UncheckAll, &TMenuItem::triggered);

        QKeyEvent question(QEvent::ShortcutOverride, key, Qt::ControlModifier, quint32(code), 0, 0);
        QApplication::sendEvent(form.Edit, &question);
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, quint32(code), 0, 0);
        QApplication::sendEvent(form.Edit, &press);

        QCOMPARE(checkAll.count(), item == QLatin1String("check all") ? 1 : 0);
        QCOMPARE(uncheckAll.count(), item == QLatin1String("uncheck all") ? 1 : 0);
        QCOMPARE(form.Edit->Text(), QStringLiteral("4132"));
        QVERIFY(!form.Edit->hasSelectedText());
    }

    // Alt alone or F10 puts the focus on the bar's first entry; Esc, or the same key again,
    // gives it back to the control that had it. Alt held for another key does nothing.
    void KeysReachTheBar_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("onTheBar");
        QTest::newRow("Alt") << "Alt" << true;
        // With a screen reader, Qt's bridge to it holds each key back until the reader has
        // seen it, then posts a copy to the control: Alt's copies come after Alt itself.
        QTest::newRow("Alt, then its copies from the screen reader's bridge") << "Alt Copies" << true;
        QTest::newRow("F10") << "F10" << true;
        QTest::newRow("F10, Esc") << "F10 Esc" << false;
        QTest::newRow("F10, F10") << "F10 F10" << false;
        QTest::newRow("Alt, Alt") << "Alt Alt" << false;
        QTest::newRow("Alt held for X") << "Alt+X" << false;
        QTest::newRow("Shift+F10") << "Shift+F10" << false;
    }

    void KeysReachTheBar()
    {
        QFETCH(QString, keys);
        QFETCH(bool, onTheBar);
        TSample form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Box->setFocus();

        QWidget *altTarget = nullptr;
        for (const QString &key : keys.split(QLatin1Char(' '))) {
            QWidget *focus = QApplication::focusWidget();
            if (key == QLatin1String("Copies")) {
                QCoreApplication::postEvent(altTarget,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
                QCoreApplication::postEvent(altTarget,
                                            new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier));
                QCoreApplication::processEvents();
            } else if (key == QLatin1String("Alt")) {
                altTarget = focus;
                QTest::keyPress(focus, Qt::Key_Alt);
                QTest::keyRelease(focus, Qt::Key_Alt, Qt::AltModifier);
            } else if (key == QLatin1String("Alt+X")) {
                QTest::keyPress(focus, Qt::Key_Alt);
                QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
                QTest::keyRelease(focus, Qt::Key_Alt, Qt::AltModifier);
            } else {
                QTest::keyClick(focus, QKeySequence(key)[0].key(), QKeySequence(key)[0].keyboardModifiers());
            }
        }

        QCOMPARE(form.Menu->hasFocus(), onTheBar);
        QCOMPARE(form.Menu->activeAction(), onTheBar ? form.Menu->actions().first() : nullptr);
        QCOMPARE(form.Box->hasFocus(), !onTheBar);
        QVERIFY(!form.Box->Checked());
    }

    // A drop-down opened from the keyboard under a pointer resting where an item comes takes
    // a click on that item, as on Windows, though the pointer has not moved since it opened.
    void ClickUnderARestingPointerRunsTheItem()
    {
        TSample form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QMenu *top = form.Menu->actions().first()->menu();
        const auto open = [&form, top] {
            form.Box->setFocus();
            QTest::keyClick(form.Box, Qt::Key_F10);
            QTest::keyClick(form.Menu, Qt::Key_Return);
            return QTest::qWaitFor([top] { return top->isVisible(); });
        };
        QVERIFY(open());
        const QPoint item = top->mapToGlobal(top->actionGeometry(form.UncheckAll).center());
        QTest::keyClick(top, Qt::Key_Escape);
        QTest::keyClick(form.Menu, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([top] { return !top->isVisible(); }));
        QTest::mouseMove(&form, form.mapFromGlobal(item));

        QVERIFY(open());
        QCOMPARE(top->mapToGlobal(top->actionGeometry(form.UncheckAll).center()), item);
        QSignalSpy ran(form.UncheckAll, &TMenuItem::triggered);
        // Through the window system, as a click comes: the menu learns there that the pointer
        // has entered it, just before the press.
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, top->mapFromGlobal(item));
        QCOMPARE(ran.count(), 1);
        QVERIFY(QTest::qWaitFor([top] { return !top->isVisible(); }));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TMainMenuTest>(argc, argv); }

#include "TMainMenuTest.moc"

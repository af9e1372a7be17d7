// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"
#include "LaidOut.h"
#include "TestMain.h"
#include "weapons/Weapons.h"

#include <QMenuBar>
#include <QStyleOptionButton>

// Drives the main window as a user would, with mouse clicks and key presses, then compares what
// its controls and the clipboard hold with the laid-out form, the weapon table and known codes. Qt
// Test calls each private slot as a test; a slot ending in _data runs before its namesake, which
// then runs once per row. Tests make a window of their own, so no ticks or text carry over between
// them. The clipboard outlives a window, which is why the copy tests put a known text on it before
// they press "Буфер".
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void StartsWithNothingTicked()
    {
        MainWindow window;
        QCOMPARE(window.Form.windowTitle(), LaidOutText(LaidOutWindow("Form1").Title));
        for (int row = 1; row <= SelectableRows; ++row) {
            QVERIFY(!window.Box(row)->Checked());
            QVERIFY(window.Box(row)->isEnabled());
        }
        // Rows 13 and 14 lie beyond SelectableRows: they start ticked and disabled, the reverse of
        // the twelve rows checked above.
        for (int row : {13, 14}) {
            QVERIFY(window.Box(row)->Checked());
            QVERIFY(!window.Box(row)->isEnabled());
        }
        QCOMPARE(window.CodeBox()->Text(), QString());
        // The keyboard tests count their Tab presses from this starting focus.
        QCOMPARE(QApplication::focusWidget(), window.Box(1));
    }

    void ClockSaysLoadingUntilItsFirstTick()
    {
        // Not shown, and no event handled since it was made: its timers cannot have ticked,
        // however slow the machine is to show a window.
        TForm1 form;
        // The labels are looked up by object name because Ui::TForm1 is a private base of TForm1,
        // so its members can't be reached from here.
        for (const char *label : {"Label1", "Label2"})
            QCOMPARE(form.findChild<QLabel *>(QLatin1String(label))->text(), QStringLiteral("Loading..."));
    }

    void BoxesShowTheWeaponTable()
    {
        MainWindow window;
        // Each box is found through the weapon's own Row, so the order of the entries in the table
        // doesn't matter.
        for (const TWeapon &weapon : Weapons)
            QCOMPARE(window.Box(weapon.Row)->text(), CaptionOf(weapon));
        for (const char *button : {"BitBtn1", "BitBtn2"})
            QCOMPARE(window.Find<QPushButton>(QLatin1String(button))->text(),
                     LaidOutText(LaidOutControl("Form1", button).Text));
    }

    void ControlsSitWhereLaidOut_data()
    {
        // The name becomes the row's tag as well as its data, so a failure says which control is
        // out of place.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // The labels size themselves to their text: their places are checked below.
        for (const TLaidOutControl &control : LaidOutControls)
            if (control.Form == std::string_view("Form1") && control.Kind != std::string_view("TLabel"))
                QTest::newRow(control.Name) << QString::fromLatin1(control.Name) << Place(control);
    }

    void ControlsSitWhereLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        MainWindow window;
        // The laid-out places are in unscaled pixels, so the geometry can only be compared at a
        // scale of 1. Checking that first keeps a scaled display from looking like a misplaced
        // control.
        QCOMPARE(window.Form.Scale(), 1.0);
        QCOMPARE(window.Find(name)->geometry(), place);
    }

    void ClientAreaIsFixedBelowTheMenu()
    {
        MainWindow window;
        const TLaidOutWindow &laidOut = LaidOutWindow("Form1");
        QCOMPARE(window.Form.centralWidget()->size(), ClientSize(laidOut));
        // The laid-out client size leaves out the menu bar, so the whole form is taller than it by
        // exactly the bar's height.
        QCOMPARE(window.Form.size(), ClientSize(laidOut) + QSize(0, window.Form.menuBar()->height()));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window.Form.minimumSize(), window.Form.maximumSize());
        QCOMPARE(window.Form.pos(), Place(laidOut));
        // Only the top left corner is compared, since a label's width follows from its text.
        for (const char *label : {"Label1", "Label2"})
            QCOMPARE(window.Find(QLatin1String(label))->pos(),
                     Place(LaidOutControl("Form1", label)).topLeft());
    }

    // The fonts the window was laid out for are there, and no caption is clipped.
    void EveryCaptionFits()
    {
        MainWindow window;
        // QFontInfo reports the font really in use, while QFont would only repeat the family asked
        // for. A missing font therefore fails here, before the widths below are measured with a
        // substitute.
        QCOMPARE(QFontInfo(window.Form.font()).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(window.Find(QStringLiteral("Label1"))->font()).family(), QStringLiteral("Tahoma"));
        // All fourteen boxes are measured, the two fixed ones included, because they show captions
        // too.
        for (int row = 1; row <= 14; ++row) {
            TCheckBox *box = window.Box(row);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            // The style knows how much of the box its tick mark takes, so it is asked for the
            // rectangle left to the caption instead of using the full width.
            const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= room.width(),
                     qPrintable(box->text()));
            QVERIFY2(box->fontMetrics().height() <= room.height(), qPrintable(box->text()));
        }
        for (const char *name : {"BitBtn1", "BitBtn2"}) {
            auto *button = window.Find<QPushButton>(QLatin1String(name));
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The icon and caption share one line, with 4 pixels counted as the gap between them.
            const int needed =
                button->iconSize().width() + 4 + button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= room.width(), name);
            QVERIFY2(button->iconSize().height() <= room.height(), name);
        }
        TEdit *edit = window.CodeBox();
        // 16380, the sum of all twelve values, is the largest code and must fit with more than 8
        // pixels to spare.
        QVERIFY(edit->fontMetrics().horizontalAdvance(QStringLiteral("16380")) < edit->width() - 8);
        for (const char *name : {"Label1", "Label2"}) {
            auto *label = window.Find<QLabel>(QLatin1String(name));
            // An exact match shows that the label has grown to its present text, with nothing cut
            // off and no slack.
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }

    void CodeIsTheSumOfTheTickedBoxes_data()
    {
        // Clicks are listed in order and a repeated row unticks its box: 3, 6, 3 adds 8, adds 64,
        // then takes 8 away, leaving 64.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("code");
        QTest::newRow("nothing") << QList<int>{} << "0";
        QTest::newRow("chainsaw and laser") << QList<int>{1, 11} << "2560";
        QTest::newRow("sniper rifle") << QList<int>{10} << "4096";
        QTest::newRow("laser") << QList<int>{11} << "2048";
        QTest::newRow("second colt") << QList<int>{2} << "4";
        QTest::newRow("ticked and unticked") << QList<int>{3, 6, 3} << "64";
        QTest::newRow("everything") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << "16380";
    }

    void CodeIsTheSumOfTheTickedBoxes()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, code);
        MainWindow window;
        for (int row : clicks)
            window.Click(window.Box(row));
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), code);
    }

    void CodeBoxWaitsForTheCodeButton()
    {
        MainWindow window;
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("0"));
        // Ticking rows 12 and 9 must leave the old 0 on display; the next press of the button
        // shows 8192 + 1024 = 9216.
        window.Click(window.Box(12));
        window.Click(window.Box(9));
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("0"));
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("9216"));
    }

    void KeyboardAlone_data()
    {
        QTest::addColumn<int>("pressKey");
        QTest::newRow("space on the code button") << int(Qt::Key_Space);
        QTest::newRow("enter on the code button") << int(Qt::Key_Return);
    }

    void KeyboardAlone()
    {
        QFETCH(int, pressKey);
        MainWindow window;
        window.Key(Qt::Key_Space); // "Бензопила", which has the focus at start
        // Ten Tabs lead from box 1 to box 11. Three more pass box 12 and the code box to reach the
        // code button, so a change in the tab order breaks these counts.
        for (int i = 0; i < 10; ++i)
            window.Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.Box(11));
        window.Key(Qt::Key_Space); // "Лазер"
        for (int i = 0; i < 3; ++i)
            window.Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.CodeButton());
        window.Key(Qt::Key(pressKey));
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("2560"));
    }

    void TabOrder()
    {
        MainWindow window;
        QStringList visited;
        // The focus is noted before each Tab, so sixteen rounds record the fifteen stops and then
        // the return to CheckBox1, which proves that the order wraps round.
        for (int i = 0; i < 16; ++i) {
            visited << QApplication::focusWidget()->objectName();
            window.Key(Qt::Key_Tab);
        }
        QStringList expected;
        for (int row = 1; row <= 12; ++row)
            expected << QStringLiteral("CheckBox%1").arg(row);
        expected << QStringList{"Edit1", "BitBtn1", "BitBtn2", "CheckBox1"};
        QCOMPARE(visited, expected);
        window.CodeButton()->setFocus();
        window.Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window.CodeBox());
    }

    void FixedBoxesNeverChange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("knife, mouse") << 13 << true;
        QTest::newRow("knife, space") << 13 << false;
        QTest::newRow("colt, mouse") << 14 << true;
        QTest::newRow("colt, space") << 14 << false;
    }

    void FixedBoxesNeverChange()
    {
        QFETCH(int, row);
        QFETCH(bool, byMouse);
        MainWindow window;
        TCheckBox *box = window.Box(row);
        if (byMouse) {
            window.Click(box);
        } else {
            box->setFocus(); // refused: a disabled box cannot take the focus
            QVERIFY(!box->hasFocus());
            // The key goes straight to the box, since it can't be reached through the focus.
            QTest::keyClick(box, Qt::Key_Space);
        }
        QVERIFY(box->Checked());
        window.Click(window.CodeButton());
        // The fixed rows stay ticked yet add nothing to the code.
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("0"));
    }

    // A new code leaves no selection, even where the old code was selected.
    void CopyRightAfterCodeCopiesNothing()
    {
        MainWindow window;
        window.Click(window.CodeButton());
        window.Key(Qt::Key_Tab, Qt::ShiftModifier);
        // Entering the box by Shift+Tab has selected the old code. Without this check, the test
        // could pass with no selection ever made.
        QVERIFY(window.CodeBox()->hasSelectedText());
        window.Click(window.Box(5));
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("32"));
        PutOnClipboard(QStringLiteral("before"));
        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), QStringLiteral("before"));
    }

    // The usual way: "Код", Shift+Tab into the code box, a mouse click on "Буфер".
    void ShiftTabThenCopyButtonCopiesTheCode()
    {
        MainWindow window;
        window.Click(window.Box(1));
        window.Click(window.Box(11));
        window.Click(window.CodeButton());
        window.Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window.CodeBox());
        PutOnClipboard(QStringLiteral("before"));
        // The click must leave the code box's selection in place, or there would be nothing to
        // copy.
        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), QStringLiteral("2560"));
    }

    void MouseSelectionCopiesJustThatPart()
    {
        MainWindow window;
        for (int row : {2, 5, 6, 10})
            window.Click(window.Box(row));
        window.Click(window.CodeButton());
        TEdit *edit = window.CodeBox();
        QCOMPARE(edit->Text(), QStringLiteral("4196"));
        // Drag from the left edge to the middle of the digits.
        const int y = edit->height() / 2;
        // The drag ends about two digits in, with 3 pixels allowed for the left margin.
        const int middle = 3 + edit->fontMetrics().horizontalAdvance(QStringLiteral("41"));
        QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(2, y));
        QTest::mouseMove(edit, QPoint(middle, y));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(middle, y));
        const QString selected = edit->selectedText();
        // The exact number of digits caught depends on the font, so any beginning of the code that
        // is neither empty nor the whole of it will do.
        QVERIFY2(!selected.isEmpty() && selected.size() < 4 && QStringLiteral("4196").startsWith(selected),
                 qPrintable(selected));
        PutOnClipboard(QStringLiteral("before"));
        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), selected);
    }

    void TypedTextIsCopiedThenReplacedByTheCode()
    {
        MainWindow window;
        window.Click(window.Box(7));
        TEdit *edit = window.CodeBox();
        window.Click(edit);
        QTest::keyClicks(edit, QStringLiteral("map 42"));
        // Typing leaves the cursor at the end, so Shift+Home selects everything typed.
        window.Key(Qt::Key_Home, Qt::ShiftModifier);
        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), QStringLiteral("map 42"));
        window.Click(window.CodeButton());
        // The code replaces the typed text instead of joining it; row 7 alone is worth 128.
        QCOMPARE(edit->Text(), QStringLiteral("128"));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<MainWindowTest>(argc, argv); }

#include "MainWindowTest.moc"

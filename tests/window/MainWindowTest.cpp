// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"
#include "LaidOut.h"
#include "TestMain.h"
#include "WeaponCaptions.h"
#include "weapons/Weapons.h"

#include <QMenuBar>
#include <QStyleOptionButton>

#include <stdexcept>

namespace {

// Presses the mouse where the code box's text starts and lets go past its first characters.
void DragOver(TEdit *edit, const QString &start)
{
    const auto cursorAt = [edit](int position) {
        edit->setCursorPosition(position);
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    };
    const QPoint from = cursorAt(0);
    const QPoint to = cursorAt(int(start.size()));
    QTest::mousePress(edit, Qt::LeftButton, {}, from);
    QTest::mouseMove(edit, to);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, to);
}

// One thing a user does in the window, as a row of steps names it: "box 3" clicks a box,
// "Код" and "Буфер" click those buttons, "type ..." types, a key sequence presses it.
void Do(const MainWindow &window, const QString &step)
{
    const QString rest = step.section(QLatin1Char(' '), 1);
    if (step.startsWith(QLatin1String("box ")))
        window.Click(window.Box(rest.toInt()));
    else if (step == QStringLiteral("Код"))
        window.Click(window.CodeButton());
    else if (step == QStringLiteral("Буфер"))
        window.Click(window.CopyButton());
    else if (step == QLatin1String("click in the code box"))
        window.Click(window.CodeBox());
    else if (step.startsWith(QLatin1String("type ")))
        QTest::keyClicks(QApplication::focusWidget(), rest);
    else if (step.startsWith(QLatin1String("drag over ")))
        DragOver(window.CodeBox(), step.section(QLatin1Char(' '), 2));
    else if (const QKeySequence keys(step); keys.count() == 1)
        window.Key(keys[0].key(), keys[0].keyboardModifiers());
    else
        throw std::invalid_argument(("no step " + step).toStdString());
}

} // namespace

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
        for (int row : {13, 14}) {
            QVERIFY(window.Box(row)->Checked());
            QVERIFY(!window.Box(row)->isEnabled());
        }
        QCOMPARE(window.CodeBox()->Text(), QString());
        QCOMPARE(QApplication::focusWidget(), window.Box(1));
    }

    void BoxesShowTheWeaponTable()
    {
        MainWindow window;
        for (const TWeaponCaption &weapon : WeaponCaptions)
            QCOMPARE(window.Box(weapon.Row)->text(), QString::fromUtf8(weapon.Caption));
        // The weapon table names each weapon as its box does.
        for (const TWeapon &weapon : Weapons)
            QCOMPARE(window.Box(weapon.Row)->text(),
                     QString::fromUtf8(weapon.Caption.data(), qsizetype(weapon.Caption.size())));
        for (const char *button : {"BitBtn1", "BitBtn2"})
            QCOMPARE(window.Find<QPushButton>(QLatin1String(button))->text(),
                     LaidOutText(LaidOutControl("Form1", button).Text));
    }

    void ControlsSitWhereLaidOut_data()
    {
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
        QCOMPARE(window.Form.Scale(), 1.0);
        QCOMPARE(window.Find(name)->geometry(), place);
    }

    void ClientAreaIsFixedBelowTheMenu()
    {
        MainWindow window;
        const TLaidOutWindow &laidOut = LaidOutWindow("Form1");
        QCOMPARE(window.Form.centralWidget()->size(), ClientSize(laidOut));
        QCOMPARE(window.Form.size(), ClientSize(laidOut) + QSize(0, window.Form.menuBar()->height()));
        QCOMPARE(window.Form.minimumSize(), window.Form.maximumSize());
        QCOMPARE(window.Form.pos(), Place(laidOut));
        for (const char *label : {"Label1", "Label2"})
            QCOMPARE(window.Find(QLatin1String(label))->pos(),
                     Place(LaidOutControl("Form1", label)).topLeft());
    }

    // The fonts the window was laid out for are there, and no caption is clipped.
    void EveryCaptionFits()
    {
        MainWindow window;
        QCOMPARE(QFontInfo(window.Form.font()).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(window.Find(QStringLiteral("Label1"))->font()).family(), QStringLiteral("Tahoma"));
        for (int row = 1; row <= 14; ++row) {
            TCheckBox *box = window.Box(row);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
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
            const int needed =
                button->iconSize().width() + 4 + button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= room.width(), name);
            QVERIFY2(button->iconSize().height() <= room.height(), name);
        }
        TEdit *edit = window.CodeBox();
        QVERIFY(edit->fontMetrics().horizontalAdvance(QStringLiteral("16380")) < edit->width() - 8);
        for (const char *name : {"Label1", "Label2"}) {
            auto *label = window.Find<QLabel>(QLatin1String(name));
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }

    void CodeIsTheSumOfTheTickedBoxes_data()
    {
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
        window.Click(window.Box(12));
        window.Click(window.Box(9));
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("0"));
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("9216"));
    }

    // Which keys press a focused button is the button's own (TBitBtnTest): Enter here, which
    // Qt leaves to a dialog's default button.
    void KeyboardAlone()
    {
        MainWindow window;
        window.Key(Qt::Key_Space); // "Бензопила", which has the focus at start
        for (int i = 0; i < 10; ++i)
            window.Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.Box(11));
        window.Key(Qt::Key_Space); // "Лазер"
        for (int i = 0; i < 3; ++i)
            window.Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.CodeButton());
        window.Key(Qt::Key_Return);
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("2560"));
    }

    void TabOrder()
    {
        MainWindow window;
        QStringList visited;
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

    // The fixed weapons are ticked for good and left out of the code. That a disabled box
    // takes neither the mouse nor Space is the box's own (TCheckBoxTest), and no key reaches
    // these two (TabOrder).
    void FixedBoxesNeverChange_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("knife") << 13;
        QTest::newRow("colt") << 14;
    }

    void FixedBoxesNeverChange()
    {
        QFETCH(int, row);
        MainWindow window;
        TCheckBox *box = window.Box(row);
        window.Click(box);
        QVERIFY(box->Checked());
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("0"));
    }

    // Whatever is selected in the code box, by whatever way, "Буфер" copies, and only that.
    void CopyButtonCopiesTheSelection_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("clipboard"); // after a last click on "Буфер"
        QTest::addColumn<QString>("code");      // then shown by "Код"
        // The usual way: "Код", Shift+Tab back into the code box, a mouse click on "Буфер".
        QTest::newRow("the code, selected by Shift+Tab")
            << QStringList{"box 1", "box 11", "Код", "Shift+Tab"} << "2560"
            << "2560";
        QTest::newRow("part of the code, selected with the mouse")
            << QStringList{"box 2", "box 5", "box 6", "box 10", "Код", "drag over 41"} << "41"
            << "4196";
        QTest::newRow("typed text, selected with Shift+Home")
            << QStringList{"box 7", "click in the code box", "type map 42", "Shift+Home"} << "map 42"
            << "128";
        // A new code leaves no selection, even where the old code was selected and copied.
        QTest::newRow("a new code over a copied one")
            << QStringList{"Код", "Shift+Tab", "Буфер", "box 5", "Код"} << "0"
            << "32";
    }

    void CopyButtonCopiesTheSelection()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, clipboard);
        QFETCH(QString, code);
        PutOnClipboard(QStringLiteral("before"));
        MainWindow window;
        for (const QString &step : steps)
            Do(window, step);

        window.Click(window.CopyButton());
        QCOMPARE(ClipboardText(), clipboard);
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), code);
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<MainWindowTest>(argc, argv); }

#include "MainWindowTest.moc"

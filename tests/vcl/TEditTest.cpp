// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TEdit.h"
#include "SystemClipboard.h"
#include "TestMain.h"
#include "vcl/TClipboard.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

// The code box's selection rules: kept when the focus leaves, whole on entry by keyboard,
// none after a new text, and copying takes exactly the selection.
class TEditTest : public QObject {
    Q_OBJECT

    // A window with a box between two buttons, as in the main window, shown and active.
    // It throws if it does not become active, which Qt Test reports as a failure.
    struct Bench {
        QWidget Window;
        QPushButton *Before = new QPushButton(QStringLiteral("before"), &Window);
        TEdit *Edit = new TEdit(&Window);
        QPushButton *After = new QPushButton(QStringLiteral("after"), &Window);

        Bench()
        {
            auto *layout = new QVBoxLayout(&Window);
            layout->addWidget(Before);
            layout->addWidget(Edit);
            layout->addWidget(After);
            QObject::connect(After, &QPushButton::clicked, Edit, &TEdit::CopyToClipboard);
            Window.show();
            Window.activateWindow();
            if (!QTest::qWaitForWindowActive(&Window))
                throw std::runtime_error("the window did not become active");
        }
    };

private slots:
    void EntryByKeyboardSelectsEverything_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("partSelectedBefore");
        QTest::newRow("tab") << false << false;
        QTest::newRow("shift+tab") << true << false;
        QTest::newRow("tab over a kept part selection") << false << true;
        QTest::newRow("shift+tab over a kept part selection") << true << true;
    }

    void EntryByKeyboardSelectsEverything()
    {
        QFETCH(bool, backwards);
        QFETCH(bool, partSelectedBefore);
        Bench bench;
        bench.Edit->SetText(QStringLiteral("16380"));
        if (partSelectedBefore)
            bench.Edit->setSelection(1, 2);
        QWidget *from = backwards ? bench.After : bench.Before;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(bench.Edit->hasFocus());
        QCOMPARE(bench.Edit->selectedText(), QStringLiteral("16380"));
    }

    void MouseEntryDoesNotSelectEverything()
    {
        Bench bench;
        bench.Edit->SetText(QStringLiteral("16380"));
        bench.Before->setFocus();
        QTest::mouseClick(bench.Edit, Qt::LeftButton, {},
                          QPoint(bench.Edit->width() - 4, bench.Edit->height() / 2));
        QVERIFY(bench.Edit->hasFocus());
        QVERIFY(!bench.Edit->hasSelectedText());
    }

    void NewTextLeavesNoSelection()
    {
        Bench bench;
        bench.Edit->setFocus();
        bench.Edit->SetText(QStringLiteral("512"));
        bench.Edit->selectAll();
        bench.Edit->SetText(QStringLiteral("2560"));
        QVERIFY(!bench.Edit->hasSelectedText());
        QCOMPARE(bench.Edit->Text(), QStringLiteral("2560"));
    }

    // The main way of using the program: select by keyboard, then click "copy" with the mouse.
    void SelectionSurvivesAClickOnAButton_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied");
        QTest::newRow("whole") << 0 << 5 << "16380";
        QTest::newRow("part, cursor at its end") << 1 << 3 << "638";
        QTest::newRow("part, cursor at its start") << 4 << -3 << "638";
    }

    void SelectionSurvivesAClickOnAButton()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, copied);
        Bench bench;
        bench.Edit->SetText(QStringLiteral("16380"));
        bench.Edit->setFocus();
        bench.Edit->setSelection(start, length);
        const int cursor = bench.Edit->cursorPosition();
        PutOnClipboard(QStringLiteral("before"));

        QTest::mouseClick(bench.After, Qt::LeftButton);

        QVERIFY(bench.After->hasFocus());
        QCOMPARE(ClipboardText(), copied);
        QCOMPARE(bench.Edit->selectedText(), copied);
        QCOMPARE(bench.Edit->cursorPosition(), cursor);
    }

    // A long paste is kept whole: Qt's line edit would keep its first 32,767 characters only.
    void PasteOfAnyLengthIsKeptWhole()
    {
        Bench bench;
        QString pasted;
        for (int n = 0; pasted.size() < 100 * 1024; ++n)
            pasted += QString::number(n % 16381) + QLatin1Char(' ');
        PutOnClipboard(pasted);
        bench.Edit->setFocus();
        QTest::keyClick(bench.Edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(bench.Edit, Qt::Key_A, Qt::ControlModifier);
        PutOnClipboard(QStringLiteral("before"));

        QTest::mouseClick(bench.After, Qt::LeftButton);

        QCOMPARE(ClipboardText().size(), pasted.size());
        QCOMPARE(ClipboardText(), pasted);
    }

    // Ctrl and a letter key as a Russian layout alone delivers it: the Cyrillic letter the key
    // types, where it is (its X11 key code), sent as the application sends it: the shortcut
    // question, then the press. The box "41" with "32" typed after, all of it selected (or
    // none), the clipboard "8".
    void EditingKeysFollowTheKeyNotItsLetter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("selected");
        // clang-format off
        QTest::newRow("С where C is: copy") << 0x421 << 54 << "4132" << "4132" << true;
        QTest::newRow("Ч where X is: cut") << 0x427 << 53 << "" << "4132" << false;
        QTest::newRow("М where V is: paste") << 0x41c << 55 << "8" << "8" << false;
        QTest::newRow("Я where Z is: undo") << 0x42f << 52 << "41" << "8" << false;
        QTest::newRow("Ы where S is: nothing") << 0x42b << 39 << "4132" << "8" << true;
        QTest::newRow("Ф where A is, nothing selected: select all") << 0x424 << 38 << "4132" << "8" << true;
        // clang-format on
    }

    void EditingKeysFollowTheKeyNotItsLetter()
    {
        QFETCH(int, key);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(bool, selected);
        Bench bench;
        bench.Edit->setFocus();
        bench.Edit->SetText(QStringLiteral("41"));
        QTest::keyClicks(bench.Edit, QStringLiteral("32")); // what undo takes back
        if (QString::fromUtf8(QTest::currentDataTag()).contains(QLatin1String("nothing selected")))
            bench.Edit->deselect();
        else
            bench.Edit->selectAll();
        PutOnClipboard(QStringLiteral("8"));

        QKeyEvent question(QEvent::ShortcutOverride, key, Qt::ControlModifier, quint32(code), 0, 0);
        QApplication::sendEvent(bench.Edit, &question);
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, quint32(code), 0, 0);
        QApplication::sendEvent(bench.Edit, &press);

        QCOMPARE(bench.Edit->Text(), text);
        QCOMPARE(ClipboardText(), clipboard);
        QCOMPARE(bench.Edit->selectedText(), selected ? bench.Edit->Text() : QString());
    }

    // The same key without Ctrl types its letter, as the layout says.
    void LetterKeyAloneTypesItsLetter()
    {
        Bench bench;
        bench.Edit->setFocus();
        QKeyEvent press(QEvent::KeyPress, 0x424, Qt::NoModifier, 38, 0, 0, QStringLiteral("ф"));
        QApplication::sendEvent(bench.Edit, &press);
        QCOMPARE(bench.Edit->Text(), QStringLiteral("ф"));
    }

    void CopyWithoutSelectionCopiesNothing()
    {
        Bench bench;
        bench.Edit->SetText(QStringLiteral("4196"));
        PutOnClipboard(QStringLiteral("before"));
        QTest::mouseClick(bench.After, Qt::LeftButton);
        QCOMPARE(ClipboardText(), QStringLiteral("before"));
    }

    // A clipboard that cannot take the text: the copy is offered, nothing is reported, the
    // selection stays, and once the clipboard works again the same click copies.
    void ClipboardThatWillNotTakeTheTextChangesNothing()
    {
        struct RefusingClipboard : TClipboard {
            QStringList Offered;
            void SetAsText(const QString &text) override { Offered << text; }
        } refusing;
        Bench bench;
        bench.Edit->SetText(QStringLiteral("16380"));
        bench.Edit->setFocus();
        bench.Edit->setSelection(1, 3);
        PutOnClipboard(QStringLiteral("before"));
        QSignalSpy reported(&Application(), &TApplication::ExceptionHandled);

        TClipboard::Replace(&refusing);
        QTest::mouseClick(bench.After, Qt::LeftButton);
        TClipboard::Replace(nullptr);

        QCOMPARE(refusing.Offered, QStringList{QStringLiteral("638")});
        QCOMPARE(ClipboardText(), QStringLiteral("before"));
        QCOMPARE(reported.count(), 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(bench.Edit->selectedText(), QStringLiteral("638"));
        QTest::mouseClick(bench.After, Qt::LeftButton);
        QCOMPARE(ClipboardText(), QStringLiteral("638"));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TEditTest>(argc, argv); }

#include "TEditTest.moc"

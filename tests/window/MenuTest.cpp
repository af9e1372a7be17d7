// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kits.h"
#include "LaidOut.h"
#include "MainWindow.h"
#include "MenuUser.h"
#include "TestMain.h"
#include "Unit2.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Drives the main window's menu, and the authors window it opens, as a user would, and compares
// the outcome with the laid-out tables and fixed codes. Most tests build a fresh MainWindow, act
// on it through clicks, keys and MenuUser, then read back the boxes, the code box and the focus.
// They share one authors window through the global Form2, closed before each test. The last test
// replaces that window with the application's own, so the order of the slots matters.
QStringList Captions(const QList<QAction *> &items)
{
    QStringList captions;
    for (QAction *item : items)
        captions << item->text();
    return captions;
}

// The captions of a menu's items as laid out: the bar's for "".
QStringList LaidOutCaptions(std::string_view menu)
{
    QStringList captions;
    // Keeps the table's order, so comparing with Captions finds a moved item as well as a missing
    // or extra one.
    for (const TLaidOutItem &item : LaidOutItems)
        if (item.Menu == menu)
            captions << LaidOutText(item.Text);
    return captions;
}

// Rows count from 1, as in window.Box. The tests call this on a new window, before any preset is
// chosen.
void TickBoxes(const MainWindow &window, std::initializer_list<int> rows)
{
    for (int row : rows)
        window.Click(window.Box(row));
}

} // namespace

// Authors owns the window, while Form2 is the plain pointer the tests use. Qt Test runs the slots
// in the order they are declared, which keeps the test that gives up Authors at the end.
class MenuTest : public QObject {
    Q_OBJECT

    // The authors window for the tests that run without the application's own windows.
    std::unique_ptr<TForm2> Authors;

private slots:
    void initTestCase()
    {
        Authors = std::make_unique<TForm2>();
        Form2 = Authors.get();
    }
    // Qt Test calls this before every test and every data row, so an authors window left open by
    // one, even one that failed halfway, is closed for the next.
    void init() { Form2->close(); }

    void MenuReadsAsLaidOut()
    {
        MainWindow window;
        MenuUser user{window};
        QCOMPARE(Captions(window.Form.menuBar()->actions()), LaidOutCaptions(""));
        QCOMPARE(Captions(user.Menu("N1")->actions()), LaidOutCaptions("N1"));
        QCOMPARE(Captions(user.Menu("N2")->actions()), LaidOutCaptions("N2"));
        // An action without a shortcut gives an empty string here, so such an item matches only if
        // its laid-out shortcut reads as empty too.
        for (const char *item : {"N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10"})
            QCOMPARE(user.Item(QLatin1String(item))->shortcut().toString(QKeySequence::NativeText),
                     LaidOutText(LaidOutItem(item).Shortcut));
    }

    void PresetChosenWithTheMouse_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        // clang-format off
        QTest::newRow("Штурмовика") << "N4" << "10288";
        QTest::newRow("Снайпера") << "N6" << "4132";
        QTest::newRow("Защитника") << "N7" << "9872";
        QTest::newRow("Подрывника") << "N8" << "10632";
        QTest::newRow("Отметить всё") << "N3" << "16380";
        QTest::newRow("Снять всё ") << "N5" << "0";
        // clang-format on
    }

    // Starts from boxes the user ticked, chooses a preset over them, and checks the boxes first
    // and the code second.
    void PresetChosenWithTheMouse()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        MainWindow window;
        // Boxes ticked beforehand show that a preset replaces the ticks instead of adding to them:
        // for N5 the code must come down from 576 to 0.
        TickBoxes(window, {1, 6});
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("576"));

        QVERIFY(MenuUser{window}.Choose(item));

        // The array counts from 0 and the rows from 1, so row 1 reads ticked[0] and row 12 reads
        // ticked[11].
        const std::array<bool, 12> ticked = KitBoxes(item.toStdString());
        for (int row = 1; row <= 12; ++row)
            QCOMPARE(window.Box(row)->Checked(), ticked[std::size_t(row - 1)]);
        // Rows 13 and 14 lie outside the presets: they stay ticked and disabled whichever item is
        // chosen, N5 included.
        QVERIFY(window.Box(13)->Checked() && !window.Box(13)->isEnabled());
        QVERIFY(window.Box(14)->Checked() && !window.Box(14)->isEnabled());
        // Choosing a preset changes only the boxes. The old code stays until the code button is
        // clicked again.
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("576"));
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), code);
    }

    // Each item's shortcut runs it, wherever the focus is: here in the code box, whose line
    // edit claims Ctrl+A for itself, and on the window's other kinds of control. That no
    // focused control takes a shortcut from the bar is the bar's own (TMainMenuTest).
    void ItemRunsWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keys");  // or "mouse", through the menu
        QTest::addColumn<QString>("focus"); // where the keys go
        QTest::addColumn<QString>("code");  // then shown by "Код"; none where the window closes
        // clang-format off
        QTest::newRow("Ctrl+A in the code box") << "N3" << "Ctrl+A" << "Edit1" << "16380";
        QTest::newRow("Ctrl+R in the code box") << "N5" << "Ctrl+R" << "Edit1" << "0";
        QTest::newRow("Ctrl+Q in the code box") << "N9" << "Ctrl+Q" << "Edit1" << "";
        QTest::newRow("Ctrl+A on a weapon box") << "N3" << "Ctrl+A" << "CheckBox3" << "16380";
        QTest::newRow("Ctrl+R on a button") << "N5" << "Ctrl+R" << "BitBtn2" << "0";
        QTest::newRow("Ctrl+Q on a button") << "N9" << "Ctrl+Q" << "BitBtn1" << "";
        QTest::newRow("Закрыть with the mouse") << "N9" << "mouse" << "" << "";
        // clang-format on
    }

    void ItemRunsWhereverTheFocusIs()
    {
        QFETCH(QString, item);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, code);
        MainWindow window;
        MenuUser user{window};
        // These boxes give 1028, which no row expects at the end, so a code left over from before
        // cannot pass for the new one.
        TickBoxes(window, {2, 9});
        window.Click(window.CodeButton());
        // The spies count only signals sent after they are made, so they come before the item is
        // run.
        QSignalSpy ran(user.Item(item), &TMenuItem::triggered);
        QSignalSpy closed(&window.Form, &TForm::Closed);

        if (keys == QLatin1String("mouse")) {
            QVERIFY(user.Choose(item));
        } else {
            window.Find(focus)->setFocus();
            // Splits the text into what a key press needs: "Ctrl+A" becomes the key A and the Ctrl
            // modifier.
            const QKeySequence typed(keys);
            window.Key(typed[0].key(), typed[0].keyboardModifiers());
        }

        QCOMPARE(ran.count(), 1);
        QCOMPARE(closed.count(), code.isEmpty() ? 1 : 0);
        QCOMPARE(window.Form.isVisible(), !code.isEmpty());
        if (code.isEmpty())
            return;
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("1028"));
        // Had the line edit taken Ctrl+A as well, its text would now be selected.
        QVERIFY(!window.CodeBox()->hasSelectedText());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), code);
    }

    void AuthorsWindowIsOneModelessWindow()
    {
        MainWindow window;
        MenuUser user{window};
        // A QPointer turns null when its object is deleted, so the check after close() can tell a
        // hidden window from a destroyed one.
        QPointer<TForm2> authors = Form2;
        user.ClickOnBar(user.Item("N10"));
        QVERIFY(QTest::qWaitForWindowExposed(authors));
        QCOMPARE(authors->windowTitle(), LaidOutText(LaidOutWindow("Form2").Title));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // The main window goes on working meanwhile, kits included.
        window.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.Form));
        QVERIFY(user.Choose(QStringLiteral("N8")));
        window.Click(window.CodeButton());
        QCOMPARE(window.CodeBox()->Text(), QStringLiteral("10632"));

        user.ClickOnBar(user.Item("N10"));
        QVERIFY(authors->isVisible());
        // Counts the authors windows after a second click on the item while the first is shown: a
        // second instance would make it 2.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget *w) { return qobject_cast<TForm2 *>(w); }),
                 1);

        QVERIFY(authors->close());
        QVERIFY(authors);
        QVERIFY(!authors->isVisible());
        QVERIFY(window.Form.isVisible());

        // The same window comes back; where it was left is TForm's (TFormTest).
        user.ClickOnBar(user.Item("N10"));
        QVERIFY(QTest::qWaitForWindowExposed(authors));
    }

    void AuthorsWindowReadsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        // The rows come from the layout table, so a label added there is tested without a change
        // here.
        for (const TLaidOutControl &control : LaidOutControls)
            if (control.Form == std::string_view("Form2") && control.Kind == std::string_view("TLabel"))
                QTest::newRow(control.Name) << QString::fromLatin1(control.Name) << Place(control).topLeft()
                                            << LaidOutText(control.Text);
    }

    void AuthorsWindowReadsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        auto *label = Form2->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), place);
        // The label is exactly as wide as its text in the font it really has, so nothing is cut
        // off.
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text));
        // right() is the last pixel inside the label: one at 10 and 90 wide ends at 99, which
        // still fits a width of 100.
        QVERIFY(label->geometry().right() < Form2->centralWidget()->width());
    }

    void AuthorsWindowFrameAndLogo()
    {
        // Uses a new window for the place, since the shared one may have been shown and moved by
        // earlier tests.
        QCOMPARE(TForm2().pos(), Place(LaidOutWindow("Form2")));
        QCOMPARE(Form2->centralWidget()->size(), ClientSize(LaidOutWindow("Form2")));
        QCOMPARE(Form2->windowType(), Qt::Dialog);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
        // Asks menuWidget() because QMainWindow's menuBar() creates a bar when there is none.
        QCOMPARE(Form2->menuWidget(), nullptr);
        auto *logo = Form2->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        QVERIFY(logo);
        QCOMPARE(logo->geometry(), Place(LaidOutControl("Form2", "BitBtn1")));
        QCOMPARE(logo->iconSize(), QSize(64, 64));
        QVERIFY(logo->text().isEmpty());
        auto *site = Form2->findChild<QLabel *>(QStringLiteral("Label3"));
        QCOMPARE(site->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QCOMPARE(site->palette().color(QPalette::Window), QColor(0xAB, 0xAB, 0xAB));
        // Without this flag the label would not paint the background colour checked above.
        QVERIFY(site->autoFillBackground());
    }

    void LogoButtonTakesTheFocusAndDoesNothing()
    {
        Form2->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        auto *logo = Form2->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        QCOMPARE(QApplication::focusWidget(), logo);
        // Taken before the key and the click, so that any window they opened and left would change
        // the count.
        const int windows = QApplication::topLevelWidgets().size();
        QTest::keyClick(logo, Qt::Key_Return);
        QTest::mouseClick(logo, Qt::LeftButton);
        QVERIFY(Form2->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Last: the application's own windows, run to the end.
    void ClosingTheMainWindowEndsTheProgramWhileTheAuthorsAreShown()
    {
        // The test's own window goes first, so that only the application's is left. Form2 must not
        // be used from here until CreateForm has set it again.
        Authors.reset();
        Application().CreateForm(Form1);
        Application().CreateForm(Form2);
        QVERIFY(!Form2->isVisible());
        // Run() does not return until the program ends, so the user's steps are queued beforehand
        // and run once its event loop starts.
        QTimer::singleShot(0, [] {
            QMenuBar *bar = Form1->menuBar();
            QAction *authors = Form1->findChild<QAction *>(QStringLiteral("N10"));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(authors).center());
            QVERIFY(Form2->isVisible());
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
            // Ctrl+Q is the shortcut of N9, which closes the main window. It is sent while the
            // authors window is still open.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        });
        // Returns only if closing the main window ends the loop, even with the other window shown.
        QCOMPARE(Application().Run(), 0);
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form2->isVisible());
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<MenuTest>(argc, argv); }

#include "MenuTest.moc"

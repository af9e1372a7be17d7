#include "vcl/TMainMenu.h"
#include "TestMain.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window with a menu whose items carry the shortcuts that line edits claim for themselves.
class TSample : public TForm {
public:
    TMainMenu *Menu = new TMainMenu(this);
    TMenuItem *CheckAll = new TMenuItem(QStringLiteral("Отметить всё"), this);
    TMenuItem *UncheckAll = new TMenuItem(QStringLiteral("Снять всё "), this);
    TEdit *Edit = nullptr;
    TCheckBox *Box = nullptr;
    QPushButton *Button = nullptr;

    TSample()
    {
        auto *client = new QWidget(this);
        Box = new TCheckBox(client);
        Box->setGeometry(8, 0, 97, 17);
        Edit = new TEdit(client);
        Edit->setGeometry(8, 24, 73, 21);
        Button = new QPushButton(QStringLiteral("Код"), client);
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

    void ItemsAreFoundInSubmenus()
    {
        TSample form;
        QCOMPARE(form.Menu->ItemFor(QKeySequence(QStringLiteral("Ctrl+A"))), form.CheckAll);
        QCOMPARE(form.Menu->ItemFor(QKeySequence(QStringLiteral("Ctrl+R"))), form.UncheckAll);
        QCOMPARE(form.Menu->ItemFor(QKeySequence(QStringLiteral("Ctrl+Q"))), nullptr);
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TMainMenuTest>(argc, argv); }

#include "TMainMenuTest.moc"

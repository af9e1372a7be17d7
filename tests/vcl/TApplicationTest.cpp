#include "TestMain.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

class TPlainForm : public TForm {
public:
    TPlainForm() { setCentralWidget(new QWidget(this)); }
};

// Closes the next error box as a user would, and keeps what it said.
struct ErrorBoxReader {
    QString Title;
    QString Text;

    ErrorBoxReader()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            Title = box->windowTitle();
            Text = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
};

} // namespace

class TApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void EscapedExceptionIsShownAndTheLoopGoesOn()
    {
        Application().SetTitle(QStringLiteral("Varnok - [Qeb]"));
        QPushButton button(QStringLiteral("Код"));
        int presses = 0;
        connect(&button, &QPushButton::clicked, &button, [&] {
            if (++presses == 1)
                throw std::runtime_error("Something broke.");
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowActive(&button));
        QSignalSpy handled(&Application(), &TApplication::ExceptionHandled);

        ErrorBoxReader box;
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(handled.count(), 1);
        QCOMPARE(box.Title, QStringLiteral("Varnok - [Qeb]"));
        QCOMPARE(box.Text, QStringLiteral("Something broke."));

        // The program is still alive and still answers the user.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(presses, 2);
        QCOMPARE(handled.count(), 1);
    }

    void ClosingTheMainWindowEndsTheLoopWhileOthersAreShown()
    {
        TPlainForm *main = nullptr;
        TPlainForm *other = nullptr;
        Application().CreateForm(main);
        Application().CreateForm(other);
        QCOMPARE(Application().MainForm(), main);
        QVERIFY(!main->isVisible());
        QVERIFY(!other->isVisible());

        QTimer::singleShot(0, [&] {
            QVERIFY(main->isVisible());
            other->Show();
            // Closing the other window only hides it; the loop goes on.
            other->close();
            other->Show();
            QTimer::singleShot(0, main, [main] { main->close(); });
        });
        // A loop that ends on its own is the proof: a hanging one times the test out.
        QCOMPARE(Application().Run(), 0);
        QVERIFY(!main->isVisible());
        QVERIFY2(!other->isVisible(), "the other window goes with the main one");
    }

    void ProgramIconHoldsBothSizes()
    {
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
                 qPrintable(QString::number(sizes.size())));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TApplicationTest>(argc, argv); }

#include "TApplicationTest.moc"

// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include <QTest>
#include <QTimer>

namespace {

class TPlainForm : public TForm {
public:
    TPlainForm() { setCentralWidget(new QWidget(this)); }
};

} // namespace

class TApplicationTest : public QObject {
    Q_OBJECT

private slots:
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

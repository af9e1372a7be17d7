// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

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

// An exception that escapes an event handler is shown to the user and the program goes on.
class TApplicationExceptionTest : public QObject {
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
};

int main(int argc, char *argv[]) { return RunWindowTest<TApplicationExceptionTest>(argc, argv); }

#include "TApplicationExceptionTest.moc"

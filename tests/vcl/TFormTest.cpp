// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TForm.h"
#include "TestMain.h"
#include "vcl/TLabel.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// A window laid out as a window description lays one out: properties first, then Loaded().
class TSample : public TForm {
public:
    QWidget *Box = nullptr;
    TLabel *Label = nullptr;

    TSample(const QString &borderStyle, const QString &fontName, int fontHeight, bool withMenu)
    {
        setProperty("Left", 190);
        setProperty("Top", 107);
        setProperty("ClientWidth", 260);
        setProperty("ClientHeight", 117);
        setProperty("BorderStyle", borderStyle);
        setProperty("FontName", fontName);
        setProperty("FontHeight", fontHeight);
        auto *client = new QWidget(this);
        Box = new QWidget(client);
        Box->setGeometry(112, 16, 97, 17);
        Label = new TLabel(client);
        Label->setGeometry(216, 80, 49, 13);
        Label->setText(QStringLiteral("Loading..."));
        setCentralWidget(client);
        if (withMenu)
            menuBar()->addAction(QStringLiteral("Меню"));
        Loaded();
    }
};

// A window that refuses to close, as a form asking "save first?" may.
class TRefusingSample : public TSample {
public:
    using TSample::TSample;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        TSample::closeEvent(event);
        event->ignore();
    }
};

} // namespace

class TFormTest : public QObject {
    Q_OBJECT

private slots:
    void DesignScaleKeepsEveryPlaceAndSize()
    {
        TSample form(QStringLiteral("bsSingle"), QStringLiteral("MS Sans Serif"), -11, true);
        QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form.Scale(), 1.0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.centralWidget()->size(), QSize(260, 117));
        QCOMPARE(form.Box->geometry(), QRect(112, 16, 97, 17));
        QCOMPARE(form.Label->pos(), QPoint(216, 80));
        // the menu bar is outside the client area
        QCOMPARE(form.height(), 117 + form.menuBar()->height());
        QCOMPARE(form.pos(), QPoint(190, 107));
    }

    void ALargerFontScalesTheWindowButNotItsPlace()
    {
        // Tahoma (the look-alike the program carries) 26 pixels high has twice the height of
        // the design's MS Sans Serif at 11: every place and size doubles.
        TSample form(QStringLiteral("bsSingle"), QStringLiteral("Tahoma"), -26, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.centralWidget()->size(), QSize(520, 234));
        QCOMPARE(form.Box->geometry(), QRect(224, 32, 194, 34));
        QCOMPARE(form.Label->pos(), QPoint(432, 160));
        QCOMPARE(form.pos(), QPoint(190, 107));
    }

    void FixedBordersCannotBeResized_data()
    {
        QTest::addColumn<QString>("borderStyle");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("bsSingle") << "bsSingle" << true << false;
        QTest::newRow("bsDialog") << "bsDialog" << true << true;
        QTest::newRow("bsSizeable") << "bsSizeable" << false << false;
    }

    void FixedBordersCannotBeResized()
    {
        QFETCH(QString, borderStyle);
        QFETCH(bool, fixed);
        QFETCH(bool, dialog);
        TSample form(borderStyle, QStringLiteral("MS Sans Serif"), -11, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize before = form.size();
        form.resize(before + QSize(50, 50));
        QCoreApplication::processEvents();
        QCOMPARE(form.size() == before, fixed);
        QCOMPARE(form.windowType() == Qt::Dialog, dialog);
        if (dialog) {
            QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        }
    }

    void LabelsAreSizedToTheirText()
    {
        TSample form(QStringLiteral("bsSingle"), QStringLiteral("MS Sans Serif"), -11, false);
        const QFontMetrics metrics(form.Label->font());
        QCOMPARE(form.Label->width(), metrics.horizontalAdvance(QStringLiteral("Loading...")));
        form.Label->SetCaption(QStringLiteral("23:59:59 and more"));
        QCOMPARE(form.Label->x(), 216);
        QCOMPARE(form.Label->width(), metrics.horizontalAdvance(QStringLiteral("23:59:59 and more")));
    }

    // Closed ends the program when the main window raises it, so a refused close must not.
    void CloseIsReportedOnlyWhenTheWindowCloses_data()
    {
        QTest::addColumn<bool>("refuses");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    void CloseIsReportedOnlyWhenTheWindowCloses()
    {
        QFETCH(bool, refuses);
        std::unique_ptr<TSample> form;
        if (refuses)
            form = std::make_unique<TRefusingSample>(QStringLiteral("bsDialog"),
                                                     QStringLiteral("MS Sans Serif"), -11, false);
        else
            form = std::make_unique<TSample>(QStringLiteral("bsDialog"), QStringLiteral("MS Sans Serif"), -11,
                                             false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QSignalSpy closed(form.get(), &TForm::Closed);
        QCOMPARE(form->close(), !refuses);
        QCOMPARE(closed.count(), refuses ? 0 : 1);
        QCOMPARE(form->isHidden(), !refuses);
    }

    // Maximised through the widget, as a window manager's button does, or through the window
    // straight away, as the title bar Qt draws on Wayland does: the window draws at the size
    // it is given, the client area in its corner, and comes back to its own size.
    void FixedSizeWindowTakesTheMaximisedSizeAndComesBack_data()
    {
        QTest::addColumn<QString>("borderStyle");
        QTest::addColumn<bool>("throughTheWindow");
        QTest::newRow("bsSingle, widget") << "bsSingle" << false;
        QTest::newRow("bsSingle, window") << "bsSingle" << true;
    }

    void FixedSizeWindowTakesTheMaximisedSizeAndComesBack()
    {
        QFETCH(QString, borderStyle);
        QFETCH(bool, throughTheWindow);
        TSample form(borderStyle, QStringLiteral("MS Sans Serif"), -11, true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize own = form.size();
        const QRect client = form.centralWidget()->geometry();
        const auto setStates = [&](Qt::WindowStates states) {
            if (throughTheWindow)
                form.windowHandle()->setWindowStates(states);
            else
                form.setWindowState(states);
        };

        setStates(Qt::WindowMaximized);
        const QSize given = form.screen()->availableGeometry().size();
        // Wayland applies the size it gives within the window's limits as they stand when its
        // answer comes, which may be before the widget hears of the new state.
        const auto limitsAllowGiven = [&] {
            return given.boundedTo(form.windowHandle()->maximumSize()) == given;
        };
        if (throughTheWindow)
            QVERIFY(limitsAllowGiven());
        QTRY_VERIFY(limitsAllowGiven());
        QTRY_COMPARE(form.frameGeometry().size(), given);
        QCOMPARE(form.size(), form.windowHandle()->geometry().size());
        QCOMPARE(form.centralWidget()->geometry(), client);

        setStates(Qt::WindowNoState);
        QTRY_COMPARE(form.size(), own);
        QTRY_COMPARE(form.windowHandle()->geometry().size(), own);
        QTRY_COMPARE(form.minimumSize(), own);
        QTRY_COMPARE(form.maximumSize(), own);
    }

    // A dialog frame asked to maximise, as by Qt's own title bar on Wayland, which offers it
    // whatever the flags, or by a window manager: it stays in its normal state at its size.
    void DialogIsNeverMaximised_data()
    {
        QTest::addColumn<bool>("throughTheWindow");
        QTest::newRow("widget") << false;
        QTest::newRow("window") << true;
    }

    void DialogIsNeverMaximised()
    {
        QFETCH(bool, throughTheWindow);
        TSample form(QStringLiteral("bsDialog"), QStringLiteral("MS Sans Serif"), -11, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize own = form.size();
        QSignalSpy states(form.windowHandle(), &QWindow::windowStateChanged);
        if (throughTheWindow)
            form.windowHandle()->setWindowStates(Qt::WindowMaximized);
        else
            form.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!states.isEmpty());
        QTRY_VERIFY(!form.isMaximized());
        QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
        QTRY_COMPARE(form.size(), own);
        QTRY_COMPARE(form.windowHandle()->geometry().size(), own);
        QTRY_COMPARE(form.minimumSize(), own);
        QTRY_COMPARE(form.maximumSize(), own);
    }

    // However the user left the window (closed, shown behind others, minimised), Show() gives
    // it back shown, in its normal state and where it was left.
    void ShowBringsBackTheSameWindowWhereItWasLeft_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("closed") << "closed";
        QTest::newRow("still shown") << "shown";
        QTest::newRow("minimised") << "minimised";
    }

    void ShowBringsBackTheSameWindowWhereItWasLeft()
    {
        QFETCH(QString, left);
        TSample form(QStringLiteral("bsDialog"), QStringLiteral("MS Sans Serif"), -11, false);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.move(300, 200);
        if (left == QLatin1String("closed")) {
            QVERIFY(form.close());
            QVERIFY(!form.isVisible());
        } else if (left == QLatin1String("minimised")) {
            form.showMinimized();
            QVERIFY(form.isMinimized());
        }

        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        QCOMPARE(form.pos(), QPoint(300, 200));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TFormTest>(argc, argv); }

#include "TFormTest.moc"

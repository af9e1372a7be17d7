#include "vcl/TForm.h"
#include "TestMain.h"
#include "vcl/TLabel.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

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
        TSample form(QStringLiteral("bsSingle"), QStringLiteral("Tahoma"), -26, false);
        const double scale = form.Scale();
        QVERIFY2(scale > 1.5, qPrintable(QString::number(scale)));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.centralWidget()->size(), QSize(qRound(260 * scale), qRound(117 * scale)));
        QCOMPARE(form.Box->geometry(),
                 QRect(qRound(112 * scale), qRound(16 * scale), qRound(97 * scale), qRound(17 * scale)));
        QCOMPARE(form.Label->pos(), QPoint(qRound(216 * scale), qRound(80 * scale)));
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

    void CloseIsReportedOnlyWhenTheWindowCloses()
    {
        TSample form(QStringLiteral("bsDialog"), QStringLiteral("MS Sans Serif"), -11, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy closed(&form, &TForm::Closed);
        QVERIFY(form.close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(form.isHidden());
    }

    void ShowBringsBackTheSameWindowWhereItWasLeft()
    {
        TSample form(QStringLiteral("bsDialog"), QStringLiteral("MS Sans Serif"), -11, false);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.move(300, 200);
        form.close();
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos(), QPoint(300, 200));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TFormTest>(argc, argv); }

#include "TFormTest.moc"

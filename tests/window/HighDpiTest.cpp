// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "vcl/TStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>
#include <map>

// The windows' captions on the screen this test runs on, scaled by QT_SCALE_FACTOR or by
// the X resource Xft.dpi (HIGH_DPI_SCALE says by how much), against the same captions drawn
// at 100 %: as tall and as wide as the scale makes them, and inside the place they are drawn
// in. At 100 % the windows are drawn exactly as Qt draws them.
namespace {

// Notes where each caption was drawn, as the styles draw every caption through here.
class TRecordingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    mutable std::map<QString, QRect> Drawn;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        Drawn[text] = rect;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
};

// The smallest rectangle holding every pixel of the area that is nearer the caption's colour
// than the area's corner, its background, is.
QRect Ink(const QImage &image, const QRect &area, QColor caption)
{
    const auto distance = [](QRgb a, QRgb b) {
        return std::max(
            {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    const QRgb ground = image.pixel(area.topLeft());
    const int threshold = distance(ground, caption.rgb()) / 2;
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(image.pixel(x, y), caption.rgb()) < threshold)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect Scaled(const QRect &rect, qreal scale)
{
    return QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale)
        .toAlignedRect();
}

// What a caption looks like on a screen of this scale: where it was asked to be drawn, in the
// screen's pixels, and where its ink is.
struct TCaption {
    QRect Place;
    QRect Ink;
};

TCaption Drawn(QWidget *control, const TRecordingStyle &style, qreal scale, const QString &text)
{
    QImage image(control->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(control->palette().color(control->backgroundRole()));
    style.Drawn.erase(text);
    control->render(&image);
    const auto drawn = style.Drawn.find(text);
    if (drawn == style.Drawn.end())
        return {};
    const QRect place = Scaled(drawn->second, scale) & image.rect();
    const QPalette::ColorRole role =
        qobject_cast<QAbstractButton *>(control) && !qobject_cast<QCheckBox *>(control)
            ? QPalette::ButtonText
            : QPalette::WindowText;
    const QColor colour =
        control->palette().color(control->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
    return {place, Ink(image, place, colour)};
}

qreal Scale() { return qEnvironmentVariable("HIGH_DPI_SCALE", QStringLiteral("1")).toDouble(); }

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Main;
    std::unique_ptr<TForm2> Authors;
    // Declared last, so that it goes last: the windows' controls use it to the end.
    std::unique_ptr<TRecordingStyle> Style;

    QWidget *Control(const QString &form, const QString &name) const
    {
        QWidget *window = form == QLatin1String("main") ? static_cast<QWidget *>(Main.get()) : Authors.get();
        return window->findChild<QWidget *>(name);
    }

private slots:
    void initTestCase()
    {
        Style = std::make_unique<TRecordingStyle>(new TStyle);
        Main = std::make_unique<TForm1>();
        Authors = std::make_unique<TForm2>();
        Form2 = Authors.get();
        Main->show();
        Authors->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
        QVERIFY(QTest::qWaitForWindowExposed(Authors.get()));
        // No caption has the focus frame around it while it is measured.
        Main->findChild<QWidget *>(QStringLiteral("Edit1"))->setFocus();
        Authors->clearFocus();
        QCOMPARE(Main->devicePixelRatio(), Scale());
    }

    void cleanupTestCase()
    {
        Main.reset();
        Authors.reset();
    }

    void CaptionsScaleWithTheScreen_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        for (int row = 1; row <= 14; ++row)
            QTest::addRow("CheckBox%d", row) << "main" << QStringLiteral("CheckBox%1").arg(row);
        QTest::newRow("Код") << "main"
                             << "BitBtn1";
        QTest::newRow("Буфер") << "main"
                               << "BitBtn2";
        for (int label = 1; label <= 7; ++label)
            QTest::addRow("authors Label%d", label) << "authors" << QStringLiteral("Label%1").arg(label);
    }

    void CaptionsScaleWithTheScreen()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        const qreal scale = Scale();
        if (scale == 1)
            QSKIP("the screen is not scaled");
        QWidget *widget = Control(form, control);
        QVERIFY(widget);
        widget->setStyle(Style.get());
        const QString text = widget->property("text").toString();

        const TCaption one = Drawn(widget, *Style, 1, text);
        const TCaption scaled = Drawn(widget, *Style, scale, text);

        QVERIFY2(!one.Ink.isEmpty() && !scaled.Ink.isEmpty(), qPrintable(text));
        const qreal height = scaled.Ink.height() / (one.Ink.height() * scale);
        const qreal width = scaled.Ink.width() / (one.Ink.width() * scale);
        const QString measured = QStringLiteral("'%1': ink %2x%3 at 100 %, %4x%5 at %6 %")
                                     .arg(text)
                                     .arg(one.Ink.width())
                                     .arg(one.Ink.height())
                                     .arg(scaled.Ink.width())
                                     .arg(scaled.Ink.height())
                                     .arg(scale * 100);
        QVERIFY2(height >= 0.85 && height <= 1.2, qPrintable(measured));
        QVERIFY2(width >= 0.85 && width <= 1.2, qPrintable(measured));
        // Inside its place, with room to spare at its end: ink up to there is ink cut off.
        QVERIFY2(scaled.Place.contains(scaled.Ink) && scaled.Ink.right() < scaled.Place.right(),
                 qPrintable(measured + QStringLiteral(", place %1,%2 %3x%4, ink at %5,%6")
                                           .arg(scaled.Place.x())
                                           .arg(scaled.Place.y())
                                           .arg(scaled.Place.width())
                                           .arg(scaled.Place.height())
                                           .arg(scaled.Ink.x())
                                           .arg(scaled.Ink.y())));
        QVERIFY2(QRect(QPoint(), widget->size() * scale).contains(scaled.Place), qPrintable(measured));
    }

    // At 100 % nothing of this is at work: both windows look exactly as under Qt's own style.
    void WindowsAtOneHundredPercentAreQtsOwn()
    {
        if (Scale() != 1)
            QSKIP("the screen is scaled");
        const QImage main = Main->grab().toImage();
        const QImage authors = Authors->grab().toImage();
        const auto *ours = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(ours);
        QApplication::setStyle(QStyleFactory::create(ours->baseStyle()->name()));
        const QImage plainMain = Main->grab().toImage();
        const QImage plainAuthors = Authors->grab().toImage();
        QCOMPARE(main, plainMain);
        QCOMPARE(authors, plainAuthors);
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<HighDpiTest>(argc, argv); }

#include "HighDpiTest.moc"

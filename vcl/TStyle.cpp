// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStyle.h"

#include "CaptionFont.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace {

// Stands in for one of a style's standard icons and asks the style for it at the first
// question about the pictures. The widget it was asked for may be gone by then, so the
// icon is asked for with the layout direction it had, which the standard icons depend on.
class TDeferredIcon final : public QIconEngine {
public:
    TDeferredIcon(const QStyle *style, QStyle::StandardPixmap standardIcon, Qt::LayoutDirection direction)
        : Style(style), StandardIcon(standardIcon), Direction(direction)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("TDeferredIcon"); }
    QIconEngine *clone() const override { return new TDeferredIcon(*this); }

private:
    const QIcon &Icon()
    {
        if (!Made) {
            QStyleOption option;
            option.direction = Direction;
            Made = Style ? Style->standardIcon(StandardIcon, &option) : QIcon();
        }
        return *Made;
    }

    QPointer<const QStyle> Style;
    QStyle::StandardPixmap StandardIcon;
    Qt::LayoutDirection Direction;
    std::optional<QIcon> Made;
};

// The scale of what is painted on, which for a widget painted into an image is the image's,
// not the widget's screen's.
qreal PaintedScale(const QPainter *painter)
{
    const QPaintDevice *target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    return (target ? target : painter->device())->devicePixelRatio();
}

#ifdef Q_OS_WIN
// A box's indicator as the style draws it in the state given, on a transparent image of the
// scale given. Drawn for no widget: the style would take it for a change of the widget's
// state, and animate it.
QImage Indicator(const QStyle *style, const QStyleOption &option, QStyle::State state, qreal scale)
{
    QStyleOption drawn = option;
    drawn.state = state;
    drawn.styleObject = nullptr;
    drawn.rect = QRect(QPoint(0, 0), option.rect.size());
    QImage image(option.rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &drawn, &painter, nullptr);
    return image;
}

// How dark a pixel shows on a white ground.
int Darkness(QRgb pixel)
{
    return 255 - (qGray(qUnpremultiply(pixel)) * qAlpha(pixel) + 255 * (255 - qAlpha(pixel))) / 255;
}

// The tick of a box, in a colour: where the ticked indicator is darker than the empty one, by
// as much.
QImage Tick(const QImage &ticked, const QImage &empty, const QColor &colour)
{
    QImage tick(ticked.size(), QImage::Format_ARGB32_Premultiplied);
    tick.setDevicePixelRatio(ticked.devicePixelRatio());
    for (int y = 0; y < tick.height(); ++y)
        for (int x = 0; x < tick.width(); ++x) {
            QColor pixel = colour;
            pixel.setAlpha(std::clamp(Darkness(ticked.pixel(x, y)) - Darkness(empty.pixel(x, y)), 0, 255));
            tick.setPixel(x, y, qPremultiply(pixel.rgba()));
        }
    return tick;
}
#endif

} // namespace

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
#ifdef Q_OS_WIN
    if (element == PE_IndicatorCheckBox && !(option->state & State_Enabled) && (option->state & State_On)) {
        const qreal scale = PaintedScale(painter);
        const State state = option->state & ~(State_On | State_NoChange);
        const QImage ticked = Indicator(baseStyle(), *option, state | State_Enabled | State_On, scale);
        const QImage empty = Indicator(baseStyle(), *option, state | State_Enabled | State_Off, scale);
        QStyleOption box = *option;
        box.state = state | State_Off;
        QProxyStyle::drawPrimitive(element, &box, painter, widget);
        painter->drawImage(option->rect.topLeft(),
                           Tick(ticked, empty, option->palette.color(QPalette::Disabled, QPalette::Text)));
        return;
    }
#endif
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon TStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                           const QWidget *widget) const
{
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    return QIcon(new TDeferredIcon(baseStyle(), standardIcon, direction));
}

// As QStyle draws an item's text, pen and disabled look included, with the caption itself
// drawn by CaptionFont.
void TStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                          bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    const qreal scale = PaintedScale(painter);
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap) ||
        !CaptionFont::DrawnHere(painter->font(), scale)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    if (!enabled && proxy()->styleHint(SH_EtchDisabledText)) {
        const QPen pen = painter->pen();
        painter->setPen(palette.light().color());
        CaptionFont::Draw(painter, rect.translated(1, 1), flags, text, scale);
        painter->setPen(pen);
    }
    CaptionFont::Draw(painter, rect, flags, text, scale);
    painter->restore();
}

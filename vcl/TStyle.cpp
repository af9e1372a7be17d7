// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStyle.h"

#include "CaptionFont.h"
#include "FontPolicy.h"
#include "TForm.h"
#include "Wine.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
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

// The style TStyle draws as, but for what it draws itself; nullptr is the desktop's.
QStyle *BaseStyle()
{
#ifdef Q_OS_WIN
    return QStyleFactory::create(QStringLiteral("windowsvista"));
#else
    return nullptr;
#endif
}

// The scale of what is painted on, which for a widget painted into an image is the image's,
// not the widget's screen's.
qreal PaintedScale(const QPainter *painter)
{
    const QPaintDevice *target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    return (target ? target : painter->device())->devicePixelRatio();
}

// Whether what is painted on is a control whose text is a caption: one its window's
// description lays out, on a form's client area. The menu bar sits outside it, and message
// boxes and tool tips are windows of their own.
bool PaintsCaption(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    if (!device || device->devType() != QInternal::Widget)
        return false;
    const auto *control = static_cast<const QWidget *>(device);
    const auto *form = qobject_cast<const TForm *>(control->window());
    return form && form->centralWidget() && form->centralWidget()->isAncestorOf(control);
}

// Fusion draws a menu bar's entry only while its menu is open, and a line under the bar.
bool IsFusion(const QStyle *style)
{
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// A box's focus frame, laid around its caption as Qt measures it in the box's font, widened to
// hold the caption as drawItemText draws it in its look.
QRect AroundDrawnCaption(QRect frame, const QCheckBox &box, qreal scale)
{
    const QString caption = box.text();
    const FontPolicy::TLook look = FontPolicy::For(FontPolicy::TRole::Caption, box.font(), scale);
    const int wider = int(
        std::ceil(FontPolicy::Width(look, scale, caption) - box.fontMetrics().horizontalAdvance(caption)));
    if (caption.isEmpty() || wider <= 0)
        return frame;
    if (box.layoutDirection() == Qt::RightToLeft)
        frame.setLeft(frame.left() - wider);
    else
        frame.setRight(frame.right() + wider);
    return frame.intersected(box.rect());
}

#ifdef Q_OS_WIN
// A tick in a box's indicator, in a colour: two strokes, as the theme draws an enabled box's.
// Drawn here, not taken from the theme, whose indicator drawn into an image has another size
// than on the screen at 150 % and 200 % (windows.screen holds the disabled ticks whole and
// grey).
void DrawTick(QPainter *painter, const QRect &indicator, const QColor &colour)
{
    const qreal unit = std::min(indicator.width(), indicator.height()) / 13.0;
    const QPointF corner = QRectF(indicator).center() - QPointF(6.5 * unit, 6.5 * unit);
    QPainterPath tick(corner + QPointF(3 * unit, 6.5 * unit));
    tick.lineTo(corner + QPointF(5.5 * unit, 9 * unit));
    tick.lineTo(corner + QPointF(10 * unit, 4 * unit));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, 1.75 * unit, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
    painter->restore();
}
#endif

} // namespace

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
#ifdef Q_OS_WIN
    if (element == PE_IndicatorCheckBox && !(option->state & State_Enabled) && (option->state & State_On) &&
        Wine::Running()) {
        QStyleOption box = *option;
        box.state = (option->state & ~(State_On | State_NoChange)) | State_Off;
        QProxyStyle::drawPrimitive(element, &box, painter, widget);
        DrawTick(painter, option->rect, option->palette.color(QPalette::Disabled, QPalette::Text));
        return;
    }
#endif
    const auto *box = qobject_cast<const QCheckBox *>(widget);
    if (element == PE_FrameFocusRect && box) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(*option);
        frame.rect = AroundDrawnCaption(option->rect, *box, PaintedScale(painter));
        QProxyStyle::drawPrimitive(element, &frame, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                         const QWidget *widget) const
{
    const bool fusion = IsFusion(baseStyle());
    // The keyboard is on the entry when the bar has the focus, which it takes for the keys.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken) &&
        widget && widget->hasFocus() && fusion) {
        if (const auto *entry = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem open = *entry;
            open.state |= State_Sunken;
            QProxyStyle::drawControl(element, &open, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool open = (option->state & State_Selected) && (option->state & State_Sunken);
    if (fusion && (element == CE_MenuBarEmptyArea || (element == CE_MenuBarItem && !open)))
        DrawBarLine(option, painter, widget);
}

void TStyle::DrawBarLine(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Fusion's line runs from the first column of its rectangle to the last; a pixel on past
    // that, where the painter's clip ends it, it reaches the rectangle's end on the screen.
    QStyleOptionMenuItem line;
    line.palette = option->palette;
    line.state = State_None;
    line.menuItemType = QStyleOptionMenuItem::EmptyArea;
    line.rect = QRect(option->rect.left(), option->rect.bottom(), option->rect.width() + 1, 1);
    QProxyStyle::drawControl(CE_MenuBarEmptyArea, &line, painter, widget);
}

TStyle::TStyle() : QProxyStyle(BaseStyle()) {}

QIcon TStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                           const QWidget *widget) const
{
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    return QIcon(new TDeferredIcon(baseStyle(), standardIcon, direction));
}

// As QStyle draws an item's text, pen and disabled look included, with a control's caption
// in its look: the font FontPolicy gives it there, drawn by Qt or by CaptionFont. The control
// is what is painted on: the painter keeps it when it paints into an image instead.
void TStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                          bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    const qreal scale = PaintedScale(painter);
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap) ||
        !PaintsCaption(painter)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const FontPolicy::TLook look = FontPolicy::For(FontPolicy::TRole::Caption, painter->font(), scale);
    painter->save();
    painter->setFont(look.Font);
    if (look.Drawer == FontPolicy::TDrawer::Qt) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        painter->restore();
        return;
    }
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

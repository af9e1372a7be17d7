#include "TStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>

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

} // namespace

QIcon TStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                           const QWidget *widget) const
{
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    return QIcon(new TDeferredIcon(baseStyle(), standardIcon, direction));
}

#include "TForm.h"

#include "TFont.h"
#include "TLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>

#include <cmath>

namespace {

int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

} // namespace

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

void TForm::SetFontName(const QString &name) { setFont(VclFont(name, FFontHeight)); }

void TForm::SetFontHeight(int height)
{
    FFontHeight = height;
    setFont(VclFont(font().family(), FFontHeight));
}

double TForm::Scale() const { return double(QFontMetrics(font()).height()) / DesignTextHeight; }

void TForm::Loaded()
{
    const double scale = Scale();
    QWidget *client = centralWidget();
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = control->geometry();
        control->setGeometry(Scaled(r.x(), scale), Scaled(r.y(), scale), Scaled(r.width(), scale),
                             Scaled(r.height(), scale));
        if (auto *label = qobject_cast<TLabel *>(control))
            label->AutoSize();
    }
    const QSize clientSize(Scaled(FClientWidth, scale), Scaled(FClientHeight, scale));
    if (FBorderStyle == QLatin1String("bsSingle") || FBorderStyle == QLatin1String("bsDialog")) {
        client->setFixedSize(clientSize);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        resize(clientSize.width(),
               clientSize.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    }
    if (FBorderStyle == QLatin1String("bsDialog"))
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    move(FLeft, FTop);
}

void TForm::Show()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool TForm::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Close && event->isAccepted())
        emit Closed();
    return handled;
}

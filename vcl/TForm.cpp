// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm.h"

#include "FontPolicy.h"
#include "TLabel.h"
#include "Wine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

} // namespace

TForm::TForm(QWidget *parent) : TDesignedFont(parent) {}

double TForm::Scale() const { return double(QFontMetrics(font()).height()) / FontPolicy::DesignLineHeight; }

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
    if (FixedSize()) {
        client->setFixedSize(clientSize);
        FitSizeTo(windowState());
    } else {
        resize(clientSize.width(),
               clientSize.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    }
    if (FBorderStyle == QLatin1String("bsDialog"))
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    // The place is in the screen's own pixels at every scale; Qt's are scaled with the screen.
    const qreal ratio = screen() ? screen()->devicePixelRatio() : 1;
    move(int(std::lround(FLeft / ratio)), int(std::lround(FTop / ratio)));
}

bool TForm::FixedSize() const { return FBorderStyle == QLatin1String("bsSingle") || Dialog(); }

bool TForm::Dialog() const { return FBorderStyle == QLatin1String("bsDialog"); }

void TForm::ReleaseSizeFor(Qt::WindowStates states)
{
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::AcceptLargerSize()
{
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TForm::FitSizeTo(Qt::WindowStates states)
{
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        ReleaseSizeFor(states);
    else
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !FixedSize())
        return;
    if (Dialog() && isMaximized())
        QMetaObject::invokeMethod(this, &TForm::AskNormalState, Qt::QueuedConnection);
    FitSizeTo(windowState());
}

void TForm::AskNormalState()
{
    // Asked of the window, not the widget: the widget keeps the limits released until the
    // window system answers, which the widget hears of. Asked once the event that told of the
    // maximised state is through: Wayland's platform takes that state as the window's only
    // when it is, and asks for nothing where the state asked is the one it has.
    if (isMaximized() && windowHandle())
        windowHandle()->setWindowStates(windowState() & ~(Qt::WindowMaximized | Qt::WindowActive));
}

void TForm::Show()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool TForm::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
#ifdef Q_OS_WIN
    // The maximise command, from the title bar, the system menu or the window manager under
    // Wine, comes before Windows asks for the size limits: they go now.
    // A dialog frame refuses the command, which Windows carries out for a window without a
    // maximise button too, when a shortcut or another program sends it.
    const auto *command = static_cast<const MSG *>(message);
    if (command->message == WM_SYSCOMMAND && (command->wParam & 0xFFF0) == SC_MAXIMIZE && Dialog()) {
        *result = 0;
        return true;
    }
    if (command->message == WM_SYSCOMMAND && (command->wParam & 0xFFF0) == SC_MAXIMIZE && FixedSize())
        ReleaseSizeFor(Qt::WindowMaximized);
    // A size the system gives the window beyond the form's, as Wine passes on one an X window
    // manager made (Wine gives it no size limits): Qt would keep the window at the form's size
    // inside a larger X window, whose rest nobody drew. The window takes it, as it takes the
    // maximised size, the rest in the form's colour, until its state changes; never less.
    // Windows itself holds a window to its size limits, and changes a fixed one's size only
    // for a new dpi, which Qt answers with the form's size: there this is not needed.
    if (command->message == WM_WINDOWPOSCHANGING && FixedSize() && isVisible() && Wine::Running()) {
        const auto *position = reinterpret_cast<const WINDOWPOS *>(command->lParam);
        RECT now;
        if (!(position->flags & SWP_NOSIZE) && GetWindowRect(command->hwnd, &now) &&
            (position->cx > now.right - now.left || position->cy > now.bottom - now.top))
            AcceptLargerSize();
    }
#endif
    return QMainWindow::nativeEvent(eventType, message, result);
}

bool TForm::event(QEvent *event)
{
    // A title bar drawn by Qt itself (Wayland's) asks the window system for the new state
    // straight away and has the answer applied within the size limits then in force: the
    // limits must go as soon as the state is asked for, before the widget hears of it.
    // The way back waits for the window system's answer, which the widget hears of: drawn at
    // its own size any earlier, the window would still be maximised there.
    if (event->type() == QEvent::WinIdChange && FixedSize() && windowHandle())
        connect(windowHandle(), &QWindow::windowStateChanged, this, &TForm::ReleaseSizeFor,
                Qt::UniqueConnection);
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Close && event->isAccepted())
        emit Closed();
    return handled;
}

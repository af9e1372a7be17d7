// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DesignedFont.h"

#include <QMainWindow>

// A window built from a window description: controls at fixed places inside a client area
// of fixed size, with an optional menu bar above it.
//
// The description sets the properties below; the form's constructor then calls Loaded(),
// which lays the window out once:
// - sizes and places are those of a 96 dpi screen with a 13-pixel text line. With another
//   font height the client area and every control scale in proportion (the screen place of
//   the window does not). Qt's own high-dpi scaling already covers screens of other dpi, as
//   Qt's logical pixels are those of a 96 dpi screen. The window's place on the screen is
//   not scaled: Left and Top are the screen's own pixels, where Qt would scale them too.
// - the client area is the central widget; the menu bar sits outside it, so the window is
//   that much taller than ClientHeight.
// - "bsSingle" and "bsDialog" fix the window's size; "bsDialog" also drops every caption
//   button but close. Qt windows can be resized unless told otherwise.
// - a dialog frame is never maximised, however that is asked: Qt's own title bar on Wayland
//   has a maximise button whatever the window's flags, and a window manager or another
//   program may ask. Qt would fill the screen with it, its content in a corner. Once the
//   window is maximised it is asked back to its normal state (on Wayland, which holds a
//   window to the size of the state it answered, at the size given until the answer comes);
//   Windows' maximise command is refused before it is carried out.
// - a window of fixed size (but a dialog) can still be maximised, as Windows allows and as Wayland's title
//   bars offer whatever the window's flags: it then takes the size it is given, its client
//   area in the corner, and takes its own size again when restored. Its size limits go before
//   the new state is applied, as Windows asks for them before Qt hears of the state, and a
//   Wayland compositor ends a program whose window keeps another size than the one it was
//   given (TFormTest's FixedSizeWindowTakesTheMaximisedSizeAndComesBack, e2e.maximise,
//   e2e.wayland.*, windows.e2e.maximise).
class TForm : public TDesignedFont<QMainWindow> {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER FLeft)
    Q_PROPERTY(int Top MEMBER FTop)
    Q_PROPERTY(int ClientWidth MEMBER FClientWidth)
    Q_PROPERTY(int ClientHeight MEMBER FClientHeight)
    Q_PROPERTY(QString BorderStyle MEMBER FBorderStyle)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TForm(QWidget *parent = nullptr);

    // Shows the window without blocking the others, or brings it to the front if it is shown
    // already, where the user last left it.
    void Show();

    // How much larger than designed the window is drawn: the font's line height over the
    // design's (FontPolicy::DesignLineHeight).
    double Scale() const;

signals:
    // The window was closed and stays closed (a close that was refused raises nothing).
    void Closed();

protected:
    void Loaded();
    // Raises Closed once the close event has been through every closeEvent(), a subclass's
    // included, and is still accepted: a subclass may refuse after calling its base.
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    int FLeft = 0;
    int FTop = 0;
    int FClientWidth = 0;
    int FClientHeight = 0;
    QString FBorderStyle = QStringLiteral("bsSizeable");

    bool FixedSize() const;
    bool Dialog() const;
    // A dialog frame found maximised asks to be in its normal state again.
    void AskNormalState();
    // Fixed in the normal state, any size given when maximised or full screen.
    void FitSizeTo(Qt::WindowStates states);
    void ReleaseSizeFor(Qt::WindowStates states);
    // Any size from the form's up, when the system gives a larger one (Windows).
    void AcceptLargerSize();
};

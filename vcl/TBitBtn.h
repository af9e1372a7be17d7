// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button with a caption and a small picture to its left.
//
// - The picture (Glyph) is a bitmap whose bottom-left pixel gives the colour to see through,
//   as the button pictures are drawn: Qt would show that ground as it is.
// - Enter presses the focused button, as Space does. Qt leaves Enter to a dialog's default
//   button and ignores it on a button in a main window.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Glyph READ Glyph WRITE SetGlyph)

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    QString Glyph() const { return FGlyph; }
    void SetGlyph(const QString &path);

    // The picture as drawn on the button, transparent where the bitmap has its ground colour.
    static QImage TransparentGlyph(const QImage &bitmap);

signals:
    void OnClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString FGlyph;
};

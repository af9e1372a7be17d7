#include "TLabel.h"

#include "TColor.h"
#include "TFont.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    AutoSize();
}

// The font is only recorded here: the window sizes its labels once all their settings are in
// (TForm::Loaded), where sizing after each setting would load fonts at sizes never shown.
void TLabel::SetFontName(const QString &name) { setFont(VclFont(name, FFontHeight)); }

void TLabel::SetFontHeight(int height)
{
    FFontHeight = height;
    setFont(VclFont(font().family(), FFontHeight));
}

void TLabel::SetColor(const QString &name)
{
    FColor = name;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, VclColor(name));
    setPalette(colours);
    setAutoFillBackground(true);
}

void TLabel::SetFontColor(const QString &name)
{
    FFontColor = name;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, VclColor(name));
    setPalette(colours);
}

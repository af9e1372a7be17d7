#include "TCheckBox.h"

TCheckBox::TCheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, &TCheckBox::OnClick);
}

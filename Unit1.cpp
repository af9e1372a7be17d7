// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Unit2.h"
#include "vcl/TClock.h"
#include "weapons/Presets.h"

// Joins the main window's controls to the weapon code, the presets and the clock. The constructor
// connects signals to handlers; from then on a box click passes its row and state to WeaponCode,
// and the code button writes that object's text into Edit1. The preset menu items instead hand the
// boxes themselves, gathered through WeaponRows, to ApplyPreset. Both timers format the current
// time with the same FormatSettings.
TForm1 *Form1 = nullptr;

// The pairs are member pointers, so one static table serves whichever window applies them through
// this. Order matters: index 0 is row 1, so index 8 must hold CheckBox9, whose handler reports 9.
const std::array<TForm1::TWeaponRow, SelectableRows> TForm1::WeaponRows{{
    {&TForm1::CheckBox1, &TForm1::CheckBox1Click},
    {&TForm1::CheckBox2, &TForm1::CheckBox2Click},
    {&TForm1::CheckBox3, &TForm1::CheckBox3Click},
    {&TForm1::CheckBox4, &TForm1::CheckBox4Click},
    {&TForm1::CheckBox5, &TForm1::CheckBox5Click},
    {&TForm1::CheckBox6, &TForm1::CheckBox6Click},
    {&TForm1::CheckBox7, &TForm1::CheckBox7Click},
    {&TForm1::CheckBox8, &TForm1::CheckBox8Click},
    {&TForm1::CheckBox9, &TForm1::CheckBox9Click},
    {&TForm1::CheckBox10, &TForm1::CheckBox10Click},
    {&TForm1::CheckBox11, &TForm1::CheckBox11Click},
    {&TForm1::CheckBox12, &TForm1::CheckBox12Click},
}};

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    // Must come first: the boxes, buttons and menu items connected below exist only once it has
    // run.
    setupUi(this);
    Loaded();
    for (const TWeaponRow &row : WeaponRows)
        connect(this->*row.Box, &TCheckBox::OnClick, this, row.Click);
    connect(BitBtn1, &TBitBtn::OnClick, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &TBitBtn::OnClick, this, &TForm1::BitBtn2Click);
    connect(N3, &TMenuItem::triggered, this, &TForm1::N3Click);
    connect(N4, &TMenuItem::triggered, this, &TForm1::N4Click);
    connect(N5, &TMenuItem::triggered, this, &TForm1::N5Click);
    connect(N6, &TMenuItem::triggered, this, &TForm1::N6Click);
    connect(N7, &TMenuItem::triggered, this, &TForm1::N7Click);
    connect(N8, &TMenuItem::triggered, this, &TForm1::N8Click);
    connect(N9, &TMenuItem::triggered, this, &TForm1::N9Click);
    connect(N10, &TMenuItem::triggered, this, &TForm1::N10Click);
    // The timers come from the member initialisers in the class, which run before this body, not
    // from setupUi.
    connect(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
    connect(Timer2, &TTimer::OnTimer, this, &TForm1::Timer2Timer);
}

// Resolves the table against this window in table order: element 0 is CheckBox1 and element 11 is
// CheckBox12.
std::array<TCheckBox *, SelectableRows> TForm1::WeaponBoxes() const
{
    std::array<TCheckBox *, SelectableRows> boxes{};
    for (std::size_t n = 0; n < boxes.size(); ++n)
        boxes[n] = this->*WeaponRows[n].Box;
    return boxes;
}

// The row number counts from 1 and has to match the box being read: ticking CheckBox1 sends 1 and
// true, unticking it 1 and false.
void TForm1::CheckBox1Click() { WeaponCode.WeaponClicked(1, CheckBox1->Checked()); }
void TForm1::CheckBox2Click() { WeaponCode.WeaponClicked(2, CheckBox2->Checked()); }
void TForm1::CheckBox3Click() { WeaponCode.WeaponClicked(3, CheckBox3->Checked()); }
void TForm1::CheckBox4Click() { WeaponCode.WeaponClicked(4, CheckBox4->Checked()); }
void TForm1::CheckBox5Click() { WeaponCode.WeaponClicked(5, CheckBox5->Checked()); }
void TForm1::CheckBox6Click() { WeaponCode.WeaponClicked(6, CheckBox6->Checked()); }
void TForm1::CheckBox7Click() { WeaponCode.WeaponClicked(7, CheckBox7->Checked()); }
void TForm1::CheckBox8Click() { WeaponCode.WeaponClicked(8, CheckBox8->Checked()); }
void TForm1::CheckBox9Click() { WeaponCode.WeaponClicked(9, CheckBox9->Checked()); }
void TForm1::CheckBox10Click() { WeaponCode.WeaponClicked(10, CheckBox10->Checked()); }
void TForm1::CheckBox11Click() { WeaponCode.WeaponClicked(11, CheckBox11->Checked()); }
void TForm1::CheckBox12Click() { WeaponCode.WeaponClicked(12, CheckBox12->Checked()); }

// Box clicks do not touch Edit1, so it keeps its old text until this button is pressed.
void TForm1::BitBtn1Click() { Edit1->SetText(QString::fromStdString(WeaponCode.CodeText())); }
void TForm1::BitBtn2Click() { Edit1->CopyToClipboard(); }

void TForm1::N3Click() { ApplyPreset(PresetOf("N3"), WeaponBoxes()); }
void TForm1::N4Click() { ApplyPreset(PresetOf("N4"), WeaponBoxes()); }
void TForm1::N5Click() { ApplyPreset(PresetOf("N5"), WeaponBoxes()); }
void TForm1::N6Click() { ApplyPreset(PresetOf("N6"), WeaponBoxes()); }
void TForm1::N7Click() { ApplyPreset(PresetOf("N7"), WeaponBoxes()); }
void TForm1::N8Click() { ApplyPreset(PresetOf("N8"), WeaponBoxes()); }
void TForm1::N9Click() { close(); }
void TForm1::N10Click() { Form2->Show(); }

void TForm1::Timer1Timer() { Label1->SetCaption(FormatSettings.TimeToStr(Now())); }
void TForm1::Timer2Timer() { Label2->SetCaption(FormatSettings.DateToStr(Now())); }

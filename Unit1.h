// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui_Unit1.h"
#include "vcl/TForm.h"
#include "vcl/TFormatSettings.h"
#include "vcl/TTimer.h"
#include "weapons/WeaponCode.h"

#include <array>

// The main window: the weapon boxes, "Код" and "Буфер", the code box, the menu and the clock.
class TForm1 : public TForm, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

private:
    // The names are the ones the window's designer gave them: a control's kind and number, and
    // its event. Each comment says what the user sees it as.
    void CheckBox1Click();  // "Бензопила" ticked or unticked
    void CheckBox2Click();  // "Второй кольт" ticked or unticked
    void CheckBox3Click();  // "Дробовик" ticked or unticked
    void CheckBox4Click();  // "Двухстволка" ticked or unticked
    void CheckBox5Click();  // "Томпсон" ticked or unticked
    void CheckBox6Click();  // "Миниган" ticked or unticked
    void CheckBox7Click();  // "Ракетомёт" ticked or unticked
    void CheckBox8Click();  // "Гранатомёт" ticked or unticked
    void CheckBox9Click();  // "Огнемёт" ticked or unticked
    void CheckBox10Click(); // "Снайперка" ticked or unticked
    void CheckBox11Click(); // "Лазер" ticked or unticked
    void CheckBox12Click(); // "Пушка SBC" ticked or unticked
    void BitBtn1Click();    // "Код": the code into the code box
    void BitBtn2Click();    // "Буфер": the code box's selection onto the clipboard
    void N3Click();         // "Отметить всё", Ctrl+A
    void N4Click();         // "Дать комплект для..." → "Штурмовика"
    void N5Click();         // "Снять всё ", Ctrl+R
    void N6Click();         // "Дать комплект для..." → "Снайпера"
    void N7Click();         // "Дать комплект для..." → "Защитника"
    void N8Click();         // "Дать комплект для..." → "Подрывника"
    void N9Click();         // "Закрыть", Ctrl+Q
    void N10Click();        // "Авторы"
    void Timer1Timer();     // every 250 ms: the time into Label1
    void Timer2Timer();     // every 1100 ms: the date into Label2

    // Weapon box n shows weapon row n and reports to its own handler.
    struct TWeaponRow {
        TCheckBox *Ui::TForm1::*Box;
        void (TForm1::*Click)();
    };
    static const std::array<TWeaponRow, SelectableRows> WeaponRows;

    std::array<TCheckBox *, SelectableRows> WeaponBoxes() const;

    // What the checked weapons add up to; the boxes keep it current through their handlers.
    TWeaponCode WeaponCode;

    // The clock under the code box: the time four times a second, the date a little less
    // than once a second, in the formats in force for the user when the window was made.
    const TFormatSettings FormatSettings;
    TTimer *const Timer1 = new TTimer(this, "Timer1", 250);
    TTimer *const Timer2 = new TTimer(this, "Timer2", 1100);
};

extern TForm1 *Form1;

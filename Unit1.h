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
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox9Click();
    void CheckBox10Click();
    void CheckBox11Click();
    void CheckBox12Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void Timer1Timer();
    void Timer2Timer();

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

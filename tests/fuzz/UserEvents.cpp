// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserEvents.h"

#include <array>

namespace {
// Draws the events of a random user and puts each into words for a failure report. Next looks at
// the model first: while the code box has the focus, about half of the events are editing keys,
// and the others come from the weighted table. The generator is the only state kept, so a table
// entry or a draw added here changes what a given seed plays.
const char *const Items[] = {"N3", "N4", "N5", "N6", "N7", "N8"};
// Session plays N3 as Ctrl+A and any other name as Ctrl+R, so a new entry needs a key there.
const char *const Shortcuts[] = {"N3", "N5"};
const char *const Typed[] = {"0", "7", "42", "x", "Я", " ", "-"};
// With the empty text, a paste deletes the selection or does nothing. 16380 is the code of all
// twelve boxes, here with blanks that the model keeps.
const char *const Copied[] = {"", "123", "abc", " 16380 ", "Код"};

struct Weighted {
    UserEvent::Kind What;
    int Weight;
};
// How often a user does each thing, the code box's own keys counted only while it has the focus.
constexpr std::array<Weighted, 13> Anywhere{{
    {UserEvent::ClickBox, 15},
    {UserEvent::SpaceOnFixed, 1},
    {UserEvent::Space, 10},
    {UserEvent::Enter, 3},
    {UserEvent::Tab, 10},
    {UserEvent::Backtab, 6},
    {UserEvent::ClickCode, 8},
    {UserEvent::ClickCopy, 8},
    {UserEvent::Menu, 2},
    {UserEvent::Shortcut, 4},
    {UserEvent::ClipboardText, 2},
    {UserEvent::ClickEdit, 6},
    {UserEvent::DragEdit, 4},
}};
constexpr std::array<UserEvent::Kind, 8> InCodeBox{
    UserEvent::TypeText, UserEvent::Backspace, UserEvent::Home,  UserEvent::End,
    UserEvent::Left,     UserEvent::Right,     UserEvent::Paste, UserEvent::Copy};
} // namespace

QString RandomUser::SomeText() { return QString::fromUtf8(Typed[Between(0, int(std::size(Typed)) - 1)]); }

UserEvent RandomUser::Next(const UserModel &model)
{
    // Only half the time, so that Tab and the mouse can still take the focus elsewhere.
    if (model.Focus == UserModel::CodeBox && Between(0, 1) == 0) {
        UserEvent event;
        event.What = InCodeBox[std::size_t(Between(0, int(InCodeBox.size()) - 1))];
        event.Text = SomeText();
        event.Shift = Between(0, 1) == 1;
        return event;
    }
    int total = 0;
    for (const Weighted &kind : Anywhere)
        total += kind.Weight;
    int pick = Between(0, total - 1);
    std::size_t n = 0;
    // With a total of 79, pick 27 passes 15, 1 and 10, leaves 1, and stops at Enter, whose weight
    // is 3. pick starts below the total, so n stays inside the table.
    while (pick >= Anywhere[n].Weight)
        pick -= Anywhere[n++].Weight;

    UserEvent event;
    event.What = Anywhere[n].What;
    // The fields are filled whatever the kind, and Session reads just those the kind needs.
    event.Row = event.What == UserEvent::SpaceOnFixed ? Between(13, 14) : Between(1, 14);
    event.Item = event.What == UserEvent::Shortcut ? Shortcuts[Between(0, 1)] : Items[Between(0, 5)];
    event.Text = QString::fromUtf8(Copied[Between(0, int(std::size(Copied)) - 1)]);
    event.At = Fraction();
    event.To = Fraction();
    event.Shift = Between(0, 2) == 0;
    return event;
}

QString UserEvent::Describe() const
{
    // The fraction is cut, not rounded: 0.257 reads 25%.
    const QString percent = QStringLiteral("%1%").arg(int(At * 100));
    const QString shift = Shift ? QStringLiteral("Shift+") : QString();
    switch (What) {
    case ClickBox:
        return QStringLiteral("click weapon box %1").arg(Row);
    case SpaceOnFixed:
        return QStringLiteral("Space on fixed box %1").arg(Row);
    case Space:
        return QStringLiteral("Space");
    case Enter:
        return QStringLiteral("Enter");
    case Tab:
        return QStringLiteral("Tab");
    case Backtab:
        return QStringLiteral("Shift+Tab");
    case ClickCode:
        return QStringLiteral("click Код");
    case ClickCopy:
        return QStringLiteral("click Буфер");
    case Menu:
        return QStringLiteral("menu %1 with the mouse").arg(QLatin1String(Item));
    case Shortcut:
        return QStringLiteral("shortcut of %1").arg(QLatin1String(Item));
    case ClipboardText:
        return QStringLiteral("clipboard gets '%1'").arg(Text);
    case ClickEdit:
        return QStringLiteral("%1click in the code box at %2").arg(shift, percent);
    case DragEdit:
        // percent brings its own sign, while the second number takes the one in the pattern.
        return QStringLiteral("drag in the code box from %1 to %2%").arg(percent).arg(int(To * 100));
    case TypeText:
        return QStringLiteral("type '%1'").arg(Text);
    case Backspace:
        return QStringLiteral("Backspace");
    case Home:
        return shift + QStringLiteral("Home");
    case End:
        return shift + QStringLiteral("End");
    case Left:
        return shift + QStringLiteral("Left");
    case Right:
        return shift + QStringLiteral("Right");
    case Paste:
        return QStringLiteral("Ctrl+V");
    case Copy:
        return QStringLiteral("Ctrl+C");
    }
    return {};
}

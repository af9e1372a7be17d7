// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kits.h"
#include "MainWindow.h"
#include "MenuUser.h"
#include "TestMain.h"
#include "UserEvents.h"
#include "UserModel.h"

#include <QElapsedTimer>
#include <QTest>

#include <optional>

namespace {

// Plays random user events on a real main window and on a UserModel in step, and reports the first
// point where the two disagree. The test slot asks a RandomUser for an event that suits the
// model's present state, and a Session carries it out on both sides and compares them. On a
// difference, Shorten replays parts of the sequence in new sessions to find a smaller one that
// still fails. Focus and clipboard belong to the whole process, so one session must be gone before
// the next begins.
int EnvironmentNumber(const char *name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// Plays events on a fresh main window and its model side by side, comparing them after
// every event. Events for the code box are skipped while it has no focus, so that any part
// of a sequence can be played on its own.
class Session {
public:
    Session()
    {
        // One assignment feeds both sides, so the first comparison does not depend on what the
        // clipboard held before. Box 1 gets the focus because the model starts at stop 0.
        PutOnClipboard(Model.Clipboard = QStringLiteral("before"));
        Window.Box(1)->setFocus();
    }

    // Where the window first differs from the model, if it does.
    std::optional<QString> Play(const UserEvent &event)
    {
        if (event.ForCodeBox() && Model.Focus != UserModel::CodeBox)
            return std::nullopt;
        if (!Do(event))
            return QStringLiteral("could not do it");
        return Difference();
    }

    std::optional<QString> Difference() const
    {
        // Rows count from 1 and the model's array from 0, so row 3 is Checked[2]. The message is
        // built only when the states differ, so the window's state is the opposite of the model's.
        for (int row = 1; row <= 12; ++row)
            if (Window.Box(row)->Checked() != Model.Checked[std::size_t(row - 1)])
                return QStringLiteral("weapon box %1 is %2")
                    .arg(row)
                    .arg(Model.Checked[std::size_t(row - 1)] ? "unchecked" : "checked");
        for (int row : {13, 14})
            if (!Window.Box(row)->Checked() || Window.Box(row)->isEnabled())
                return QStringLiteral("fixed box %1 is no longer checked and disabled").arg(row);
        const QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->objectName() != UserModel::FocusName(Model.Focus))
            return QStringLiteral("focus is on %1, not %2")
                .arg(focus ? focus->objectName() : "nothing", UserModel::FocusName(Model.Focus));
        const TEdit *box = Window.CodeBox();
        if (box->Text() != Model.Text)
            return QStringLiteral("code box reads '%1', not '%2'").arg(box->Text(), Model.Text);
        // The cursor is compared too because the same selected text can have it at either end, and
        // the next Shift move depends on which.
        if (box->selectedText() != Model.Selected() || box->cursorPosition() != Model.Cursor)
            return QStringLiteral("code box selection is '%1' with the cursor at %2, not '%3' at %4")
                .arg(box->selectedText())
                .arg(box->cursorPosition())
                .arg(Model.Selected())
                .arg(Model.Cursor);
        if (ClipboardText() != Model.Clipboard)
            return QStringLiteral("clipboard holds '%1', not '%2'").arg(ClipboardText(), Model.Clipboard);
        return std::nullopt;
    }

    const UserModel &Expected() const { return Model; }

private:
    // Maps 0..1 to a point inside the box, 2 pixels in from either side: in a box 100 wide, 0
    // gives 2, 0.5 gives 50 and 1 gives 98.
    QPoint InCodeBox(double across) const
    {
        const TEdit *box = Window.CodeBox();
        return {int(2 + across * (box->width() - 4)), box->height() / 2};
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        MainWindow::Key(key, modifiers);
    }

    // Carries out the event on the window and tells the model the same, leaving the comparison to
    // Play. False means that the event could not be done.
    bool Do(const UserEvent &event)
    {
        TEdit *box = Window.CodeBox();
        const Qt::KeyboardModifiers shift = event.Shift ? Qt::ShiftModifier : Qt::NoModifier;
        switch (event.What) {
        case UserEvent::ClickBox:
            MainWindow::Click(Window.Box(event.Row));
            // Rows 13 and 14 are disabled, so a click on them must change neither boxes nor focus,
            // and the model is left as it was. Row 3 moves the focus to stop 2.
            if (event.Row <= 12) {
                Model.Toggle(event.Row);
                Model.Focus = event.Row - 1;
            }
            return true;
        case UserEvent::SpaceOnFixed:
            QTest::keyClick(Window.Box(event.Row), Qt::Key_Space);
            return true;
        case UserEvent::Space:
        case UserEvent::Enter:
            Key(event.What == UserEvent::Space ? Qt::Key_Space : Qt::Key_Return);
            Model.Press(event.What == UserEvent::Enter);
            return true;
        case UserEvent::Tab:
        case UserEvent::Backtab:
            Key(event.What == UserEvent::Tab ? Qt::Key_Tab : Qt::Key_Backtab);
            Model.MoveFocus(event.What == UserEvent::Tab ? 1 : -1);
            return true;
        case UserEvent::ClickCode:
            MainWindow::Click(Window.CodeButton());
            Model.Focus = UserModel::CodeButton;
            Model.PressCode();
            return true;
        case UserEvent::ClickCopy:
            MainWindow::Click(Window.CopyButton());
            Model.Focus = UserModel::CopyButton;
            Model.PressCopy();
            return true;
        case UserEvent::Menu:
            Model.Preset(KitBoxes(event.Item));
            return MenuUser{Window}.Choose(QLatin1String(event.Item));
        case UserEvent::Shortcut:
            // Wrapping Item in QByteArray compares the characters, not the pointers. Ctrl+A must
            // choose the kit even in the code box: the model's selection does not change, so a
            // select-all there would show up as a difference.
            Key(QByteArray(event.Item) == "N3" ? Qt::Key_A : Qt::Key_R, Qt::ControlModifier);
            Model.Preset(KitBoxes(event.Item));
            return true;
        case UserEvent::ClipboardText:
            PutOnClipboard(Model.Clipboard = event.Text);
            return true;
        case UserEvent::ClickEdit: {
            const QPoint at = InCodeBox(event.At);
            Model.Focus = UserModel::CodeBox;
            // The model knows no geometry, so the widget says which character lies under the
            // point. It is asked before the click, which moves the cursor and can scroll the text.
            Model.MoveCursor(box->cursorPositionAt(at), event.Shift);
            QTest::mouseClick(box, Qt::LeftButton, shift, at);
            return true;
        }
        case UserEvent::DragEdit: {
            const QPoint from = InCodeBox(event.At), to = InCodeBox(event.To);
            Model.Focus = UserModel::CodeBox;
            Model.MoveCursor(box->cursorPositionAt(from), false);
            QTest::mousePress(box, Qt::LeftButton, {}, from);
            // Asked after the press, so that any scrolling the press caused is counted. The anchor
            // stays where the press put it.
            Model.MoveCursor(box->cursorPositionAt(to), true);
            QTest::mouseMove(box, to);
            QTest::mouseRelease(box, Qt::LeftButton, {}, to);
            return true;
        }
        case UserEvent::TypeText:
            // Characters travel as the event's text, without a key code, so that a letter such as
            // Я can be typed like a digit. The first replaces the selection, so the model can take
            // the whole string at once.
            for (const QChar c : event.Text)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            Model.Type(event.Text);
            return true;
        case UserEvent::Backspace:
            Key(Qt::Key_Backspace);
            Model.Backspace();
            return true;
        case UserEvent::Home:
        case UserEvent::End:
            Key(event.What == UserEvent::Home ? Qt::Key_Home : Qt::Key_End, shift);
            Model.MoveCursor(event.What == UserEvent::Home ? 0 : int(Model.Text.size()), event.Shift);
            return true;
        case UserEvent::Left:
        case UserEvent::Right:
            Key(event.What == UserEvent::Left ? Qt::Key_Left : Qt::Key_Right, shift);
            Model.Step(event.What == UserEvent::Left ? -1 : 1, event.Shift);
            return true;
        case UserEvent::Paste:
            Key(Qt::Key_V, Qt::ControlModifier);
            Model.Paste();
            return true;
        case UserEvent::Copy:
            Key(Qt::Key_C, Qt::ControlModifier);
            Model.Copy();
            return true;
        }
        return false;
    }

    MainWindow Window;
    UserModel Model;
};

struct Failure {
    qsizetype At; // index of the event after which the window and the model differ
    QString What;
};

std::optional<Failure> Replay(const std::vector<UserEvent> &events)
{
    Session session;
    // A fresh window may already differ from the model; -1 stands for that.
    if (auto differs = session.Difference())
        return Failure{-1, *differs};
    for (qsizetype n = 0; n < qsizetype(events.size()); ++n)
        if (auto differs = session.Play(events[std::size_t(n)]))
            return Failure{n, *differs};
    return std::nullopt;
}

// Removes ever smaller runs of events while the rest still fails, within a time limit.
std::vector<UserEvent> Shorten(std::vector<UserEvent> events, Failure &failure)
{
    QElapsedTimer spent;
    spent.start();
    events.resize(std::size_t(failure.At + 1));
    // Eight events are tried in runs of 4, 2 and 1; halving 1 gives 0, which ends the loop. The
    // limit of two minutes is looked at between replays, so one already begun is finished.
    for (std::size_t run = events.size() / 2; run >= 1 && spent.elapsed() < 120'000;) {
        bool removed = false;
        for (std::size_t from = 0; from < events.size() && spent.elapsed() < 120'000;) {
            std::vector<UserEvent> fewer(events.begin(), events.begin() + std::ptrdiff_t(from));
            // min keeps the last run inside the list: with 10 events, from 8 and run 4, only
            // events 8 and 9 are left out.
            fewer.insert(fewer.end(), events.begin() + std::ptrdiff_t(std::min(from + run, events.size())),
                         events.end());
            // Any difference counts, even one unlike the first, so failure is renewed along with
            // the list. from stays, because the events after the gap have moved up to it.
            if (auto still = Replay(fewer)) {
                fewer.resize(std::size_t(still->At + 1));
                events = std::move(fewer);
                failure = *still;
                removed = true;
            } else {
                from += run;
            }
        }
        // After a pass that removed something the same size is tried again, since an event may be
        // needless only once another has gone.
        if (!removed)
            run /= 2;
    }
    return events;
}

} // namespace

// Long random sequences of real user events on the main window, each checked against a
// model of what the user should see. FUZZ_SEED and FUZZ_EVENTS choose the sequence.
class FuzzTest : public QObject {
    Q_OBJECT

private slots:
    void WindowFollowsTheModel()
    {
        // A variable that is unset or not a whole number gives the default. To repeat a sequence,
        // use the same standard library too, as its distributions may differ from another's. A
        // count of 0 checks only the opening state.
        const int seed = EnvironmentNumber("FUZZ_SEED", 20261215);
        const int count = EnvironmentNumber("FUZZ_EVENTS", 20000);
        RandomUser user(static_cast<unsigned long long>(seed));
        std::vector<UserEvent> events;
        std::optional<Failure> failure;
        {
            Session session;
            if (auto differs = session.Difference())
                failure = Failure{-1, *differs};
            while (!failure && qsizetype(events.size()) < count) {
                events.push_back(user.Next(session.Expected()));
                if (auto differs = session.Play(events.back()))
                    failure = Failure{qsizetype(events.size()) - 1, *differs};
            }
        }
        if (!failure)
            return;

        QString report = QStringLiteral("FUZZ_SEED=%1 FUZZ_EVENTS=%2: after event %3, %4\n")
                             .arg(seed)
                             .arg(count)
                             .arg(failure->At + 1)
                             .arg(failure->What);
        if (failure->At >= 0) {
            // Shorten rewrites failure, so the text added below belongs to the shortest sequence,
            // while the line above keeps the first difference.
            const std::vector<UserEvent> shortest = Shorten(events, *failure);
            report += QStringLiteral("shortest failing sequence found (%1 events), ending in: %2\n")
                          .arg(shortest.size())
                          .arg(failure->What);
            for (const UserEvent &event : shortest)
                report += QStringLiteral("  %1\n").arg(event.Describe());
        }
        QFAIL(qPrintable(report));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<FuzzTest>(argc, argv); }

#include "FuzzTest.moc"

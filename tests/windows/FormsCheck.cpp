// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows as Windows draws them: at their laid-out places in the screen's pixels, in a
// sans face of the look-alike's metrics, at their laid-out size in the screen's scaled
// pixels, and every caption with room for all of its text. The authors window, a dialog frame,
// has neither a maximise nor a minimise button, and stays as it is when Windows' maximise
// command comes all the same (from a shortcut or another program); the main window has one. They are
// drawn in the Windows Vista style on every Windows, Windows 11 too. Prints what it finds, a line per
// window and control, and ends with status 1 if anything is off. Usage: forms-check [DPI [WINDOWS]]
// (the dpi Windows is set to, 96 if none is given; win11 if Windows says it is Windows 11)
#include "LaidOut.h"
#include "Unit1.h"
#include "Unit2.h"
#include "vcl/TApplication.h"
#include "vcl/Wine.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QOperatingSystemVersion>
#include <QProxyStyle>
#include <QStyleOptionButton>

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace {

int Problems = 0;

void Expect(bool holds, const QString &what)
{
    std::printf("%s %s\n", holds ? "ok  " : "FAIL", what.toUtf8().constData());
    Problems += holds ? 0 : 1;
}

// The room a control gives its caption, in the window's pixels.
int Room(QWidget *control)
{
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->width() - button->iconSize().width() - 8;
    return control->width();
}

void CheckWindow(TForm &form, QSize client, QPoint place, double scale)
{
    // In the screen's pixels; Qt keeps the place in its scaled ones, whole, so it can miss by
    // a pixel each way.
    const QPointF onScreen = QPointF(form.pos()) * form.devicePixelRatioF();
    Expect((onScreen - QPointF(place)).manhattanLength() <= 2, QStringLiteral("%1 is at %2,%3 of the screen")
                                                                   .arg(form.windowTitle())
                                                                   .arg(onScreen.x())
                                                                   .arg(onScreen.y()));
    Expect(qFuzzyCompare(form.devicePixelRatioF(), scale),
           QStringLiteral("%1 is scaled by %2").arg(form.windowTitle()).arg(form.devicePixelRatioF()));
    const QFontInfo face(form.font());
    // Under Wine the look-alike the program carries, as on Linux; on Windows its outline twin.
    Expect(Wine::Running() ? face.family() == QLatin1String("MS Sans Serif")
                           : face.family() == QLatin1String("Microsoft Sans Serif") ||
                                 face.family() == QLatin1String("Tahoma"),
           QStringLiteral("%1 is drawn in %2").arg(form.windowTitle(), face.family()));
    Expect(form.centralWidget()->size() == client, QStringLiteral("%1 has a client area of %2x%3")
                                                       .arg(form.windowTitle())
                                                       .arg(form.centralWidget()->width())
                                                       .arg(form.centralWidget()->height()));
    for (QWidget *control : form.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString text = control->property("text").toString();
        if (text.isEmpty())
            continue;
        const int needed = control->fontMetrics().horizontalAdvance(text);
        Expect(needed <= Room(control), QStringLiteral("%1 '%2' needs %3 of its %4 pixels")
                                            .arg(control->objectName(), text)
                                            .arg(needed)
                                            .arg(Room(control)));
    }
}

bool HasMaximiseButton(TForm &form)
{
    return GetWindowLongPtrW(HWND(form.winId()), GWL_STYLE) & WS_MAXIMIZEBOX;
}

void CheckDialogFrame(TForm &form)
{
    const HWND window = HWND(form.winId());
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    Expect(!(style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)),
           QStringLiteral("%1 has no maximise or minimise button").arg(form.windowTitle()));
    const QSize before = form.size();
    SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    QCoreApplication::processEvents();
    Expect(!IsZoomed(window) && !form.isMaximized() && form.size() == before,
           QStringLiteral("%1, told to maximise, is %2 at %3x%4")
               .arg(form.windowTitle(),
                    IsZoomed(window) ? QStringLiteral("maximised") : QStringLiteral("not maximised"))
               .arg(form.width())
               .arg(form.height()));
}

void CheckStyle(const QStyle *style, bool windows11)
{
    const QOperatingSystemVersion windows = QOperatingSystemVersion::current();
    if (windows11)
        Expect(windows >= QOperatingSystemVersion::Windows11, QStringLiteral("Windows says it is %1.%2.%3")
                                                                  .arg(windows.majorVersion())
                                                                  .arg(windows.minorVersion())
                                                                  .arg(windows.microVersion()));
    const auto *proxy = qobject_cast<const QProxyStyle *>(style);
    const QString base = proxy && proxy->baseStyle() ? proxy->baseStyle()->name() : QStringLiteral("no");
    Expect(base.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0,
           QStringLiteral("the windows are drawn in the %1 style").arg(base));
}

} // namespace

int main(int argc, char *argv[])
{
    const double scale = (argc > 1 ? std::atof(argv[1]) : 96.0) / 96.0;
    TApplication application(argc, argv);
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    Form1->show();
    Form2->Show();
    CheckWindow(*Form1, ClientSize(LaidOutWindow("Form1")), Place(LaidOutWindow("Form1")), scale);
    CheckWindow(*Form2, ClientSize(LaidOutWindow("Form2")), Place(LaidOutWindow("Form2")), scale);
    Expect(HasMaximiseButton(*Form1), QStringLiteral("%1 has a maximise button").arg(Form1->windowTitle()));
    CheckDialogFrame(*Form2);
    CheckStyle(application.style(), argc > 2 && qstrcmp(argv[2], "win11") == 0);
    // The verdict, also as the last line: under Wine the exit status can be lost (forms.sh).
    std::printf("done: %d problems\n", Problems);
    return Problems ? 1 : 0;
}

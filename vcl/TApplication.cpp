// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TApplication.h"

#include "ClipboardKeeper.h"
#include "CommandLine.h"
#include "FontConfiguration.h"
#include "FontPolicy.h"
#include "Picture.h"
#include "TStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

namespace {

QtMessageHandler DefaultHandler = nullptr;

// The program's name as the user started it, for its own messages before Qt knows it.
const char *StartedAs = "varnok";

// What Qt says while it opens the display, held back: where the display cannot be opened, Qt
// first warns that its platform plugin "could not be loaded even though it was found", which
// sends the user looking for a broken install, before the fatal message the program answers
// with its own. Said as usual once the display is open.
struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
std::vector<THeldMessage> &HeldMessages()
{
    static std::vector<THeldMessage> held;
    return held;
}

[[noreturn]] void NoDisplay(const QByteArray &display)
{
    if (display.isEmpty())
        std::fprintf(stderr,
                     "%s: no display to open the window on: DISPLAY is not set. "
                     "Start it from a desktop session.\n",
                     StartedAs);
    else
        std::fprintf(stderr, "%s: cannot open the window on display '%s'.\n", StartedAs, display.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// While the display is being opened a fatal message means there is no display to use.
void StartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        HeldMessages().push_back({type, QByteArray(context.category), message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    NoDisplay(display.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : display);
}

void SayHeldMessages()
{
    for (const THeldMessage &held : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.Category.constData());
        if (DefaultHandler)
            DefaultHandler(held.Type, context, held.Text);
        else
            qt_message_output(held.Type, context, held.Text);
    }
    HeldMessages().clear();
}

// Whether the program can know, before Qt tries a platform, that there is no display: on X11
// and Wayland none is named, nor a platform chosen. Windows always has its desktop.
bool NoDisplayNamed()
{
#ifdef Q_OS_WIN
    return false;
#else
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

// The program icon's images, ":/MAINICON/<width>x<height>.png". They are read as PNG, which
// is built into Qt, where an .ico, or a file handed to QIcon, would first have Qt look
// through its image-format and icon-engine plugins.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const QFileInfo &image : QDir(QStringLiteral(":/MAINICON")).entryInfoList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(LoadPicture(image.filePath(), "PNG")));
    return icon;
}

} // namespace

int &TApplication::BeforeQApplication(char **argv)
{
    if (argv && argv[0] && *argv[0])
        StartedAs = argv[0];
    for (const char separator : {'/', '\\'})
        if (const char *slash = std::strrchr(StartedAs, separator))
            StartedAs = slash + 1;
    if (NoDisplayNamed())
        NoDisplay(QByteArray());
    DefaultHandler = qInstallMessageHandler(StartupMessage);
    BeginReadingFontConfiguration();
    return CommandLine::Prepare(argv ? argv[0] : nullptr);
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(BeforeQApplication(argc > 0 ? argv : nullptr), CommandLine::Arguments())
{
    qInstallMessageHandler(DefaultHandler);
    SayHeldMessages();
    setQuitOnLastWindowClosed(false);
    setStyle(new TStyle);
    FinishReadingFontConfiguration();
    FontPolicy::SetUpApplication();
    setWindowIcon(ProgramIcon());
}

TApplication::~TApplication()
{
    KeepClipboardAfterExit();
    // Forms go first, while the application they live in is still there.
    FForms.clear();
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    if (!FMainForm) {
        FMainForm = form.get();
        connect(FMainForm, &TForm::Closed, this, &TApplication::Terminate);
    }
    FForms.push_back(std::move(form));
}

int TApplication::Run()
{
    if (!FMainForm)
        return 0;
    FMainForm->show();
    return exec();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(tr("Unknown error."));
    }
    return false;
}

void TApplication::ShowException(const QString &message)
{
    QMessageBox::critical(activeWindow(), FTitle.isEmpty() ? applicationName() : FTitle, message);
    emit ExceptionHandled(message);
}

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
#include <exception>

namespace {

QtMessageHandler DefaultHandler = nullptr;

// While the display is being opened a fatal message means there is no display to use.
void StartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (DefaultHandler)
            DefaultHandler(type, context, message);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (display.isEmpty() && wayland.isEmpty() && platform.isEmpty())
        std::fprintf(stderr,
                     "%s: no display to open the window on: DISPLAY is not set. "
                     "Start it from a desktop session.\n",
                     qPrintable(QCoreApplication::applicationName()));
    else
        std::fprintf(stderr, "%s: cannot open the window on display '%s': %s\n",
                     qPrintable(QCoreApplication::applicationName()),
                     (display.isEmpty() ? wayland : display).constData(), qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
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
    DefaultHandler = qInstallMessageHandler(StartupMessage);
    BeginReadingFontConfiguration();
    return CommandLine::Prepare(argv ? argv[0] : nullptr);
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(BeforeQApplication(argc > 0 ? argv : nullptr), CommandLine::Arguments())
{
    qInstallMessageHandler(DefaultHandler);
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

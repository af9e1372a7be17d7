// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClipboardKeeper.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char **environ;

namespace {

// Where it is installed, VARNOK_KEEPER_INSTALLED, which is relative to the program's folder
// unless the install folders are given as absolute paths; in a build tree, beside the program.
QString KeeperPath()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QString &path : {bin.filePath(QLatin1String(VARNOK_KEEPER_INSTALLED)),
                                bin.filePath(QLatin1String("varnok-clipboard"))})
        if (QFileInfo(path).isExecutable())
            return QFileInfo(path).canonicalFilePath();
    return {};
}

void WriteAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

// The keeper's answer, one line, once it has one: kept, manager or failed; nothing if it
// ends without one or takes more than two seconds.
QByteArray ReadAnswer(int fd)
{
    pollfd reply{fd, POLLIN, 0};
    char line[16];
    if (poll(&reply, 1, 2000) <= 0)
        return {};
    const ssize_t n = read(fd, line, sizeof line);
    return n > 0 ? QByteArray(line, n).trimmed() : QByteArray();
}

// Starts the keeper in a session of its own, so that it outlives the program and its
// terminal, with the text on its standard input, and returns its answer. Waits for that,
// while the program still owns the clipboard, so that the text is never left without an
// owner.
QByteArray HandOver(const QString &keeper, const QByteArray &text)
{
    int input[2], answer[2];
    if (pipe2(input, O_CLOEXEC) != 0)
        return {};
    if (pipe2(answer, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return {};
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, answer[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const QByteArray path = QFile::encodeName(keeper);
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, path.constData(), &files, &attributes, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(input[0]);
    close(answer[1]);
    if (started) {
        // A keeper that dies early must not take the program down with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        WriteAll(input[1], text);
    }
    close(input[1]);
    const QByteArray said = started ? ReadAnswer(answer[0]) : QByteArray();
    close(answer[0]);
    return said;
}

// Where the text could not be handed over, the user learns why it went with the program.
void Report(const QString &keeper, const QByteArray &answer)
{
    if (answer == "kept" || answer == "manager")
        return;
    const char *why = keeper.isEmpty()     ? "there is no varnok-clipboard to keep it"
                      : answer == "failed" ? "varnok-clipboard could not take the clipboard"
                                           : "varnok-clipboard did not answer";
    std::fprintf(stderr, "%s: the copied text leaves the clipboard with the program: %s\n",
                 qPrintable(QCoreApplication::applicationName()), why);
    std::fflush(stderr);
}

// Whether a clipboard manager runs on the display: Qt hands it the text itself.
bool ManagerRuns()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    constexpr char name[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    xcb_get_selection_owner_reply_t *owner =
        atom && atom->atom != XCB_ATOM_NONE
            ? xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                            nullptr)
            : nullptr;
    const bool runs = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return runs;
}

} // namespace

void KeepClipboardAfterExit()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard())
        return;
    const QByteArray text = clipboard->text().toUtf8();
    if (text.isEmpty())
        return;
    const QString keeper = KeeperPath();
    if (keeper.isEmpty() && ManagerRuns())
        return;
    Report(keeper, keeper.isEmpty() ? QByteArray() : HandOver(keeper, text));
}

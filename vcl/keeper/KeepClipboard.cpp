// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// varnok-clipboard: keeps serving a text on the X11 clipboard after the program that copied
// it has ended, until another program takes the clipboard; as the command-line clipboard
// tools do. X11 forgets what a program copied when the program ends, unless a clipboard
// manager has taken it over, and many desktops run none.
//
// The program starts it at its end with the text on standard input. It answers on standard
// output, in one line: "kept" once it owns the clipboard, "manager" when a clipboard manager
// runs (which Qt hands the text to itself), or "failed". Then it serves the text until the
// clipboard is taken by someone else or the X server goes, writing nothing and opening
// nothing but its connection to the X server.
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// The largest text kept: far more than any code, and what one X request carries.
constexpr std::size_t MaxText = 4 * 1024 * 1024;

using Reply = std::unique_ptr<void, decltype(&std::free)>;

struct TAtoms {
    xcb_atom_t Clipboard, Manager, Targets, Timestamp, Atom, Integer, Utf8, Mime, String, Text, PlainText;
};

xcb_atom_t Intern(xcb_connection_t *connection, std::string_view name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data());
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t OwnerOf(xcb_connection_t *connection, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

// Lets go of every descriptor the program had open, but the standard three. Linux closes
// them all in one call from 5.9 on; before, they are closed one by one as /proc lists them,
// or, without /proc, every number up to the most a process may have.
void CloseInherited()
{
    if (close_range(STDERR_FILENO + 1, ~0U, 0) == 0)
        return;
    DIR *listing = opendir("/proc/self/fd");
    if (!listing) {
        for (long fd = STDERR_FILENO + 1, most = sysconf(_SC_OPEN_MAX); fd < most; ++fd)
            close(int(fd));
        return;
    }
    std::vector<int> inherited;
    while (const dirent *entry = readdir(listing)) {
        const int fd = std::atoi(entry->d_name);
        if (fd > STDERR_FILENO && fd != dirfd(listing))
            inherited.push_back(fd);
    }
    closedir(listing);
    for (const int fd : inherited)
        close(fd);
}

bool IsAscii(const std::string &text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
}

std::string ReadAll(int fd)
{
    std::string text;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t n = read(fd, chunk.data(), chunk.size());
        if (n <= 0 || text.size() + std::size_t(n) > MaxText)
            return n == 0 ? text : std::string();
        text.append(chunk.data(), std::size_t(n));
    }
}

// Says how it went, then lets go of everything of the program's it was started with.
void Answer(const char *word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
    std::fclose(stdout);
    close(STDERR_FILENO);
}

// The server's time now, which taking a selection needs: a property change on our own
// window comes back with it.
xcb_timestamp_t ServerTime(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const Reply owned(event, &std::free);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            return reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
    }
    return XCB_CURRENT_TIME;
}

// A request timed before the keeper took the clipboard was meant for an earlier owner, and
// the conventions for selections have it refused. Server times wrap around after 49 days,
// so they are compared by their difference.
bool TimedBefore(xcb_timestamp_t time, xcb_timestamp_t taken)
{
    return time != XCB_CURRENT_TIME && taken != XCB_CURRENT_TIME && int32_t(time - taken) < 0;
}

// Puts what one request asks for on the requestor's property: the targets the text can be
// had as, the time it was taken at, or the text itself, as UTF-8, or as Latin-1 text where
// it is plain ASCII. Says whether it did.
bool Provide(xcb_connection_t *connection, const TAtoms &atoms, const xcb_selection_request_event_t &request,
             xcb_atom_t property, const std::string &text, xcb_timestamp_t taken)
{
    const bool ascii = IsAscii(text);
    if (request.target == atoms.Targets) {
        std::array<xcb_atom_t, 8> targets{atoms.Targets, atoms.Timestamp, atoms.Utf8, atoms.Mime};
        uint32_t count = 4;
        if (ascii)
            for (xcb_atom_t latin : {atoms.String, atoms.Text, atoms.PlainText})
                targets[count++] = latin;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, atoms.Atom, 32,
                            count, targets.data());
    } else if (request.target == atoms.Timestamp) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, atoms.Integer, 32,
                            1, &taken);
    } else if (request.target == atoms.Utf8 || request.target == atoms.Mime ||
               (ascii && (request.target == atoms.String || request.target == atoms.Text ||
                          request.target == atoms.PlainText))) {
        const xcb_atom_t type = request.target == atoms.Text ? atoms.String : request.target;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                            uint32_t(text.size()), text.data());
    } else {
        return false;
    }
    return true;
}

// Answers one request for the text, refusing those it cannot or must not serve.
void Serve(xcb_connection_t *connection, const TAtoms &atoms, const xcb_selection_request_event_t &request,
           const std::string &text, xcb_timestamp_t taken)
{
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const bool served =
        !TimedBefore(request.time, taken) && Provide(connection, atoms, request, property, text, taken);
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = served ? property : XCB_NONE;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(connection);
}

} // namespace

int main()
{
    // Keeps nothing of the program's in use while it serves: no folder, no file it had open.
    CloseInherited();
    if (chdir("/") != 0)
        return 1;
    const std::string text = ReadAll(STDIN_FILENO);
    close(STDIN_FILENO);
    if (text.empty()) {
        Answer("failed");
        return 1;
    }
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) ||
        text.size() + 64 > xcb_get_maximum_request_length(connection) * 4) {
        Answer("failed");
        return 1;
    }
    const TAtoms atoms{Intern(connection, "CLIPBOARD"),
                       Intern(connection, "CLIPBOARD_MANAGER"),
                       Intern(connection, "TARGETS"),
                       Intern(connection, "TIMESTAMP"),
                       XCB_ATOM_ATOM,
                       XCB_ATOM_INTEGER,
                       Intern(connection, "UTF8_STRING"),
                       Intern(connection, "text/plain;charset=utf-8"),
                       XCB_ATOM_STRING,
                       Intern(connection, "TEXT"),
                       Intern(connection, "text/plain")};
    if (OwnerOf(connection, atoms.Manager) != XCB_NONE) {
        Answer("manager");
        return 0;
    }

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int n = 0; n < screenNumber && screens.rem; ++n)
        xcb_screen_next(&screens);
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_timestamp_t taken = ServerTime(connection, window, atoms.Clipboard);
    xcb_set_selection_owner(connection, window, atoms.Clipboard, taken);
    if (OwnerOf(connection, atoms.Clipboard) != window) {
        Answer("failed");
        return 1;
    }
    Answer("kept");

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const Reply owned(event, &std::free);
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            Serve(connection, atoms, *reinterpret_cast<xcb_selection_request_event_t *>(event), text, taken);
            break;
        case XCB_SELECTION_CLEAR:
            xcb_disconnect(connection);
            return 0;
        default:
            break;
        }
    }
    xcb_disconnect(connection);
    return 0;
}

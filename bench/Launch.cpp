// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports, on one line, the milliseconds from launch until the X server
// maps its first top-level window, and its resident memory one second later, in kB; then
// stops it. The map is seen as the X server announces it, so nothing is polled or guessed.
//
// Usage: launch PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Top-level windows appear as children of the root; with a window manager they are mapped
// inside its frames, so each new one is watched for its own map notification.
class MapWatch {
public:
    MapWatch() : Connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(Connection))
            throw std::runtime_error("cannot open the display");
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        Listen(Root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        xcb_flush(Connection);
    }
    ~MapWatch() { xcb_disconnect(Connection); }

    // Waits for the first new top-level window to be mapped; false if none within the limit.
    bool WaitForMap(std::chrono::seconds limit)
    {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(Connection),
                                                                             &std::free);
            if (!event) {
                // Sleep in the kernel until the X server has something to say.
                pollfd socket{xcb_get_file_descriptor(Connection), POLLIN, 0};
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
                if (xcb_connection_has_error(Connection) ||
                    poll(&socket, 1, int(std::max<long>(0, left.count()))) < 0)
                    return false;
                continue;
            }
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                if (created->override_redirect)
                    break;
                Listen(created->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
                if (IsMapped(created->window))
                    return true;
                break;
            }
            case XCB_MAP_NOTIFY:
                return true;
            }
        }
        return false;
    }

private:
    void Listen(xcb_window_t window, uint32_t mask)
    {
        xcb_change_window_attributes(Connection, window, XCB_CW_EVENT_MASK, &mask);
    }
    bool IsMapped(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(Connection, xcb_get_window_attributes(Connection, window),
                                            nullptr),
            &std::free);
        return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    xcb_connection_t *Connection;
    xcb_window_t Root = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: launch PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    MapWatch watch;
    pid_t pid = 0;
    const auto launched = Clock::now();
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const bool mapped = watch.WaitForMap(std::chrono::seconds(20));
    const auto shown = Clock::now();
    if (mapped)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    const long resident = ResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld\n", std::chrono::duration<double, std::milli>(shown - launched).count(), resident);
    return 0;
}

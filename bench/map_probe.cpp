// SPDX-License-Identifier: GPL-3.0-or-later
// map_probe: starts a program and reports, as they happen, the windows it maps and unmaps.
//
//     map_probe COMMAND [ARG...]
//
// Prints one line per event, flushed at once, with milliseconds since just before the fork:
//     pid PID
//     map MS WINDOW "TITLE"        a top-level window of the program became viewable
//     unmap MS WINDOW "TITLE"
//     exit MS STATUS
// Windows are watched on the root window, so a reparenting window manager's frames count:
// a window is on screen once its frame is mapped. Ends when the program ends.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point started;

double sinceStart() {
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Atoms {
    xcb_atom_t pid, name, utf8;
};

std::optional<std::string> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) {
    auto cookie = xcb_get_property(c, 0, w, prop, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return std::nullopt;
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(data, size_t(xcb_get_property_value_length(reply.get())));
}

// The program's own window in a window's subtree (the frame's client), if any.
std::optional<xcb_window_t> client(xcb_connection_t* c, const Atoms& a, xcb_window_t w, pid_t pid,
                                   int depth) {
    if (auto value = property(c, w, a.pid, XCB_ATOM_CARDINAL); value && value->size() >= 4) {
        uint32_t owner = 0;
        std::memcpy(&owner, value->data(), 4);
        return owner == uint32_t(pid) ? std::optional(w) : std::nullopt;
    }
    if (depth == 0)
        return std::nullopt;
    auto cookie = xcb_query_tree(c, w);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, cookie, nullptr), &std::free);
    if (!tree)
        return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (auto found = client(c, a, children[i], pid, depth - 1))
            return found;
    return std::nullopt;
}

void report(xcb_connection_t* c, const Atoms& a, const char* what, double ms, xcb_window_t w, pid_t pid) {
    const auto mine = client(c, a, w, pid, 3);
    if (!mine)
        return;
    std::string title = property(c, *mine, a.name, a.utf8).value_or("");
    for (char& ch : title)
        if (ch == '"' || ch == '\n')
            ch = ' ';
    std::printf("%s %.3f %u \"%s\"\n", what, ms, unsigned(*mine), title.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_probe COMMAND [ARG...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_probe: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const Atoms atoms{atom(c, "_NET_WM_PID"), atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING")};
    xcb_flush(c);
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC); // not the program's

    started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("map_probe: exec");
        _exit(127);
    }
    std::printf("pid %d\n", int(pid));
    std::fflush(stdout);

    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const double ms = sinceStart();
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == root)
                    report(c, atoms, "map", ms, map->window, pid);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
                if (unmap->event == root)
                    report(c, atoms, "unmap", ms, unmap->window, pid);
                break;
            }
            default:
                break;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c))
            return 2;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("exit %.3f %d\n", sinceStart(), WIFEXITED(status) ? WEXITSTATUS(status) : 128);
            std::fflush(stdout);
            return 0;
        }
        poll(&fd, 1, 20);
    }
}

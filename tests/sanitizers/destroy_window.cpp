// SPDX-License-Identifier: GPL-3.0-or-later
// Destroys an X window of another client, as any X client may: the attack that
// tests/sanitizers/x11-destroyed-windows makes on the program's forms and message boxes.
//
//     destroy_window WINDOW     (the window's id, decimal or 0x hexadecimal)
//
// Status 0 once the X server has destroyed it, 1 when it could not (no display, no such window).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: destroy_window WINDOW\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (*end != '\0' || window == 0) {
        std::fprintf(stderr, "destroy_window: %s is not a window id\n", argv[1]);
        return 2;
    }
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "destroy_window: no X display\n");
        return 1;
    }
    // A checked request: the answer comes once the server has carried it out.
    const xcb_void_cookie_t cookie = xcb_destroy_window_checked(connection.get(), xcb_window_t(window));
    if (xcb_generic_error_t* error = xcb_request_check(connection.get(), cookie)) {
        std::fprintf(stderr, "destroy_window: the X server refused (error %d)\n", error->error_code);
        std::free(error);
        return 1;
    }
    return 0;
}

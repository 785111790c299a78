# SPDX-License-Identifier: GPL-3.0-or-later
# A virtual X screen for the Windows build's runs under Wine, on a display that Xvfb picks
# itself (-displayfd: it names the first free one once it listens, so that runs side by side
# never take the same). Sourced by scripts/windows, bench/wine_startup and
# packaging/windows/check_installer.sh.
#
#   open_screen 1024x768 [openbox]   starts it (and the window manager), sets screen_display
#   close_screen                     ends both

screen_display='' screen_pids=() screen_dir=''

open_screen() {
    local size=$1 manager=${2:-}
    screen_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3> "$screen_dir/display" > /dev/null 2>&1 &
    screen_pids+=($!)
    for _ in $(seq 200); do
        [ -s "$screen_dir/display" ] && break
        kill -0 "${screen_pids[0]}" 2> /dev/null || { echo "Xvfb did not start" >&2; return 1; }
        sleep 0.05
    done
    [ -s "$screen_dir/display" ] || { echo "Xvfb named no display" >&2; return 1; }
    screen_display=:$(head -1 "$screen_dir/display")
    [ "$manager" = openbox ] || return 0
    DISPLAY=$screen_display openbox > /dev/null 2>&1 &
    screen_pids+=($!)
    # The window manager is at work once it has named itself on the root window.
    for _ in $(seq 200); do
        DISPLAY=$screen_display xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "openbox did not start on $screen_display" >&2
    return 1
}

close_screen() {
    local p
    for p in "${screen_pids[@]}"; do
        kill "$p" 2> /dev/null || true
    done
    for p in "${screen_pids[@]}"; do
        wait "$p" 2> /dev/null || true
    done
    screen_pids=()
    [ -z "$screen_dir" ] || rm -rf "$screen_dir"
    screen_dir=''
}

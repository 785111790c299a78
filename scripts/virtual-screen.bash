# SPDX-License-Identifier: GPL-3.0-or-later
# A virtual X screen and a user's hands on it: sourced by the scripts that drive the real
# program by clicks and keys (scripts/screenshots, tests/sanitizers/x11-session). The sourcing
# script defines fail(); `disp` is the screen, `win` the window in use, `scale` Qt's scale factor.

disp='' win='' xvfb='' wm='' scale=${scale:-1}

# A virtual screen of SIZE (e.g. 1024x768) on a free display number, with openbox on it when a
# second argument says so.
start_screen() {
    local size=$1 manager=${2:-} n
    for n in $(seq 90 199); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    disp=:$n
    Xvfb "$disp" -screen 0 "${size}x24" -dpi 96 -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        DISPLAY=$disp xdpyinfo > /dev/null 2>&1 && break
        sleep 0.1
    done
    DISPLAY=$disp xdpyinfo > /dev/null 2>&1 || fail "Xvfb did not start on $disp"
    if [ "$manager" = openbox ]; then
        DISPLAY=$disp openbox > /dev/null 2>&1 &
        wm=$!
        sleep 1
    fi
}

# Ends the window manager and the screen (and the process given, if any).
stop_screen() {
    local p
    for p in "$@" $wm $xvfb; do
        kill "$p" 2> /dev/null || true
    done
    wait 2> /dev/null || true
    wm='' xvfb=''
}

# Waits for the visible window with this exact caption and makes it the current one.
use() {
    local caption=$1 found=
    for _ in $(seq 300); do
        found=$(DISPLAY=$disp xdotool search --onlyvisible --name "^$caption\$" 2> /dev/null | tail -1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || fail "no window \"$caption\" at scale $scale"
    win=$found
    sleep 0.5 # let it paint
}

# The client area's place on the screen; xwininfo is right where a window manager reparents.
geometry() {
    local info
    info=$(DISPLAY=$disp xwininfo -id "$win")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
    W=$(awk '/Width:/ {print $2}' <<< "$info")
    H=$(awk '/Height:/ {print $2}' <<< "$info")
}

# Clicks the middle of a control, given as the design gives it: left, top, width, height in twips.
press() {
    geometry
    DISPLAY=$disp xdotool mousemove $((X + ($1 + $3 / 2) * scale / 15)) $((Y + ($2 + $4 / 2) * scale / 15)) click 1
    sleep 0.4
}

# Replaces the text of the field at these design coordinates by typing.
enter() {
    press "$1" "$2" "$3" "$4"
    DISPLAY=$disp xdotool key ctrl+a
    DISPLAY=$disp xdotool type --delay 30 -- "$5"
}

key() {
    DISPLAY=$disp xdotool key "$@"
    sleep 0.4
}

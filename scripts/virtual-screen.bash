# SPDX-License-Identifier: GPL-3.0-or-later
# A virtual X screen of our own and a user's hands on it: the one way our scripts start an X
# server (and openbox). Sourced by the scripts that start the program on a screen
# (tests/sanitizers/x11-session and x11-destroyed-windows, scripts/screenshots,
# scripts/check-release, scripts/windows, packaging/windows/check_installer.sh, bench/run,
# bench/wine_startup). The sourcing script may define fail(), which the waits call (by default it
# prints its message and exits with status 1).
# `disp` is the screen, `win` the window in use, `pid` the program (the script sets it; its
# pop-up lists are found by it), `scale` Qt's scale factor.
#
# Every step waits for the state it needs (the screen answering, a window shown and focused, a
# pop-up open or closed, a field's text drawn, the program ended), polling, up to `limit`
# seconds (default 120). Past the limit it keeps a picture of the screen as
# $pictures/screen-at-failure.png (`pictures`, default the current folder) and fails, saying
# what it waited for.

declare -F fail > /dev/null || fail() {
    echo "$*" >&2
    exit 1
}

disp='' win='' xvfb='' wm='' popup='' caption='' scale=${scale:-1}
limit=${limit:-120} pictures=${pictures:-.}

# Waits until COMMAND... succeeds, checking ten times a second; fails past the limit, saying it
# waited for WHAT.
await() {
    local what=$1 deadline=$((SECONDS + limit))
    shift
    until "$@"; do
        if ((SECONDS >= deadline)); then
            keep_picture
            fail "waited $limit s for $what"
        fi
        sleep 0.1
    done
}

# The whole screen as $pictures/screen-at-failure.png, when there is a screen and a tool to take it.
keep_picture() {
    local file=$pictures/screen-at-failure.png
    [ -n "$disp" ] && [ -n "$xvfb" ] || return 0
    if command -v import > /dev/null && DISPLAY=$disp import -window root "$file" 2> /dev/null; then
        echo "the screen as it was: $file" >&2
    elif command -v xwd > /dev/null && DISPLAY=$disp xwd -root -silent > "${file%.png}.xwd" 2> /dev/null; then
        echo "the screen as it was: ${file%.png}.xwd" >&2
    fi
}

# A virtual screen of SIZE (e.g. 1024x768) on a display that Xvfb picks itself, with openbox
# on it when a second argument says so. Xvfb names the display only once it listens on all of
# that display's sockets; X servers elsewhere on the machine (outside a chroot, in another
# container) hold theirs in the abstract socket namespace, which every system shares.
start_screen() {
    local size=$1 manager=${2:-} number
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3> "$number" > /dev/null 2>&1 &
    xvfb=$!
    await "Xvfb to pick a free display" display_picked "$number"
    disp=:$(tr -dc 0-9 < "$number")
    rm -f "$number"
    own_screen || fail "the X server that clients of $disp reach is not our Xvfb (pid $xvfb)"
    await "the screen $disp to answer" screen_answers
    if [ "$manager" = openbox ]; then
        DISPLAY=$disp openbox > /dev/null 2>&1 &
        wm=$!
        await "openbox to manage the screen $disp" managed
    fi
}

display_picked() {
    kill -0 "$xvfb" 2> /dev/null || fail "Xvfb ended before it picked a display"
    [ -s "$1" ]
}

# Whether clients of $disp reach our Xvfb. They try the display's abstract socket first, then
# its file: the listening socket of the first name that exists must be one of our Xvfb's.
own_screen() {
    local n=${disp#:} name inodes='' inode fd
    for name in "@/tmp/.X11-unix/X$n" "/tmp/.X11-unix/X$n"; do
        inodes=$(awk -v name="$name" '$4 == "00010000" && $8 == name {print $7}' /proc/net/unix)
        [ -z "$inodes" ] || break
    done
    for inode in $inodes; do
        for fd in /proc/"$xvfb"/fd/*; do
            [ "$(readlink "$fd")" != "socket:[$inode]" ] || return 0
        done
    done
    return 1
}

screen_answers() {
    kill -0 "$xvfb" 2> /dev/null || fail "Xvfb on $disp ended"
    DISPLAY=$disp xdpyinfo > /dev/null 2>&1
}

# A window manager names itself on the root window once it manages the screen.
managed() {
    kill -0 "$wm" 2> /dev/null || fail "openbox ended"
    DISPLAY=$disp xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'
}

# Ends the window manager and the screen (and the process given, if any).
stop_screen() {
    local p
    for p in "$@" $wm $xvfb; do
        kill "$p" 2> /dev/null || true
    done
    for p in "$@" $wm $xvfb; do
        wait "$p" 2> /dev/null || true
    done
    wm='' xvfb='' disp=''
}

# Waits until the window with this exact caption is shown (mapped and viewable) and has the
# keyboard focus, so that it takes the clicks and keys that follow; makes it the current one.
use() {
    caption=$1
    await "the window \"$caption\" shown and focused at scale $scale" focused
}

focused() {
    win=$(DISPLAY=$disp xdotool search --onlyvisible --name "^$caption\$" 2> /dev/null | tail -n 1) || true
    [ -n "$win" ] && [ "$(DISPLAY=$disp xdotool getwindowfocus 2> /dev/null)" = "$win" ]
}

# Waits until no window of this exact caption is shown any more.
gone() {
    caption=$1
    await "the window \"$caption\" to close" not_shown
}

not_shown() {
    [ -z "$(DISPLAY=$disp xdotool search --onlyvisible --name "^$caption\$" 2> /dev/null)" ]
}

# Waits until the program ($pid) has ended, after WHAT.
ended() {
    await "the program to end after $1" program_ended
}

program_ended() {
    ! kill -0 "$pid" 2> /dev/null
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

# Clicks the middle of a control, given as the design gives it: left, top, width, height in
# twips. The program takes events in order: what follows waits only for the state it needs.
press() {
    geometry
    DISPLAY=$disp xdotool mousemove $((X + ($1 + $3 / 2) * scale / 15)) $((Y + ($2 + $4 / 2) * scale / 15)) click 1
}

# Replaces the text of the field at these design coordinates by typing.
enter() {
    press "$1" "$2" "$3" "$4"
    DISPLAY=$disp xdotool key ctrl+a
    DISPLAY=$disp xdotool type --delay 30 -- "$5"
}

key() {
    DISPLAY=$disp xdotool key "$@"
}

# Presses the control at these design coordinates that opens a pop-up list or menu, and waits
# until it shows; `popup` is its window.
open_popup() {
    local before
    before=$(program_windows)
    press "$@"
    await "a pop-up list or menu to open over \"$caption\"" popup_opened "$before"
}

# Presses the keys in the open pop-up, and waits until it has closed.
pick() {
    key "$@"
    await "the pop-up over \"$caption\" to close" popup_closed
}

# The program's windows that are shown, one a line.
program_windows() {
    DISPLAY=$disp xdotool search --onlyvisible --pid "$pid" 2> /dev/null | sort || true
}

popup_opened() {
    popup=$(comm -13 <(echo "$1") <(program_windows) | tail -n 1)
    [ -n "$popup" ]
}

popup_closed() {
    not_viewable "$popup"
}

# Whether the window WINDOW is gone from the screen (unmapped or destroyed).
not_viewable() {
    ! DISPLAY=$disp xwininfo -id "$1" 2> /dev/null | grep -q 'IsViewable'
}

# Waits until the field at these design coordinates shows some text: dark pixels inside its
# border, on the current window.
drawn() {
    await "text in the field at $1,$2 of \"$caption\"" text_seen "$@"
}

text_seen() {
    local left top width height
    geometry
    # Inside the field's sunken border, two pixels wide at every scale.
    left=$(($1 * scale / 15 + 3 * scale)) top=$(($2 * scale / 15 + 3 * scale))
    width=$(($3 * scale / 15 - 6 * scale)) height=$(($4 * scale / 15 - 6 * scale))
    DISPLAY=$disp import -window root -crop "${width}x$height+$((X + left))+$((Y + top))" +repage \
        -colorspace gray -format '%[fx:minima]' info: 2> /dev/null | awk '{exit !($1 < 0.5)}'
}

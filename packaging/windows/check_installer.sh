#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Kinetra with its installer in a fresh Wine prefix that has fonts-wine's MS Sans Serif,
# as a user would (silently here), and checks what it put in place: the files, stripped; the
# Start-menu entry with its description; the uninstall entry with its size and links; the version
# information. Then, on a virtual screen, it starts the installed program until its window shows
# (a window of fixed size) and installs again over the running copy, which is closed and every
# file replaced; uninstalls the running copy by hand, answering "Cancel" (nothing happens) and
# then "OK" to the question whether to close it (closed, folder gone); installs once more and
# uninstalls a running copy silently (closed, nothing it installed left).
#
#   check_installer.sh Kinetra-1.0-setup.exe HOMEPAGE COPYRIGHT DESCRIPTION
set -euo pipefail
installer=$(realpath "$1")
homepage=$2 copyright=$3 description=$4
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# The virtual screen: start_screen, stop_screen.
. "$(dirname "$0")/../../scripts/virtual-screen.bash"
cleanup() {
    wineserver -k 2> /dev/null || true
    stop_screen
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$installer" ] || fail "no installer at $installer (cmake --build . --target installer)"
faces=/usr/share/wine/fonts
[ -f "$faces/sserife.fon" ] || fail "no MS Sans Serif in $faces: fonts-wine is not installed"

# The program shows its window on a virtual screen.
start_screen 1024x768
export DISPLAY=$disp

wineboot -i > /dev/null 2>&1 || true
wineserver -w
# The faces Windows has for the designs' fonts, as fonts-wine has them.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp "$faces"/sserife.fon "$faces"/sseriff.fon "$WINEPREFIX/drive_c/windows/Fonts/"

installed="$WINEPREFIX/drive_c/Program Files/Kinetra"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kinetra.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kinetra'

# A value of the uninstall entry as reg prints it (a number in hexadecimal).
entry() { wine reg query "$key" /v "$1" 2> /dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $3 }'; }
# Whether a file holds a text as Windows's resources and shortcuts write it, in UTF-16: with the
# zero bytes taken out, a text of Latin characters reads as Latin-1.
holds_text() {
    local needle
    needle=$(printf '%s' "$2" | iconv -f UTF-8 -t LATIN1)
    # (grep reads to the end: with -q it would stop early, and tr fail on the closed pipe)
    tr -d '\0' < "$1" | LC_ALL=C grep -caF -- "$needle" > /dev/null
}

install() {
    local status=0
    wine "$installer" /S || status=$?
    [ "$status" -eq 0 ] || fail "the installer ended with status $status"
}

# Starts the installed program and waits for its main window ("Kinetra"), which takes the focus
# as it shows: what follows, keys for another window included, comes after it. The splash,
# which Windows captions "Kinetra" too, goes first. program is the program's process, main its
# main window.
start() {
    local splash=''
    wine "C:\\Program Files\\Kinetra\\kinetra.exe" > /dev/null 2>&1 &
    program=$!
    for _ in $(seq 240); do
        splash=$(xdotool search --onlyvisible --name "^Kinetra" 2> /dev/null | head -1 || true)
        [ -n "$splash" ] && break
        kill -0 "$program" 2> /dev/null || fail "the program ended before showing a window"
        sleep 0.5
    done
    [ -n "$splash" ] || fail "no window within two minutes"
    echo "started: $(xdotool getwindowname "$splash")"
    for _ in $(seq 120); do
        xwininfo -id "$splash" 2> /dev/null | grep -q IsViewable || break
        sleep 0.5
    done
    for _ in $(seq 120); do
        main=$(xdotool search --onlyvisible --name '^Kinetra$' 2> /dev/null | tail -1 || true)
        [ -n "$main" ] && return
        sleep 0.5
    done
    fail "no main window within a minute"
}

# The main window, once it shows after the splash, tells the window manager that it cannot be
# resized: its least and greatest sizes are one, and resizing is not among its functions.
fixed_frame() {
    local hints least greatest motif
    hints=$(xprop -id "$main" WM_NORMAL_HINTS)
    least=$(sed -n 's/.*minimum size: //p' <<< "$hints")
    greatest=$(sed -n 's/.*maximum size: //p' <<< "$hints")
    if [ -z "$least" ] || [ "$least" != "$greatest" ]; then
        fail "the main window may be resized: $hints"
    fi
    motif=$(xprop -id "$main" _MOTIF_WM_HINTS | grep -o '= .*' | tr -d '= ' | cut -d, -f2)
    (((motif & 2) == 0)) || fail "the main window offers resizing to the window manager (functions $motif)"
    echo "main window: fixed size ($least), not resizable"
}

# The program started last has ended (the installer or the uninstaller closed it).
ended() {
    for _ in $(seq 40); do
        kill -0 "$program" 2> /dev/null || { wait "$program" 2> /dev/null || true; return; }
        sleep 0.25
    done
    fail "$1 left the running program open"
}

# The uninstaller (WHAT it was doing, for the messages) removes the program's folder and ends the
# running program; fails naming what is left.
folder_removed() {
    for _ in $(seq 120); do
        [ -e "$installed" ] || break
        sleep 0.5
    done
    ended "$1"
    [ ! -e "$installed" ] || fail "left after $1: $(cd "$installed" && find . | sed 1d | tr '\n' ' ')"
}

# --- a first install --------------------------------------------------------------------------
install
wineserver -w
for file in kinetra.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll qt.conf \
            plugins/platforms/qwindows.dll translations/qtbase_es.qm desinstalar.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $file"
done
[ -f "$menu" ] || fail "no Start-menu entry \"Kinetra\""
holds_text "$menu" "$description" || fail "the Start-menu entry has no description \"$description\""
wine reg query "$key" /v UninstallString > /dev/null 2>&1 || fail "not registered for uninstalling"
echo "installed: $(find "$installed" -type f | wc -l) files, Start-menu entry, uninstall entry"

# The licences: Kinetra's, and those of the toolkit, the libraries built into it and the runtime.
[ -f "$installed/LICENSE.txt" ] || fail "not installed: LICENSE.txt"
for part in "Qt 6" "Freetype" "HarfBuzz" "LibPNG" "PCRE2" "zlib" "MinGW-w64" "libstdc++-6.dll" \
            "GNU LESSER GENERAL PUBLIC LICENSE" "GCC RUNTIME LIBRARY EXCEPTION"; do
    grep -qF -- "$part" "$installed/LICENCIAS.txt" || fail "LICENCIAS.txt does not name $part"
done
echo "licences: LICENSE.txt, LICENCIAS.txt ($(wc -c < "$installed/LICENCIAS.txt") bytes, Qt and its libraries, MinGW-w64, GCC)"

# Stripped: no program or DLL carries debugging sections.
while IFS= read -r binary; do
    if x86_64-w64-mingw32-objdump -h "$binary" | grep -c ' \.debug_' > /dev/null; then
        fail "not stripped: ${binary#"$installed"/}"
    fi
done < <(find "$installed" -name '*.exe' -o -name '*.dll')
# The size that "Programs and Features" shows is what the folder holds, in KiB.
bytes=$(find "$installed" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
size=$(($(entry EstimatedSize)))
((size * 1024 <= bytes && bytes < (size + 1) * 1024)) ||
    fail "estimated size $size KiB for $bytes bytes installed"
[ "$(entry URLInfoAbout)" = "$homepage" ] || fail "the project's address is \"$(entry URLInfoAbout)\""
[ "$(entry HelpLink)" = "$homepage/issues" ] || fail "the help link is \"$(entry HelpLink)\""
echo "uninstall entry: $size KiB ($bytes bytes, stripped), $(entry URLInfoAbout), $(entry HelpLink)"
for file in "$installed/kinetra.exe" "$installer"; do
    holds_text "$file" "$copyright" || fail "no copyright \"$copyright\" in ${file##*/}"
done
LC_ALL=C grep -ca '<dpiAware[^>]*>true</dpiAware>' "$installer" > /dev/null || fail "the installer's manifest is not DPI-aware"
echo "version information: \"$copyright\"; the installer is DPI-aware"

# --- installing over a running copy -----------------------------------------------------------
start
fixed_frame
# Every file dated long ago: the second install must write each of them afresh.
find "$installed" -type f -exec touch -d 2001-01-01 {} +
install
ended "installing again"
old=$(find "$installed" -type f ! -newermt 2001-01-02 | sed "s|^$installed/||")
[ -z "$old" ] || fail "not replaced over the running copy: $(tr '\n' ' ' <<< "$old")"
echo "installed over the running copy: closed, every file replaced"

# --- uninstalling a running copy by hand: "Cancel" keeps everything, "OK" closes it -----------
# The uninstaller's window, its caption with a blank at the end; its question box has the same
# caption without the blank (the "ó" is one character or two bytes, as the locale has it). Keys
# go to the window with the focus.
uninstaller() { xdotool search --onlyvisible --name '^Desinstalaci.{1,2}n de Kinetra [0-9.]+ $' 2> /dev/null | head -1 || true; }
question() { xdotool search --onlyvisible --name '^Desinstalaci.{1,2}n de Kinetra [0-9.]+$' 2> /dev/null | head -1 || true; }
wait_for() {
    for _ in $(seq 120); do
        window=$("$1")
        [ -n "$window" ] && return
        sleep 0.5
    done
    fail "no $1 window within a minute"
}
answer() { # KEY: confirms the uninstaller's first page, then answers its question with KEY
    wine "$installed/desinstalar.exe" > /dev/null 2>&1
    wait_for uninstaller
    xdotool windowfocus --sync "$window" key Return
    wait_for question
    xdotool windowfocus --sync "$window" key "$1"
}
start
answer Escape
for _ in $(seq 60); do
    [ -z "$(uninstaller)" ] && break
    sleep 0.5
done
[ -z "$(uninstaller)" ] || fail "the uninstaller stays after \"Cancel\""
kill -0 "$program" 2> /dev/null || fail "\"Cancel\" closed the program"
[ -f "$installed/kinetra.exe" ] && [ -f "$installed/desinstalar.exe" ] && [ -f "$menu" ] ||
    fail "\"Cancel\" removed files"
echo "uninstalling by hand, \"Cancel\": the program runs on, nothing removed"
answer Return
folder_removed "uninstalling by hand"
echo "uninstalling by hand, \"OK\": closed, folder gone"
wineserver -k
wineserver -w

# --- uninstalling a running copy silently -----------------------------------------------------
install
start
# The uninstaller copies itself away and returns at once; its copy closes the program and
# removes the folder.
wine "$installed/desinstalar.exe" /S
folder_removed "uninstalling"
[ ! -e "$menu" ] || fail "the Start-menu entry is left"
! wine reg query "$key" > /dev/null 2>&1 || fail "the uninstall entry is left"
echo "uninstalled the running copy silently: closed; folder, Start-menu entry and uninstall entry gone"

# --- installing into another folder removes the copy in the first ------------------------------
install
[ -f "$installed/kinetra.exe" ] || fail "not installed into $installed"
other="$WINEPREFIX/drive_c/Programas de la escuela/Kinetra"
# As a school's IT types it: /D= last and unquoted, blanks and all (cmd passes the line as it is).
wine cmd /c "$(winepath -w "$installer") /S /D=C:\\Programas de la escuela\\Kinetra" < /dev/null
wineserver -w
[ -f "$other/kinetra.exe" ] && [ -f "$other/LICENCIAS.txt" ] || fail "not installed into $other"
[ ! -e "$installed" ] || fail "the first copy is left: $(cd "$installed" && find . | sed 1d | tr '\n' ' ')"
wine reg query "$key" /v UninstallString 2> /dev/null | tr -d '\r' | grep -qF 'C:\Programas de la escuela\Kinetra\desinstalar.exe' ||
    fail "the uninstall entry does not name the new folder"
echo "installed into another folder with /D=: the first copy removed, the uninstall entry names the new one"
wine "$other/desinstalar.exe" /S
for _ in $(seq 120); do
    [ -e "$other" ] || break
    sleep 0.5
done
[ ! -e "$other" ] || fail "left after uninstalling: $(cd "$other" && find . | sed 1d | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the Start-menu entry is left"
! wine reg query "$key" > /dev/null 2>&1 || fail "the uninstall entry is left"
echo "uninstalled from the other folder: nothing left"

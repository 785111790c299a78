#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Kinetra with its installer in a fresh Wine prefix, as a user would (silently here),
# checks what it put in place, starts the installed program on a virtual screen until its
# window shows, then uninstalls it and checks that nothing it installed is left.
#
#   check_installer.sh Kinetra-1.0-setup.exe
set -euo pipefail
installer=$(realpath "$1")
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$installer" ] || fail "no installer at $installer (cmake --build . --target installer)"
wineboot -i >/dev/null 2>&1 || true
wineserver -w

installed="$WINEPREFIX/drive_c/Program Files/Kinetra"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kinetra.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kinetra'

wine "$installer" /S
wineserver -w
for file in kinetra.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll qt.conf \
            plugins/platforms/qwindows.dll translations/qtbase_es.qm desinstalar.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $file"
done
[ -f "$menu" ] || fail "no Start-menu entry \"Kinetra\""
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "not registered for uninstalling"
echo "installed: $(find "$installed" -type f | wc -l) files, Start-menu entry, uninstall entry"

# Started from the Start-menu entry's target, the program shows its window ("Kinetra ...").
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    wine "C:\\Program Files\\Kinetra\\kinetra.exe" & program=$!
    for _ in $(seq 120); do
        if xdotool search --onlyvisible --name "^Kinetra" >/dev/null 2>&1; then
            echo "started: $(xdotool search --onlyvisible --name "^Kinetra" getwindowname | head -1)"
            wineserver -k; exit 0
        fi
        kill -0 $program 2>/dev/null || { echo "FAIL: the program ended before showing a window" >&2; exit 1; }
        sleep 0.5
    done
    echo "FAIL: no window within a minute" >&2; wineserver -k; exit 1'
wineserver -w

# The uninstaller copies itself away and returns at once; its copy removes the folder.
wine "$installed/desinstalar.exe" /S
wineserver -w
for _ in $(seq 60); do
    [ -e "$installed" ] || break
    sleep 0.5
done
[ ! -e "$installed" ] || fail "left after uninstalling: $(cd "$installed" && find . | sed 1d | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the Start-menu entry is left"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is left"
echo "uninstalled: folder, Start-menu entry and uninstall entry gone"

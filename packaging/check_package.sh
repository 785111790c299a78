#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks what it holds and what it depends on.
#
#   check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/kinetra_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no kinetra_*.deb"; cat "$out/cpack.log"; exit 1; }
deb=${debs[0]}

failed=0
fail() { echo "FAIL: $*"; failed=1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line.
names=$(tr ',' '\n' <<< "$depends" | awk '{print $1}')
# The Qt libraries come from shlibdeps; translations and fonts are declared by hand.
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6 libstdc++6 qt6-translations-l10n fonts-liberation2; do
    grep -qxF "$package" <<< "$names" || fail "Depends lacks $package"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/kinetra "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
    grep -qx "$path" <<< "$contents" || fail "the package lacks $path"
done
[ "$failed" -eq 0 ] && echo "$(basename "$deb") holds the program and declares its dependencies"
exit "$failed"

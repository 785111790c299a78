#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks every file a desktop needs from it.
#
#   check_install.sh BUILD_DIR APP_ID "SIZE..."
set -euo pipefail
build=$1 app_id=$2 sizes=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" > /dev/null

failed=0
fail() { echo "FAIL: $*"; failed=1; }
# Each expected file, with what `file` must say about it.
expect() {
    local path=$prefix/$1 pattern=$2
    if [ ! -f "$path" ]; then fail "$1 is not installed"; return; fi
    file -b "$path" | grep -qE "$pattern" || fail "$1: $(file -b "$path")"
}

expect bin/kinetra 'ELF 64-bit .* executable'
[ -x "$prefix/bin/kinetra" ] || fail "bin/kinetra is not executable"
expect "share/applications/$app_id.desktop" 'text'
expect "share/metainfo/$app_id.metainfo.xml" 'XML'
expect "share/icons/hicolor/scalable/apps/$app_id.svg" 'SVG'
expect share/man/man1/kinetra.1.gz 'gzip compressed data, max compression'
expect share/doc/kinetra/changelog.gz 'gzip compressed data, max compression'
expect share/doc/kinetra/copyright 'text'
for size in $sizes; do
    expect "share/icons/hicolor/${size}x$size/apps/$app_id.png" "^PNG image data, $size x $size, 8-bit/color RGBA"
done

# The installed entry is valid and names what was installed.
entry=$prefix/share/applications/$app_id.desktop
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" | grep -v ': hint: ' && fail "the installed desktop entry does not validate"
    grep -qx "Exec=kinetra" "$entry" || fail "the desktop entry does not start kinetra"
    grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry does not name the icon $app_id"
fi
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "the metainfo does not launch $app_id.desktop"
fi

# Nothing else is installed: no build tool, no test.
id=${app_id//./\\.}
extra=$(find "$prefix" -type f -printf '%P\n' \
    | grep -vxE "bin/kinetra|share/applications/$id\.desktop|share/metainfo/$id\.metainfo\.xml|share/icons/hicolor/[^/]+/apps/$id\.(svg|png)|share/man/man1/kinetra\.1\.gz|share/doc/kinetra/(copyright|changelog\.gz)" \
    || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"

[ "$failed" -eq 0 ] && echo "install into $prefix holds every file"
exit "$failed"

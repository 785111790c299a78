#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack, then checks it.
#
#   check_package.sh BUILD_DIR APP_ID contents   what it holds and what it depends on
#   check_package.sh BUILD_DIR APP_ID lintian    lintian's errors and warnings (exit 77,
#                                                skipped, where lintian is not installed)
set -euo pipefail
build=$1 app_id=$2 check=$3
if [ "$check" = lintian ] && ! command -v lintian > /dev/null; then
    echo "SKIP: lintian is not installed"
    exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/kinetra_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no kinetra_*.deb"; cat "$out/cpack.log"; exit 1; }
deb=${debs[0]}

if [ "$check" = lintian ]; then
    # Every tag is shown, informational ones too; errors and warnings fail.
    lintian --version
    lintian --display-info --fail-on error,warning "$deb"
    echo "lintian finds no error and no warning in $(basename "$deb")"
    exit 0
fi

failed=0
fail() { echo "FAIL: $*"; failed=1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Each dependency, alternatives included, one a line without versions.
groups=$(tr ',' '\n' <<< "$depends" | sed -E 's/ *\([^)]*\)//g; s/^ +//; s/ +$//')
# The libraries come from shlibdeps, under the names of the packages that hold them here
# (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libQt6Svg.so.6 libc.so.6 libstdc++.so.6; do
    package=$(dpkg -S "*/$multiarch/$library" 2> /dev/null | grep -v '/debug/' | head -n 1 | cut -d: -f1)
    if [ -z "$package" ]; then
        fail "no installed package holds $library"
    else
        grep -qxF "$package" <<< "$groups" || fail "Depends lacks $package, which holds $library"
    fi
done
# Translations and fonts are declared by hand.
grep -qxF "qt6-translations-l10n" <<< "$groups" || fail "Depends lacks qt6-translations-l10n"
grep -qxF "fonts-liberation | fonts-liberation2" <<< "$groups" || fail "Depends lacks the Liberation 2 fonts"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/kinetra "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    ./usr/share/man/man1/kinetra.1.gz ./usr/share/doc/kinetra/copyright \
    ./usr/share/doc/kinetra/changelog.gz; do
    grep -qx "$path" <<< "$contents" || fail "the package lacks $path"
done
# The changelog's latest entry is this version.
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/kinetra/changelog.gz | gzip -dc \
    | head -n 1 | grep -q "^kinetra ($version) " || fail "the changelog does not begin with version $version"
[ "$failed" -eq 0 ] && echo "$(basename "$deb") holds the program and declares its dependencies"
exit "$failed"

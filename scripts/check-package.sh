#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a staging folder and validates the desktop entry and the
# AppStream data; builds the Debian package and runs lintian on it (any error
# or warning fails); installs it with its declared dependencies, reads its
# manual page, starts the installed program, and removes it again. The
# package is made from the main build in build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --package
# CI makes the main build first and says so, so that the check builds
# nothing while other suites run.
[[ "${VELVORN_MAIN_BUILT:-}" == 1 ]] || "$root/scripts/build.sh"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$root/build" --prefix /usr >/dev/null
id=org.velvorn.chordscalefinder
for file in usr/bin/velvorn usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/velvorn.1.gz \
            usr/share/doc/velvorn/copyright usr/share/doc/velvorn/changelog.gz; do
    [[ -e "$stage/$file" ]] || { echo "missing from the install: $file"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    [[ -e "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ]] || { echo "missing icon $size"; exit 1; }
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"

rm -rf "$root/build/package"
(cd "$root/build" && cpack -G DEB -B "$root/build/package" >/dev/null)
deb="$(ls "$root"/build/package/velvorn_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "package: $(basename "$deb"); depends: $depends"
for library in libqt6widgets6 libqt6gui6 libcups2; do
    [[ "$depends" == *"$library"* ]] || { echo "the package does not declare $library"; exit 1; }
done
lintian --fail-on error,warning -L '>=pedantic' --tag-display-limit 0 "$deb" 2>&1 | tee "$stage/lintian.txt" \
    | grep -v '^running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || { echo "lintian found errors or warnings"; exit 1; }
! grep -q 'hardening-' "$stage/lintian.txt" || { echo "lintian found the program built without hardening"; exit 1; }
# Each long-description line starts with one space, so apt shows paragraphs.
! dpkg-deb -f "$deb" Description | grep -q '^  ' || { echo "the description has preformatted lines"; exit 1; }

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null
MANWIDTH=80 man velvorn 2>/dev/null | grep -q 'EXIT STATUS' || { echo "man velvorn shows no manual page"; exit 1; }
[[ "$(/usr/bin/velvorn --version)" == "velvorn 1.0" ]] || { echo "the installed program does not say its version"; exit 1; }
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/velvorn || status=$?
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq velvorn >/dev/null
# Still running when the time ran out: it started and waited for its user.
[[ $status -eq 124 ]] || { echo "the installed program ended with status $status"; exit 1; }
echo "package checked: installs, validates and starts"

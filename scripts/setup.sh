#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs on a Debian 12 machine, and what each of the
# flags given adds (--tests, --sanitize, --package, --bench); packages
# already present are left alone.
set -euo pipefail

packages=(g++ make cmake pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libcups2-dev libcairo2-dev
          fonts-liberation)
flags=" $* "
wants() { [[ "$flags" == *" $1 "* ]]; }
if wants --tests; then
    # A private print scheduler for the printing tests with the filters a
    # driverless queue needs, simulated driverless printers (and the D-Bus
    # daemon they need), a PDF renderer to look at what was printed, and an X
    # server with an accessibility bus and a client for the screen-reader test;
    # Orca with speech-dispatcher and espeak-ng, a window manager and xdotool
    # for the walk that hears what the desktop's screen reader says; the
    # access-list and attribute tools for the export's file tests; an SVG
    # renderer to compare the SVG export with the picture; Qt's own
    # translations, which the translated window uses; qpdf to check that a
    # PDF is whole.
    packages+=(cups-daemon cups-client cups-filters cups-ipp-utils dbus-daemon poppler-utils xvfb at-spi2-core dbus-x11
               python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xdotool acl attr
               librsvg2-bin qt6-translations-l10n qpdf)
fi

if wants --package; then
    # Validators for the desktop integration and the package, dpkg-shlibdeps,
    # and man to read the installed manual page.
    packages+=(desktop-file-utils appstream dpkg-dev file lintian man-db)
fi
if wants --sanitize; then
    # clang and its libFuzzer, AddressSanitizer and UBSan run-times.
    packages+=(clang-14 libclang-rt-14-dev)
fi
if wants --bench; then
    packages+=(libbenchmark-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

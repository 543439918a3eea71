#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs and this machine lacks.
# Used by the start and the test command; safe to run again.
#
#   scripts/pakete.sh programm   what building and starting the program needs
#   scripts/pakete.sh            that and everything the tests and the package need
set -euo pipefail

PROGRAMM=(
    # build
    cmake ninja-build g++ qt6-base-dev libmpfr-dev
    # the window's font: its captions are measured for DejaVu Sans Condensed
    fonts-dejavu-core fonts-dejavu-extra
    # the screenshot the start command takes where there is no display
    xvfb python3 python3-xlib
)
TESTS=(
    clang-format libgtest-dev
    # the fuzz target
    clang libclang-rt-14-dev
    # end-to-end tests
    xdotool xclip x11-utils python3-pyatspi at-spi2-core dbus-daemon
    # the screen reader a blind pupil hears the window and the page with,
    # its speech server (with no sound output) and the bus's switch for it
    orca speech-dispatcher libglib2.0-bin
    # the program as a native Wayland client, on a headless compositor
    weston qt6-wayland
    # the desktop's data, checked by the desktop's own tools
    desktop-file-utils appstream man-db groff-base
    # the Debian package
    dpkg-dev lintian file diffoscope-minimal
    # the program for arm64 and the core on other processors: cross
    # compilers and the emulator (their libraries are unpacked from the
    # targets' own packages, not installed)
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu
    g++-powerpc64le-linux-gnu g++-s390x-linux-gnu qemu-user
    # the arm64 package installed into an arm64 Debian root (its emulator is
    # unpacked from qemu-user-static, not installed)
    mmdebstrap arch-test
    # the program for Windows: cross compiler (POSIX threads, for Qt), what
    # GMP's build needs, the installer's builder, and wine to run it all
    g++-mingw-w64-x86-64-posix m4 wixl wine wine64
    # a German locale for wine's user, compiled by the test itself
    locales
    # the program for the browser (its libraries are built from Debian's
    # sources into the cache) with its fonts cut to the scripts it needs,
    # its page driven in Chromium through the DevTools protocol
    emscripten fonttools chromium python3-websocket patch
    # the page in the two other engines pupils meet, through WebDriver on a
    # virtual display: Firefox ESR, and WebKitGTK (every iPad's engine)
    # with its MiniBrowser
    firefox-esr webkit2gtk-driver
    ccache
)

pakete=("${PROGRAMM[@]}")
[ "${1:-alles}" = programm ] || pakete+=("${TESTS[@]}")

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This is no Debian-like system (no dpkg-query or apt-get), so no packages are installed."
    echo "Make sure that the equivalents of these Debian packages are present:"
    echo "    ${pakete[*]}"
    echo "(CMake 3.25 or newer, Ninja, a C++20 compiler, Qt 6.4 or newer with its Widgets module,"
    echo " and for the tests GoogleTest, Xvfb, xdotool, xclip and python3-xlib/pyatspi.)"
    exit 0
fi

# Installed for this machine's architecture (or for all), or for the one a
# name such as libmpfr-dev:arm64 asks for; a package installed for two
# architectures is listed once for each.
installiert() {
    local name=${1%%:*} architektur
    if [ "$1" != "$name" ]; then
        architektur=${1#*:}
    else
        architektur=$(dpkg --print-architecture)
    fi
    dpkg-query -W -f='${Architecture} ${Status}\n' "$name" 2>/dev/null |
        grep -Eq "^($architektur|all) install ok installed$"
}

fehlende_suchen() {
    fehlend=()
    for paket in "${pakete[@]}"; do
        installiert "$paket" || fehlend+=("$paket")
    done
}
fehlende_suchen
[ ${#fehlend[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    als_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    als_root=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
    als_root=(sudo)
else
    echo "error: these packages are missing and neither root nor sudo is available:" >&2
    echo "       ${fehlend[*]}" >&2
    echo "       install them with: apt-get install ${fehlend[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# A dpkg run that was cut short (the machine stopped while a trigger ran)
# leaves packages half configured and its journal unapplied; apt-get then
# refuses to install anything until that run is finished, as dpkg asks.
if [ -n "$(dpkg --audit 2>/dev/null)" ] || [ -n "$(ls -A /var/lib/dpkg/updates 2>/dev/null)" ]; then
    echo "An earlier dpkg run was interrupted; finishing it: dpkg --configure -a"
    "${als_root[@]}" dpkg --configure -a
    fehlende_suchen
    [ ${#fehlend[@]} -eq 0 ] && exit 0
fi
echo "Installing missing Debian packages: ${fehlend[*]}"
# Packages for another processor come from Debian's multiarch archive.
for paket in "${fehlend[@]}"; do
    architektur=${paket#*:}
    if [ "$architektur" != "$paket" ] &&
        ! dpkg --print-foreign-architectures | grep -qx "$architektur"; then
        "${als_root[@]}" dpkg --add-architecture "$architektur"
    fi
done
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"

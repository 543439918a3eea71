#!/usr/bin/env bash
# Installs the Debian packages the project needs and this machine lacks.
# Used by the start and the test command; safe to run again.
set -euo pipefail

PAKETE=(
    # build
    cmake ninja-build g++ clang-format python3
    # the fuzz target
    clang libclang-rt-14-dev
    qt6-base-dev libgtest-dev
    # the window's font
    fonts-dejavu-core fonts-dejavu-extra
    # end-to-end tests and the screenshot of the start command
    xvfb xdotool xclip x11-utils python3-xlib
    python3-pyatspi at-spi2-core dbus-daemon
)

fehlend=()
for paket in "${PAKETE[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q '^install ok installed$'; then
        fehlend+=("$paket")
    fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${fehlend[*]}"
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
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release check: builds the program as packagers do, builds the Debian
# package, and installs, starts and removes it.
#
#  1. A plain configure with each build type (Release, RelWithDebInfo,
#     MinSizeRel, Debug), without -Werror and without the tests.
#  2. The build with Debian's flags (dpkg-buildflags: hardening,
#     _FORTIFY_SOURCE=2, -fstack-protector-strong); its package goes
#     through lintian, which must report no error and no warning.
#  3. As root: the package is installed with apt-get, its program started
#     from the desktop entry's Exec line on Xvfb and checked, and the package
#     removed again, leaving no file behind. Elsewhere this step says it is
#     skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel=build/freigabe

for typ in Release RelWithDebInfo MinSizeRel Debug; do
    echo "== build type $typ, as packagers configure"
    cmake -S . -B "$wurzel/$typ" -G Ninja -DCMAKE_BUILD_TYPE="$typ" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$wurzel/$typ"
done

echo "== Debian's build flags"
paket="$wurzel/debian"
(
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    eval "$(dpkg-buildflags --export=sh)"
    # CMake reads no CPPFLAGS; debhelper hands them over the same way.
    export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
    echo "CXXFLAGS=$CXXFLAGS"
    echo "LDFLAGS=$LDFLAGS"
    cmake -S . -B "$paket" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
    cmake --build "$paket"
)

echo "== the Debian package"
(cd "$paket" && cpack -G DEB >/dev/null)
deb=$(ls "$paket"/vektorberechnungen_*.deb)
echo "$deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "== the installed program looks for its libraries in the system's places only"
auspacken=$(mktemp -d)
trap 'rm -rf "$auspacken"' EXIT
dpkg-deb -x "$deb" "$auspacken"
if readelf -d "$auspacken/usr/bin/vektorberechnungen" | grep -E '\((RPATH|RUNPATH)\)'; then
    echo "the packaged program has a library search path of its own" >&2
    exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "== installing the package: skipped (needs root)"
    exit 0
fi
echo "== installing, starting and removing the package"
/usr/bin/python3 tests/paket/installation_test.py "$PWD/$deb"

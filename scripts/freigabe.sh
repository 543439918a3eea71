#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release check: builds the program as packagers do, builds the Debian
# package, and installs, starts and removes it.
#
#   scripts/freigabe.sh               for this machine's architecture
#   scripts/freigabe.sh arm64         for 64-bit ARM, cross-built against the
#                                     sysroot of scripts/sysroot.sh arm64
#
# Each build proves what no other build of the test command proves:
#  1. A plain configure with the Release build type, as a user or a
#     packager builds from the source: without -Werror, without the tests,
#     with NDEBUG (this machine's architecture only). The presets build
#     RelWithDebInfo with assertions (default) and Debug (asan), each with
#     its tests; the Debian build below has no build type at all.
#  2. The build with Debian's flags for the architecture (dpkg-buildflags:
#     hardening, _FORTIFY_SOURCE=2, -fstack-protector-strong); its package
#     goes through lintian, which must report no error and no warning.
#     The package is built a second time, from a copy of the source in
#     another directory, and must come out byte for byte the same
#     (SOURCE_DATE_EPOCH: the last commit's time unless the caller sets
#     it). Both compile every object themselves, without ccache.
#  3. As root: the package is installed with apt-get, its program started
#     from the desktop entry's Exec line on Xvfb and checked, and the package
#     removed again, leaving no file behind. For arm64 this happens in an
#     arm64 Debian 12 root, run through qemu-user and binfmt_misc
#     (scripts/fremdwurzel.sh). Where that cannot be done, this step says it
#     is skipped, and why.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the end undoes, last first.
. scripts/aufraeumen.sh
heimisch=$(dpkg --print-architecture)
architektur=${1:-$heimisch}
if [ "$architektur" = "$heimisch" ]; then
    wurzel=build/freigabe
    kreuz=()
else
    [ "$architektur" = arm64 ] || { echo "no cross build for $architektur" >&2; exit 2; }
    wurzel=build/freigabe-$architektur
    # The pictures are drawn by this machine's own tool.
    zeichner=${VEKTOR_BILDER_ERZEUGEN:-$PWD/build/default/src/bilder/bilder_erzeugen}
    [ -x "$zeichner" ] || {
        echo "the cross build draws its pictures with $zeichner: build the default preset first" >&2
        exit 1
    }
    sysroot=$(readlink -f build/sysroot/$architektur)
    kreuz=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        -DVEKTOR_BILDER_ERZEUGEN="$zeichner")
fi

if [ "$architektur" = "$heimisch" ]; then
    echo "== build type Release, as users and packagers configure"
    cmake -S . -B "$wurzel/Release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        >/dev/null
    cmake --build "$wurzel/Release"
fi

# Builds the Debian package from source folder $1 in build folder $2 with
# Debian's flags for the architecture, as debhelper would.
debian_paket() (
    cd "$1"
    cpack_umgebung=()
    if [ "$architektur" != "$heimisch" ]; then
        # dpkg's tools (dpkg-buildflags, dpkg-shlibdeps) work for the target;
        # dpkg-shlibdeps reads which package a library comes from in the
        # sysroot's own package database, and nothing else may see that
        # database: a dpkg run by anything else would install into it.
        export DEB_HOST_ARCH=$architektur
        cpack_umgebung=(DPKG_ADMINDIR="$sysroot/dpkg")
    fi
    # Every object compiled here, none taken from ccache: its paths, made
    # relative for the cache, would reach the binary's debug information.
    export CCACHE_DISABLE=1
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    eval "$(dpkg-buildflags --export=sh)"
    # CMake reads no CPPFLAGS; debhelper hands them over the same way.
    export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
    echo "CXXFLAGS=$CXXFLAGS"
    echo "LDFLAGS=$LDFLAGS"
    cmake -S . -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr "${kreuz[@]}" >/dev/null
    cmake --build "$2"
    cd "$2" && env "${cpack_umgebung[@]}" cpack -G DEB >/dev/null
)

# Every time stamp in the package is this one.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH
echo "== Debian's build flags for $architektur, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
paket="$wurzel/debian"
rm -rf "$paket"
debian_paket . "$PWD/$paket"
deb=$(ls "$paket"/vektorberechnungen_*.deb)
echo "$deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p;/Recommends/p'

echo "== the package once more, from a copy of the source elsewhere: the same bytes"
# The copy is built in the same place relative to its source, as a packager
# builds every source in a folder of its own: dpkg-buildflags maps the source
# folder away, so no absolute path reaches the binary.
# It stays on the build tree's file system: CPack measures Installed-Size
# by the blocks the files take there, which differ between file systems.
mkdir -p "$wurzel"
zweit=$(mktemp -d "$PWD/$wurzel/zweit.XXXXXX")
aufraeumen+=("rm -rf $zweit")
mkdir "$zweit/quelle"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$zweit/quelle"
debian_paket "$zweit/quelle" "$zweit/quelle/$paket" >/dev/null
deb2=$(ls "$zweit/quelle/$paket"/vektorberechnungen_*.deb)
if ! cmp "$deb" "$deb2"; then
    echo "the package is not reproducible: two builds of the same source differ" >&2
    if command -v diffoscope >/dev/null 2>&1; then
        diffoscope --text - "$deb" "$deb2" | head -n 200 >&2 || true
    fi
    exit 1
fi
echo "identical: $(sha256sum "$deb" | cut -d' ' -f1)"

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "== the installed program looks for its libraries in the system's places only"
auspacken=$(mktemp -d)
aufraeumen+=("rm -rf $auspacken")
dpkg-deb -x "$deb" "$auspacken"
if readelf -d "$auspacken/usr/bin/vektorberechnungen" | grep -E '\((RPATH|RUNPATH)\)'; then
    echo "the packaged program has a library search path of its own" >&2
    exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "== installing the package: skipped (needs root)"
    exit 0
fi
if [ "$architektur" = "$heimisch" ]; then
    echo "== installing, starting and removing the package"
    PYTHONPATH="$PWD/tests/treiber" /usr/bin/python3 tests/verpackung/linux/installation_test.py \
        "$PWD/$deb"
    exit 0
fi
echo "== installing, starting and removing the package in a Debian 12 root for $architektur"
. scripts/fremdwurzel.sh
emulator_holen "$architektur"
# binfmt_misc is the machine's: one release check at a time registers its
# handler there and removes it again (the lock is held until this script
# has ended, its clean-up done).
exec 8>/run/lock/vektorberechnungen-binfmt
flock 8
binfmt_einrichten || exit 0
fremdwurzel "$architektur" "$PWD/$wurzel/wurzel"
PYTHONPATH="$PWD/tests/treiber" /usr/bin/python3 tests/verpackung/linux/installation_test.py \
    "$PWD/$deb" --wurzel "$PWD/$wurzel/wurzel"

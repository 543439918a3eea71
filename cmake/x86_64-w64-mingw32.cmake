# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64. The POSIX thread
# model, because Qt 6 needs std::thread; the compilers are named in full, so
# that the win32 variant's alternative cannot take their place. Everything is
# linked statically: the program needs no DLL beside it. The tests run under
# wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The libraries built from Debian's sources (scripts/windows_abhaengigkeiten.sh)
# are prefixes of their own, listed in VEKTOR_WINDOWS_PREFIXE (separated by
# ';'); the environment carries them into CMake's compiler checks too.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $ENV{VEKTOR_WINDOWS_PREFIXE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Qt's cross build finds the host's Qt tools through their CMake packages.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Each build tree has a wine prefix of its own, made at the first test; wine's
# own chatter is silenced.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINEPREFIX=${CMAKE_BINARY_DIR}/wine
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= /usr/bin/wine)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

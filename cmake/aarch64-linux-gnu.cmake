# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit ARM Linux (Raspberry Pi OS 64-bit, Debian and Ubuntu on arm64): the
# whole program, linked against the shared libraries of Debian's arm64
# packages, Qt among them, as its package is installed there. long double
# is IEEE binary128 here.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VEKTOR_ZIEL aarch64-linux-gnu)
set(VEKTOR_ARCHITEKTUR arm64)
set(VEKTOR_MULTIARCH aarch64-linux-gnu)
set(VEKTOR_EMULATOR qemu-aarch64)
set(VEKTOR_GANZES_PROGRAMM ON)
include(${CMAKE_CURRENT_LIST_DIR}/linux-kreuz.cmake)

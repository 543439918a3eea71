# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit POWER, little-endian: long double is IBM's double-double here.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(VEKTOR_ZIEL powerpc64le-linux-gnu)
set(VEKTOR_ARCHITEKTUR ppc64el)
set(VEKTOR_MULTIARCH powerpc64le-linux-gnu)
set(VEKTOR_EMULATOR qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-kreuz.cmake)

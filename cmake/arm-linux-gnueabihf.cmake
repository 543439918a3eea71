# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit ARM with hardware floating point (Raspberry Pi OS 32-bit): long double is a
# plain double here.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VEKTOR_ZIEL arm-linux-gnueabihf)
set(VEKTOR_ARCHITEKTUR armhf)
set(VEKTOR_MULTIARCH arm-linux-gnueabihf)
set(VEKTOR_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-kreuz.cmake)

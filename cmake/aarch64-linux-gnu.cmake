# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit ARM: long double is IEEE binary128 here.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VEKTOR_ZIEL aarch64-linux-gnu)
set(VEKTOR_ARCHITEKTUR arm64)
set(VEKTOR_MULTIARCH aarch64-linux-gnu)
set(VEKTOR_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-kreuz.cmake)

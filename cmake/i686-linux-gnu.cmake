# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit x86: the x87 unit computes doubles too, with its own excess precision.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VEKTOR_ZIEL i686-linux-gnu)
set(VEKTOR_ARCHITEKTUR i386)
set(VEKTOR_MULTIARCH i386-linux-gnu)
set(VEKTOR_EMULATOR qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-kreuz.cmake)

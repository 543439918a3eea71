# SPDX-License-Identifier: GPL-3.0-or-later
# IBM Z: big-endian; long double is IEEE binary128 here.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(VEKTOR_ZIEL s390x-linux-gnu)
set(VEKTOR_ARCHITEKTUR s390x)
set(VEKTOR_MULTIARCH s390x-linux-gnu)
set(VEKTOR_EMULATOR qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-kreuz.cmake)

# SPDX-License-Identifier: GPL-3.0-or-later
# What the core's cross builds for Linux share. The toolchain file of each
# processor sets, before including this one:
#   VEKTOR_ZIEL          the cross compiler's prefix (Debian's g++-<prefix>)
#   VEKTOR_ARCHITEKTUR   the Debian architecture, whose sysroot
#                        scripts/sysroot.sh unpacks into build/sysroot/
#   VEKTOR_MULTIARCH     the library directory's name in that sysroot
#   VEKTOR_EMULATOR      the command that runs the target's programs here
# Everything is linked statically, so the emulator needs no library path of
# the target's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VEKTOR_ZIEL}-gcc)
set(CMAKE_CXX_COMPILER ${VEKTOR_ZIEL}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${VEKTOR_MULTIARCH})

get_filename_component(VEKTOR_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/sysroot/${VEKTOR_ARCHITEKTUR}"
    ABSOLUTE)
if(NOT EXISTS "${VEKTOR_SYSROOT}/VERSIONEN")
    message(FATAL_ERROR "No sysroot for ${VEKTOR_ARCHITEKTUR} in ${VEKTOR_SYSROOT}: "
        "run scripts/sysroot.sh ${VEKTOR_ARCHITEKTUR} first")
endif()
# Libraries, headers and packages from the sysroot alone; programs from here.
set(CMAKE_FIND_ROOT_PATH ${VEKTOR_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VEKTOR_EMULATOR})

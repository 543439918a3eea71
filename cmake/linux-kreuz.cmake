# SPDX-License-Identifier: GPL-3.0-or-later
# What the cross builds for Linux share. The toolchain file of each
# processor sets, before including this one:
#   VEKTOR_ZIEL            the cross compiler's prefix (Debian's g++-<prefix>)
#   VEKTOR_ARCHITEKTUR     the Debian architecture, whose sysroot
#                          scripts/sysroot.sh unpacks into build/sysroot/
#   VEKTOR_MULTIARCH       the library directory's name in that sysroot
#   VEKTOR_EMULATOR        the command that runs the target's programs here
#   VEKTOR_GANZES_PROGRAMM ON for the whole program, linked against the
#                          sysroot's shared libraries; otherwise the core
#                          alone, linked statically, so that the emulator
#                          needs no library path of the target's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VEKTOR_ZIEL}-gcc)
set(CMAKE_CXX_COMPILER ${VEKTOR_ZIEL}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${VEKTOR_MULTIARCH})

# The sysroot of the whole program lies in the cache; its real path is the
# one every build tree and package database names.
get_filename_component(VEKTOR_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/sysroot/${VEKTOR_ARCHITEKTUR}"
    REALPATH)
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

if(NOT VEKTOR_GANZES_PROGRAMM)
    set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VEKTOR_EMULATOR})
    return()
endif()

# The libraries' own dependencies are found where the target's loader
# finds them; this sysroot is not /usr-merged, so both folders.
set(VEKTOR_SYSROOT_BIBLIOTHEKEN
    ${VEKTOR_SYSROOT}/usr/lib/${VEKTOR_MULTIARCH} ${VEKTOR_SYSROOT}/lib/${VEKTOR_MULTIARCH})
string(REPLACE ";" ":" pfade "${VEKTOR_SYSROOT_BIBLIOTHEKEN}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${pfade}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${pfade}")
# The target's programs run here under qemu-user with the sysroot as their
# root: its loader, its libraries, its fonts and settings. Qt's plugins are
# named outright: qemu redirects what a program opens into the sysroot, but
# not Qt's check whether a plugin folder exists.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env
    QT_PLUGIN_PATH=${VEKTOR_SYSROOT}/usr/lib/${VEKTOR_MULTIARCH}/qt6/plugins
    ${VEKTOR_EMULATOR} -L ${VEKTOR_SYSROOT})

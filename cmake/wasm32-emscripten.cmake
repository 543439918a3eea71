# SPDX-License-Identifier: GPL-3.0-or-later
# Build for the browser: WebAssembly with Debian's emscripten, linked
# statically against GMP, MPFR, Qt and GoogleTest built from Debian's
# sources (scripts/web_abhaengigkeiten.sh), whose prefixes VEKTOR_WEB_PREFIXE
# lists (separated by ';'). The core's tests run under node; the program's
# page in a browser.
#
# emscripten's tools are Python scripts: Debian's Python runs them, whatever
# python3 comes first on PATH; node's global fetch cannot read a .wasm file
# by its path, so the tests run without it.
set(ENV{EMSDK_PYTHON} /usr/bin/python3)
set(ENV{NODE_PATH} /usr/share/nodejs)
set(VEKTOR_NODE /usr/bin/node)
# The same for every compile and link of the build; the linker's optimiser
# needs Debian's JavaScript modules (acorn).
set(CMAKE_C_COMPILER_LAUNCHER /usr/bin/env EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
set(CMAKE_CROSSCOMPILING_EMULATOR ${VEKTOR_NODE} --no-experimental-fetch)

# Kept in the cache, so that a build that configures itself again finds them
# without the variable.
if(NOT "$ENV{VEKTOR_WEB_PREFIXE}" STREQUAL "")
    set(VEKTOR_WEB_PREFIXE "$ENV{VEKTOR_WEB_PREFIXE}" CACHE INTERNAL "")
endif()
set(VEKTOR_QT_WASM "")
foreach(prefix IN LISTS VEKTOR_WEB_PREFIXE)
    if(EXISTS ${prefix}/lib/cmake/Qt6/qt.toolchain.cmake)
        set(VEKTOR_QT_WASM ${prefix})
    endif()
endforeach()
if(NOT VEKTOR_QT_WASM)
    message(FATAL_ERROR "No Qt for wasm in VEKTOR_WEB_PREFIXE ('${VEKTOR_WEB_PREFIXE}'): "
        "run scripts/web_abhaengigkeiten.sh and pass the last line it prints")
endif()
# Qt reads emscripten's version through an SDK's layout, which the script
# made beside the libraries.
get_filename_component(emsdk "${VEKTOR_QT_WASM}/../../emsdk" ABSOLUTE)
set(ENV{EMSDK} ${emsdk})
# Qt's toolchain file loads emscripten's after its own settings.
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include(${VEKTOR_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake)

list(APPEND CMAKE_FIND_ROOT_PATH ${VEKTOR_WEB_PREFIXE})
list(APPEND CMAKE_PREFIX_PATH ${VEKTOR_WEB_PREFIXE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The calculation reports its errors as C++ exceptions: they are caught.
# Qt, built without them, tells every program linked with it to catch none;
# the end of the link line, which CMake keeps for these libraries, says the
# last word.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# No code made from strings at run time: the page forbids it (its
# Content-Security-Policy allows compiling WebAssembly, nothing else).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-sDISABLE_EXCEPTION_CATCHING=0")

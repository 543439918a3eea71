# SPDX-License-Identifier: GPL-3.0-or-later
# What every Qt Test suite shares. On Linux each runs on Qt's offscreen
# platform: a 1280 x 1024 screen at 96 dpi without simulated frame margins
# (offscreen.json), or 1024 x 768 for what must fit a small screen. For
# Windows each runs under wine on the windows platform, the program's own
# there, on a virtual display of the same size: the offscreen platform's
# font database on Windows names the condensed face by its family alone,
# "DejaVu Sans", so the window would not find the font its captions are
# measured for.
set(VEKTOR_QT_TESTS ${CMAKE_CURRENT_LIST_DIR})

# The environment of a suite on the offscreen screen described by `datei`.
function(offscreen_umgebung variable datei)
    set(${variable}
        "QT_QPA_PLATFORM=offscreen:configfile=${VEKTOR_QT_TESTS}/${datei}"
        "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
        "LC_ALL=" "LC_NUMERIC=" "LANG=C.UTF-8" PARENT_SCOPE)
endfunction()

# A test program built for Windows, run under wine on a virtual display of
# that size.
#   wine_test(NAME BREITExHOEHE [NAME=VALUE ...] -- PROGRAM [ARGUMENTS])
function(wine_test name bildschirm)
    add_test(NAME ${name} COMMAND ${SYSTEM_PYTHON}
        ${PROJECT_SOURCE_DIR}/tests/treiber/wine_fenstertest.py ${CMAKE_BINARY_DIR}/wine-vorlage
        ${bildschirm} ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${VEKTOR_TREIBER}")
endfunction()

# One Qt Test program from `quelle`, linked with the libraries it tests, and
# its ctest entry.
#   fenster_test(NAME QUELLE [KLEIN] BIBLIOTHEKEN LIB...)
function(fenster_test name quelle)
    cmake_parse_arguments(PARSE_ARGV 2 arg "KLEIN" "" "BIBLIOTHEKEN")
    qt_add_executable(${name}_tests ${quelle} ${VEKTOR_QT_TESTS}/fenster_fixture.h)
    target_include_directories(${name}_tests PRIVATE ${VEKTOR_QT_TESTS})
    target_link_libraries(${name}_tests PRIVATE ${arg_BIBLIOTHEKEN} vektor_warnungen Qt6::Test)
    if(WIN32)
        if(arg_KLEIN)
            wine_test(${name} 1024x768 -- $<TARGET_FILE:${name}_tests>)
        else()
            wine_test(${name} 1280x1024 -- $<TARGET_FILE:${name}_tests>)
        endif()
    else()
        if(arg_KLEIN)
            offscreen_umgebung(umgebung offscreen1024.json)
        else()
            offscreen_umgebung(umgebung offscreen.json)
        endif()
        add_test(NAME ${name} COMMAND ${name}_tests)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${umgebung}" TIMEOUT 180)
    endif()
endfunction()

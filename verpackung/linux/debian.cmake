# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build tree (scripts/freigabe.sh runs it).
# The libraries it needs are found by dpkg-shlibdeps; only the font the
# window's captions are measured for is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vektorberechnungen)
set(CPACK_PACKAGE_VENDOR "Die Entwickler von Vektorberechnungen")
set(CPACK_PACKAGE_CONTACT "Die Entwickler von Vektorberechnungen <entwickler@vektorberechnungen.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vector geometry in 3-space, a German desktop calculator")
# CPack puts the summary above as the synopsis line and indents this text.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Vektorberechnungen computes the standard quantities of vector geometry in
3-space: the lengths of two vectors, their scalar product and angle, the
height and area of the parallelogram they span, the volume of the
parallelepiped of three vectors, and the sum, difference, cross product
and multiple of vectors.

Every number is computed with double-extended intermediates and shown with
15 significant digits and the decimal separator of the user's locale. The
program's texts are German.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")
# On a Wayland desktop Qt speaks to the compositor through this module; X11
# needs nothing more, so a minimal installation can leave it out.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A cross build's package is for its processor. dpkg-shlibdeps finds the
# libraries the program links in the sysroot, and their packages in the
# sysroot's package database (DPKG_ADMINDIR, see scripts/freigabe.sh).
if(CMAKE_CROSSCOMPILING)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VEKTOR_ARCHITEKTUR})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VEKTOR_SYSROOT_BIBLIOTHEKEN})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Tests and the benchmark are never installed; only the program and its data.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)

# SPDX-License-Identifier: GPL-3.0-or-later
# The driver's file must have the checked-in hash.
#   DATEI      what ziffern_lauf wrote
#   ERWARTET   the file holding the expected SHA-256
#   VERGLEICH  the same driver's file from another build, if there is one,
#              to show where the two differ
file(SHA256 "${DATEI}" ist)
file(READ "${ERWARTET}" soll)
string(STRIP "${soll}" soll)
if(ist STREQUAL soll)
    return()
endif()
set(unterschied "")
if(EXISTS "${VERGLEICH}" AND NOT VERGLEICH STREQUAL DATEI)
    execute_process(COMMAND diff "${VERGLEICH}" "${DATEI}" OUTPUT_VARIABLE unterschied)
    string(SUBSTRING "${unterschied}" 0 3000 unterschied)
    set(unterschied "\nFirst differences from ${VERGLEICH}:\n${unterschied}")
endif()
message(FATAL_ERROR "The digits differ: ${DATEI} has SHA-256 ${ist}, expected ${soll}"
    " (tests/kern/ziffern.sha256).${unterschied}")

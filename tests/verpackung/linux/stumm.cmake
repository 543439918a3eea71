# SPDX-License-Identifier: GPL-3.0-or-later
# Runs BEFEHL (a list) and fails unless it exits with 0 and prints nothing
# on either stream but a line matching ERLAUBT. With AUSGABE_VERWERFEN the
# standard output is the document itself and only standard error counts.
execute_process(COMMAND ${BEFEHL} RESULT_VARIABLE status
    OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)
if(AUSGABE_VERWERFEN)
    set(ausgabe "")
endif()
string(STRIP "${ausgabe}${fehler}" alles)
if(ERLAUBT)
    string(REGEX REPLACE "${ERLAUBT}[^\n]*" "" alles "${alles}")
    string(STRIP "${alles}" alles)
endif()
if(NOT status EQUAL 0 OR NOT alles STREQUAL "")
    message(FATAL_ERROR "${BEFEHL}\nexit status ${status}\n${ausgabe}${fehler}")
endif()

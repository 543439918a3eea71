# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that leave something to undo (mounts, a binfmt
# handler, folders): they add a command to `aufraeumen` for each, and the
# script's end runs them, the last first, each whatever became of the
# others.
aufraeumen=()
aufraeumen_ausfuehren() {
    local i
    for ((i = ${#aufraeumen[@]} - 1; i >= 0; i--)); do
        eval "${aufraeumen[i]}" || true
    done
}
trap aufraeumen_ausfuehren EXIT

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian 12 root of another processor that the release check
# installs its package into (scripts/fremdwurzel.sh), ahead of that check:
# the test command starts this at once, in the background, where the root
# is not in the cache yet, so that its making (minutes under emulation)
# lies beside the builds and not on the way of the check. As root; where
# the root cannot be made here, the check itself says why.
#
#   scripts/wurzel_vorbereiten.sh ARCHITECTURE
set -euo pipefail
cd "$(dirname "$0")/.."
architektur=$1
[ "$(id -u)" -eq 0 ] || exit 0

# What the end undoes, last first.
. scripts/aufraeumen.sh
. scripts/fremdwurzel.sh
emulator_holen "$architektur"
# The same lock as the release check's: it waits until the root is made.
exec 8>/run/lock/vektorberechnungen-binfmt
flock 8
binfmt_einrichten || exit 0
wurzel_tar "$architektur"

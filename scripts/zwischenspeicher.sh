# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that keep what is slow to make outside the clone.
# Sets VEKTOR_CACHE, unless the caller has: /var/cache/vektorberechnungen as
# root, /var/tmp/vektorberechnungen-<user> otherwise; neither moves with HOME.
if [ -z "${VEKTOR_CACHE:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        VEKTOR_CACHE=/var/cache/vektorberechnungen
    else
        VEKTOR_CACHE=/var/tmp/vektorberechnungen-$(id -un)
    fi
fi
export VEKTOR_CACHE

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts/freigabe.sh, as root, with its list `aufraeumen` of
# commands run at its end. Makes a Debian 12 root of another processor's
# architecture, in which apt and the installed programs run as on that
# processor: the kernel hands the root's programs to qemu-user (statically
# linked, from Debian's qemu-user-static, unpacked, never installed)
# through binfmt_misc.
#
#   emulator_holen ARCHITECTURE     the emulator, into the cache
#   binfmt_einrichten               its handler registered; returns 1, having
#                                   said why, where binfmt_misc cannot be used
#   wurzel_tar ARCHITECTURE         that root before the installation, in
#                                   the cache (needs the handler registered)
#   fremdwurzel ARCHITECTURE FOLDER FOLDER made that root, ready for chroot
#
# binfmt_misc is the whole machine's: what is mounted or registered there
# is removed again at the end, and what was there before is left as it
# was. The root is made once with mmdebstrap and kept as a tarball in the
# cache (scripts/zwischenspeicher.sh), made again after 30 days; the
# packages apt fetches into it are kept there too. Proc, sys, dev and the X
# server's sockets are mounted into it. Any other failure ends the script.
. scripts/zwischenspeicher.sh
fremd_cache=$VEKTOR_CACHE/wurzel

emulator_holen() {
    case $1 in
        arm64) qemu=aarch64 ;;
        *) echo "no emulator known for $1" >&2; exit 1 ;;
    esac
    mkdir -p "$fremd_cache"
    # Of the same version as the host's qemu-user.
    . scripts/apt_privat.sh
    apt_privat "$fremd_cache/apt" deb
    local version
    version=$(apt-cache policy qemu-user-static | awk '/Candidate:/ { print $2 }')
    emulator=$fremd_cache/qemu-user-static-${version//:/_}
    if [ ! -x "$emulator/usr/bin/qemu-$qemu-static" ]; then
        rm -rf "$emulator.unfertig"
        mkdir -p "$emulator.unfertig"
        (cd "$emulator.unfertig" && apt-get download -qq "qemu-user-static=$version" &&
            dpkg-deb -x qemu-user-static_*.deb . && rm qemu-user-static_*.deb)
        rm -rf "$emulator"
        mv "$emulator.unfertig" "$emulator"
    fi
    # The private configuration was for that download; apt in the root has its own.
    unset APT_CONFIG
}

binfmt_einrichten() {
    # binfmt_misc: mounted and writable, the handler registered.
    local binfmt=/proc/sys/fs/binfmt_misc
    if [ ! -e "$binfmt/register" ]; then
        if ! grep -qw binfmt_misc /proc/filesystems ||
            ! mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null; then
            echo "== skipped: this kernel offers no binfmt_misc to run $qemu programs" \
                "in a root of their own"
            return 1
        fi
        aufraeumen+=("umount $binfmt")
    fi
    if [ ! -w "$binfmt/register" ]; then
        echo "== skipped: $binfmt/register is not writable here (a container without" \
            "the right to register binary formats), so no $qemu root can run"
        return 1
    fi
    if [ ! -e "$binfmt/qemu-$qemu" ]; then
        # Debian's own entry, with the unpacked emulator as interpreter. The
        # F flag opens it now, so that it need not exist inside the root.
        local eintrag
        eintrag=$(sed "s|:/usr/libexec/qemu-binfmt/|:$emulator/usr/libexec/qemu-binfmt/|" \
            "$emulator/usr/lib/binfmt.d/qemu-$qemu.conf")
        printf '%s' "$eintrag" >"$binfmt/register" || exit 1
        aufraeumen+=("echo -1 >$binfmt/qemu-$qemu")
    elif ! grep -q '^flags: .*F' "$binfmt/qemu-$qemu"; then
        echo "== skipped: this machine's binfmt_misc entry qemu-$qemu has no F flag," \
            "so its emulator would have to lie inside the root"
        return 1
    fi
}

# The root before the installation, as a tarball in the cache: its path in
# `tar`, made where it is not there yet (or older than 30 days).
wurzel_tar() {
    local architektur=$1 cache=$fremd_cache
    local optionen="--arch=$architektur --variant=apt bookworm"
    tar=$cache/$architektur-$(printf '%s' "$optionen" | sha256sum | cut -c1-12).tar
    if [ -f "$tar" ] && [ -n "$(find "$tar" -mtime +30)" ]; then
        rm -f "$tar"
    fi
    if [ ! -f "$tar" ]; then
        echo "== a Debian 12 root for $architektur (once, into $tar)"
        local start=$SECONDS
        # shellcheck disable=SC2086
        mmdebstrap --quiet $optionen "$tar.unfertig.tar" \
            "deb http://deb.debian.org/debian bookworm main" \
            "deb http://deb.debian.org/debian bookworm-updates main" \
            "deb http://deb.debian.org/debian-security bookworm-security main"
        mv "$tar.unfertig.tar" "$tar"
        echo "== the root made in $((SECONDS - start)) s"
    fi
}

fremdwurzel() {
    local architektur=$1 ordner=$2 cache=$fremd_cache tar
    wurzel_tar "$architektur"
    # A run that was cut short may have left its mounts: never delete
    # through them.
    local eingehaengt
    for eingehaengt in $(awk -v o="$ordner/" 'index($2, o) == 1 { print $2 }' /proc/mounts |
        sort -r); do
        umount -l "$eingehaengt"
    done
    rm -rf --one-file-system "$ordner"
    mkdir -p "$ordner"
    tar -xf "$tar" -C "$ordner"
    aufraeumen+=("rm -rf --one-file-system $ordner")
    cp /etc/resolv.conf "$ordner/etc/resolv.conf"

    local ziel quelle art
    mkdir -p "$cache/$architektur-pakete" /tmp/.X11-unix
    for ziel in proc:/proc:proc sys:/sys:sysfs /dev:/dev:rbind /tmp/.X11-unix:/tmp/.X11-unix:bind \
        "$cache/$architektur-pakete:/var/cache/apt/archives:bind"; do
        IFS=: read -r quelle ziel art <<<"$ziel"
        mkdir -p "$ordner$ziel"
        case $art in
            bind | rbind) mount --"$art" "$quelle" "$ordner$ziel" ;;
            *) mount -t "$art" "$quelle" "$ordner$ziel" ;;
        esac
        aufraeumen+=("umount -l $ordner$ziel")
    done
}

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the packages in out/deb/ (scripts/package.sh): lintian, AppStream and
# desktop entry validation; then installs them with apt-get, starts each program
# from its installed menu entry on a virtual display and waits for its window,
# checks that Geburtstage seeded its list from the installed sample, that the
# "Autostart" commands name /usr/bin and that --import works, and removes the
# packages again with exactly what their install pulled in, leaving /usr and /etc
# as they were and every package that was there before, orphaned or not.
# Installs into the real system, so root only.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
packages=(geburtstage wecker)

if [[ -z "${QUENDRIX_PACKAGE_DESKTOP:-}" ]]; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "check-packages.sh: installs packages, so root only" >&2
        exit 1
    fi
    scripts/install-deps.sh lintian appstream libglib2.0-bin
    export QUENDRIX_PACKAGE_DESKTOP=1
    exec common/testing/on_private_desktop.sh --xembed -- "$0" "$@"
fi

debs=("$root"/out/deb/*.deb)
installed() { dpkg-query -W -f='${Status}\n' "${packages[@]}" 2>/dev/null | grep -q ' installed$'; }
if installed; then
    echo "check-packages.sh: ${packages[*]} already installed; remove them first" >&2
    exit 1
fi
scratch=$(mktemp -d)
# Package and state, one a line: "installed" (also while its triggers wait, as
# another install can leave them), or "config" for one removed with its
# configuration kept.
package_states() {
    dpkg-query -W -f='${binary:Package} ${db:Status-Abbrev}\n' |
        awk '$2 ~ /^.c/ { print $1, "config"; next } $2 !~ /^.n/ { print $1, "installed" }' | sort
}
package_states >"$scratch/packages-before"
# What the install added is removed, nothing else: a package whose configuration
# was there before goes back to that state, every other one is purged. apt's
# autoremove would also take packages that were orphaned before.
remove() {
    package_states >"$scratch/packages-installed"
    local purge=() keep_config=() package state
    while read -r package state; do
        [[ "$state" == installed ]] || continue
        if grep -qx "$package config" "$scratch/packages-before"; then
            keep_config+=("$package")
        else
            purge+=("$package")
        fi
    done < <(comm -13 "$scratch/packages-before" "$scratch/packages-installed")
    {
        if [[ ${#purge[@]} -gt 0 ]]; then apt-get purge -y -q "${purge[@]}"; fi
        if [[ ${#keep_config[@]} -gt 0 ]]; then apt-get remove -y -q "${keep_config[@]}"; fi
    } >"$scratch/purge.log" 2>&1 || {
        cat "$scratch/purge.log"
        return 1
    }
    echo "removed: ${purge[*]} ${keep_config[*]}"
}
finish() {
    if installed; then remove || true; fi
    rm -rf "$scratch"
}
trap finish EXIT
fail() {
    echo "check-packages.sh: $*" >&2
    exit 1
}

echo "== lintian"
lintian --fail-on error "${debs[@]}"
echo "== control fields"
field() { dpkg-deb -f "$root/out/deb/$1_"*.deb "$2"; }
[[ "$(field geburtstage Recommends)" == *ca-certificates* ]] ||
    fail "geburtstage does not recommend ca-certificates (https servers)"
[[ "$(field geburtstage Suggests)" == *"gnome-keyring | keepassxc"* ]] ||
    fail "geburtstage does not suggest a Secret Service provider (--remember)"
for package in "${packages[@]}"; do
    ! grep -q libasound <<<"$(field "$package" Depends)" ||
        fail "$package depends on libasound2, which it never loads"
done
echo "== AppStream and desktop entries"
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$scratch/tree"; done
appstreamcli validate --no-net "$scratch"/tree/usr/share/metainfo/*.xml
desktop-file-validate "$scratch"/tree/usr/share/applications/*.desktop

echo "== install"
listing() { find /usr /etc -xdev | sort; }
listing >"$scratch/before"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${debs[@]}" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"
    fail "apt-get install failed"
}
dpkg -L "${packages[@]}" | grep -v '^/\.$' | sort -u >"$scratch/installed"

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_RUNTIME_DIR=$scratch/runtime SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM XDG_DOCUMENTS_DIR
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Starts the program as a menu does, through its desktop entry, and waits for its
# window.
window="" pid=""
start_from_menu() {
    local id=$1 title=$2
    (cd "$HOME" && gio launch "/usr/share/applications/$id.desktop")
    await_window "$title" || fail "no window \"$title\" from $id.desktop"
    echo "$id.desktop: window \"$(xdotool getwindowname "$window")\""
    pid=$(xdotool getwindowpid "$window")
}
end_program() {
    kill "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "$pid did not end"
}
# The window that shows after a start, once it is visible.
await_window() {
    local title=$1
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)
        [[ -n "$window" ]] && return 0
        sleep 0.1
    done
    return 1
}
# The "Autostart" command, reached by the xdotool steps given, writes an entry that
# starts the program through its link in /usr/bin. Qt hands the keys to the menu
# the click or Alt key opened, in order, so no step waits for the menu to show. A
# window that went to the tray before the steps reached it is brought back by a
# second start from the menu, and the steps are taken again.
switch_autostart_on() {
    local entry=$XDG_CONFIG_HOME/autostart/$1.desktop program=$2 id=$3 title=$4
    shift 4
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
            xdotool windowfocus --sync "$window" || true
        xdotool "$@" || true
        for _ in $(seq 100); do
            [[ -f "$entry" ]] && break
            sleep 0.1
        done
        [[ -f "$entry" ]] && break
        (cd "$HOME" && gio launch "/usr/share/applications/$id.desktop")
        await_window "$title" || break
    done
    grep -q "^Exec=/usr/bin/$program\$" "$entry" 2>/dev/null ||
        fail "\"Autostart\" of $program did not write $entry for /usr/bin/$program"
    grep -q "^TryExec=/usr/bin/$program\$" "$entry" ||
        fail "$entry has no TryExec, so a login after a purge still tries /usr/bin/$program"
    echo "$entry: Exec=/usr/bin/$program"
}
echo "== start from the menu, switch autostart on"
start_from_menu example.quendrix.Geburtstage "Nicht vergessen|Geburtstage"
list=$HOME/Documents/Geburtstage/Geburtstage.ini
grep -aq '>/usr/lib/geburtstage/noten.jpg' "$list" ||
    fail "the first start did not seed $list from the installed sample"
# Servers are reached by the helper alone; the window never loads the network libraries.
! grep -q libQt6Network "/proc/$(xdotool getwindowpid "$window")/maps" ||
    fail "the Geburtstage window loaded libQt6Network"
switch_autostart_on Geburtstage Geburtstage example.quendrix.Geburtstage "Nicht vergessen|Geburtstage" \
    key --clearmodifiers alt+d Down Down Down Return
end_program
start_from_menu example.quendrix.Wecker "Pemos Wecker"
switch_autostart_on PemosWecker Wecker example.quendrix.Wecker "Pemos Wecker" \
    mousemove --window "$window" 140 60 click 3 key --clearmodifiers Down Down Return
end_program

echo "== commands in lower case"
for package in "${packages[@]}"; do
    "$package" --help | grep -q "^Aufruf: " || fail "\"$package --help\" prints no usage"
    [[ -e /usr/share/man/man1/$package.1.gz && -e /usr/share/man/de/man1/$package.1.gz ]] ||
        fail "no manual page for $package"
done
echo "== import"
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Erika Mustermann\r\nBDAY:1964-08-12\r\nEND:VCARD\r\n' \
    >"$scratch/kontakte.vcf"
Geburtstage --import "$scratch/kontakte.vcf"
grep -aq 'Erika Mustermann #1964' "$list" || fail "--import did not reach $list"
refused=$(Geburtstage --import http://192.0.2.1/kontakte/ 2>&1) &&
    fail "--import from a plain http server elsewhere was not refused"
grep -q 'https://' <<<"$refused" || fail "--import with a server address did not reach its helper: $refused"

echo "== remove"
remove
listing >"$scratch/after"
left=$(comm -13 "$scratch/before" "$scratch/installed" | while read -r path; do
    if [[ -e "$path" || -L "$path" ]]; then echo "$path"; fi
done)
[[ -z "$left" ]] || fail "left behind: $left"
diff "$scratch/before" "$scratch/after" || fail "/usr or /etc changed"
package_states >"$scratch/packages-after"
diff "$scratch/packages-before" "$scratch/packages-after" || fail "the packages are not as before"
echo "check-packages.sh: all checks passed"

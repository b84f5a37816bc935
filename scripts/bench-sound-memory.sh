#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Weighs both reminders around a sound: their memory before the sound, at its peak
# while it plays, right after it ended and a minute after that, beside a bare Qt
# window started with each and weighed before and a minute after. The clock is set
# (libfaketime) to shortly before midnight: Geburtstage plays the song of the next
# day's entry when the day changes, and Wecker rings at 00:00 with its default
# sound. SDL's dummy driver plays in real time, silently; a sound plays while the
# program has an SDL thread.
#
# Four figures from /proc/PID/smaps_rollup, in MB: the anonymous memory (what the
# process owns: only swap takes it away), the private dirty memory, PSS and RSS.
# The last two count pages of files the kernel drops by itself when it needs them.
#
#     scripts/bench-sound-memory.sh [BUILD_FOLDER]    (default: build-release, built here)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-release}

if [[ $# -eq 0 ]]; then
    scripts/install-deps.sh
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
ninja -C "$dir" Geburtstage Wecker bare-window >&2
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)

source scripts/bench-display.sh

# Anonymous, private dirty, PSS and RSS of a process, in MB.
weights() {
    awk '$1 == "Anonymous:" { a = $2 } $1 == "Private_Dirty:" { d = $2 } $1 == "Pss:" { p = $2 }
         $1 == "Rss:" { r = $2 }
         END { printf "%.1f %.1f %.1f %.1f\n", a / 1024, d / 1024, p / 1024, r / 1024 }' \
        "/proc/$1/smaps_rollup"
}
sounding() { grep -qs '^SDL' /proc/"$1"/task/*/comm; }
# Waits until the command succeeds, at most the given seconds.
wait_until() {
    local seconds=$1 deadline
    shift
    deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
not_sounding() { ! sounding "$1"; }

# The files the program finds in its home: a list with an entry for tomorrow, or
# an alarm table that rings at 00:00.
prepare() {
    local program=$1 home=$2 tomorrow
    tomorrow=$(date -d tomorrow +%d.%m.)
    case $program in
    Geburtstage)
        mkdir -p "$home/Documents/Geburtstage"
        printf '%s\r\n' Song1= Song2= DelKey1= DelKey2= 'Countdown=30.12.1899 00:00:00 ' \
            "$tomorrow Geburtstag Anna" >"$home/Documents/Geburtstage/Geburtstage.ini"
        ;;
    Wecker)
        mkdir -p "$home/Documents/Wecker"
        printf '%s\r\n' 'MDMDFSS Zeit: Meldung>Sound  h+0' '1111111 00:00 Messung>Kaffee.wav' \
            >"$home/Documents/Wecker/Weckzeit.ini"
        ;;
    esac
}

weigh() {
    local program=$1 place="$work/$1" pid bare
    local -a before peak ended later bare_before bare_later
    mkdir -p "$place/home" "$place/runtime"
    chmod 700 "$place/runtime"
    prepare "$program" "$place/home"
    (cd "$place" && HOME="$place/home" XDG_CONFIG_HOME="$place/home/.config" \
        XDG_DATA_HOME="$place/home/.local/share" XDG_RUNTIME_DIR="$place/runtime" \
        LD_PRELOAD="$faketime_library" FAKETIME="@$(date +%F) 23:59:40" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 exec "$root/$dir/bin/$program") &
    pid=$!
    XDG_RUNTIME_DIR="$place/runtime" "$root/$dir/bench/bare-window" &
    bare=$!
    sleep 12
    read -ra before <<<"$(weights "$pid")"
    read -ra bare_before <<<"$(weights "$bare")"
    if ! wait_until 40 sounding "$pid"; then
        echo "$program: no sound came" >&2
        kill "$pid" "$bare"
        return 1
    fi
    weights "$pid" >"$place/samples"
    while sounding "$pid"; do
        weights "$pid" >>"$place/samples"
        sleep 0.2
    done
    read -ra peak <<<"$(awk '{ for (i = 1; i <= NF; i++) if ($i > most[i]) most[i] = $i }
        END { print most[1], most[2], most[3], most[4] }' "$place/samples")"
    read -ra ended <<<"$(weights "$pid")"
    sleep 60
    read -ra later <<<"$(weights "$pid")"
    read -ra bare_later <<<"$(weights "$bare")"
    local names=(anonymous "private dirty" PSS RSS) i
    for i in 0 1 2 3; do
        printf '%-12s %-14s %7s %7s %7s %7s %7s %15s\n' "$program" "${names[i]}" "${before[i]}" \
            "${peak[i]}" "${ended[i]}" "${later[i]}" \
            "$(awk -v a="${later[i]}" -v b="${before[i]}" 'BEGIN { printf "%+.1f", a - b }')" \
            "${bare_before[i]} / ${bare_later[i]}"
    done
    kill "$pid" "$bare"
    wait "$pid" "$bare" 2>/dev/null || true
}

printf '%-12s %-14s %7s %7s %7s %7s %7s %15s\n' program "MB" before peak ended "+1 min" growth \
    "bare window"
weigh Geburtstage
weigh Wecker

#!/usr/bin/env bash
# Weighs both reminders around a sound: the resident memory of each before its
# sound, at its peak while the sound plays, right after the sound ended and a
# minute after that, beside a bare Qt window started with it. The clock is set
# (libfaketime) to shortly before midnight: Geburtstage plays the song of the next
# day's entry when the day changes, and Wecker rings at 00:00 with its default
# sound. SDL's dummy driver plays in real time, silently; a sound plays while the
# program has an SDL thread. Memory in MB.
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

rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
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
    local program=$1 place="$work/$1" pid bare before peak after later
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
    before=$(rss_mb "$pid")
    local bare_before
    bare_before=$(rss_mb "$bare")
    if ! wait_until 40 sounding "$pid"; then
        echo "$program: no sound came" >&2
        kill "$pid" "$bare"
        return 1
    fi
    peak=$before
    while sounding "$pid"; do
        peak=$(printf '%s\n%s\n' "$peak" "$(rss_mb "$pid")" | sort -n | tail -n 1)
        sleep 0.2
    done
    after=$(rss_mb "$pid")
    sleep 60
    later=$(rss_mb "$pid")
    printf '%-12s %8s %8s %8s %14s %8s %14s\n' "$program" "$before" "$peak" "$after" "$later" \
        "$(awk -v a="$later" -v b="$before" 'BEGIN { printf "%+.1f", a - b }')" \
        "$bare_before/$(rss_mb "$bare")"
    kill "$pid" "$bare"
    wait "$pid" "$bare" 2>/dev/null || true
}

printf '%-12s %8s %8s %8s %14s %8s %14s\n' program before peak ended "a minute after" growth \
    "bare window"
weigh Geburtstage
weigh Wecker

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the start of both reminders against a bare Qt window and a bare tray icon,
# interleaved in one run on a virtual display with a notification area (Xvfb +
# jwm), so a noisy machine weighs on all alike. One untimed start of each program
# warms the caches and leaves a home behind (the list seeded, the settings and
# default sounds written); every timed start gets a fresh copy of it. Prints per
# program the medians and their ratio to the bare window.
#
#     scripts/bench-start.sh [ROUNDS] [IDLE_SECONDS]     (defaults 7 and 30)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${1:-7}
idle=${2:-30}

scripts/install-deps.sh
dir=build-release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$dir" Geburtstage Wecker bare-window bare-tray start-watch >&2

source scripts/bench-display.sh

programs=(bare-window bare-tray Geburtstage Wecker)
command_of() {
    case $1 in
    bare-window | bare-tray) echo "$root/$dir/bench/$1" ;;
    *) echo "$root/$dir/bin/$1" ;;
    esac
}

# One start in the given folder with its home; the reminders start in a folder
# with the sample list, as scripts/run.sh starts them.
start_in() {
    local place=$1 program=$2 idle_seconds=$3
    (cd "$place" && HOME="$place/home" XDG_CONFIG_HOME="$place/home/.config" \
        XDG_DATA_HOME="$place/home/.local/share" XDG_RUNTIME_DIR="$place/runtime" \
        "$root/$dir/bench/start-watch" "$idle_seconds" "$(command_of "$program")")
}

for program in "${programs[@]}"; do
    template="$work/template-$program"
    mkdir -p "$template/home" "$template/runtime"
    chmod 700 "$template/runtime"
    cp -r resources/sample/. "$template/"
    start_in "$template" "$program" 0 >/dev/null
done

run_once() {
    local program=$1 idle_seconds=$2 place
    place=$(mktemp -d "$work/run.XXXXXX")
    cp -a "$work/template-$program/." "$place/"
    start_in "$place" "$program" "$idle_seconds"
    rm -rf "$place"
}
results="$work/results"
for round in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        echo "$program $(run_once "$program" "$idle")" >>"$results"
    done
    echo "round $round of $rounds done" >&2
done

python3 - "$results" "$idle" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    program, *pairs = line.split()
    values = dict(pair.split("=") for pair in pairs)
    rows.setdefault(program, []).append({k: float(v) for k, v in values.items()})
idle = float(sys.argv[2])
def median(program, key):
    values = [r[key] for r in rows[program] if r[key] >= 0]
    return statistics.median(values) if values else None
keys = [("map_ms", "first window ms"), ("panels_ms", "panels ms"), ("tray_ms", "tray ms"),
        ("rss_kb", "RSS MB"), ("dirty_kb", "private dirty MB"), ("switches", "switches/idle")]
print(f"{len(rows['bare-window'])} rounds, idle {idle:.0f} s; medians, ratio to the bare window")
print(f"{'program':<12}" + "".join(f"{label:>22}" for _, label in keys))
for program in rows:
    cells = []
    for key, _ in keys:
        value, bare = median(program, key), median("bare-window", key)
        if key == "tray_ms" and bare is None:
            bare = median("bare-tray", key)
        if value is None:
            cells.append(f"{'-':>22}")
            continue
        shown = value / 1024 if key.endswith("_kb") else value
        ratio = f" (x{value / bare:.2f})" if bare else ""
        cells.append(f"{shown:>13.1f}{ratio:>9}")
    print(f"{program:<12}" + "".join(cells))
PY

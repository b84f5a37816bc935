#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up the machine, builds the two reminders (Release, into build-release/; the
# tests stay with scripts/test.sh) and starts the birthday reminder in a folder that
# holds its sample list. Without a display it runs on a virtual one, saves a
# screenshot after the first display and prints the screenshot's path.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh --build
dir=build-release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$dir" -j "$(nproc)" Geburtstage Wecker

program="$root/out/run"
rm -rf "$program"
mkdir -p "$program"
cp "$dir/bin/Geburtstage" "$dir/bin/Wecker" "$program/"
cp -r resources/sample/. "$program/"
cd "$program"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec ./Geburtstage
fi

# Headless: a virtual display with a window manager that has a notification area,
# and a home of its own so the first run seeds the list from the sample.
export HOME="$program/home" XDG_CONFIG_HOME="$program/home/.config" XDG_DATA_HOME="$program/home/.local/share"
export XDG_RUNTIME_DIR="$program/runtime" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
display=:$((90 + RANDOM % 100))
# -noreset: the server would start afresh when the probe below leaves, under jwm.
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
jwm >/dev/null 2>&1 &
wm=$!
./Geburtstage &
app=$!
for _ in $(seq 100); do
    xdotool search --name "Nicht vergessen|Geburtstage" >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 2
shot="$program/screenshot.png"
import -window root "$shot"
echo "Screenshot: $shot"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a desktop of its own: a virtual X display and a private session
# bus, and, as asked, a StatusNotifierWatcher (a panel that shows tray icons over
# D-Bus), jwm (a notification area of the older XEmbed kind), with --dunst the
# notification server dunst, and with --accessibility an accessibility bus with its
# registry (at-spi2-core), which Qt programs then serve as they do for a screen
# reader. Nothing of the caller's desktop is reachable from inside.
#   on_private_desktop.sh [--watcher PROGRAM] [--xembed] [--dunst] [--accessibility] -- COMMAND ARGS...
set -euo pipefail

watcher=""
xembed=false
dunst=false
accessibility=false
while [[ $# -gt 0 ]]; do
    case "$1" in
    --watcher) watcher=$2; shift 2 ;;
    --xembed) xembed=true; shift ;;
    --dunst) dunst=true; shift ;;
    --accessibility) accessibility=true; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=wait_for.sh
source "$(dirname "$0")/wait_for.sh"

# A display number of our own: Xvfb takes the display's lock file or, when another
# server holds it, ends; the server counts as ours once the lock file names it and
# it answers. Numbers far above those people and scripts pick by hand. Without
# -noreset the server starts afresh whenever its last client leaves, and a window
# manager connecting just then finds no display.
owns_display() {
    [[ "$({ tr -d ' ' <"/tmp/.X$2-lock"; } 2>/dev/null)" == "$1" ]] &&
        xdpyinfo -display ":$2" >/dev/null 2>&1
}
start_x() {
    local xvfb number
    for _ in $(seq 20); do
        number=$((300 + RANDOM % 600))
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset 2>>"$scratch/xvfb.log" &
        xvfb=$!
        wait_for "owns_display $xvfb $number || ! kill -0 $xvfb 2>/dev/null" || true
        if kill -0 "$xvfb" 2>/dev/null && owns_display "$xvfb" "$number"; then
            pids+=("$xvfb")
            export DISPLAY=":$number"
            return 0
        fi
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    done
    echo "on_private_desktop.sh: no X display of our own" >&2
    return 1
}
start_x

dbus-daemon --config-file=/usr/share/dbus-1/session.conf --nofork \
    --address="unix:path=$scratch/bus" >/dev/null 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus"
wait_for '[[ -S "$scratch/bus" ]]'

if [[ -n "$watcher" ]]; then
    "$watcher" >"$scratch/watcher" &
    pids+=($!)
    wait_for 'grep -q ready "$scratch/watcher"'
fi
if $xembed; then
    jwm >"$scratch/jwm.log" 2>&1 &
    pids+=($!)
    wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window'
fi
# dunst names each notification's urgency in the text its history keeps, and hands
# the list of actions its context menu offers to a "menu" that writes it into the
# file QUENDRIX_DUNST_MENU names and picks none.
if $dunst; then
    export QUENDRIX_DUNST_MENU="$scratch/dunst-menu"
    printf '#!/bin/sh\ncat >"%s"\n' "$QUENDRIX_DUNST_MENU" >"$scratch/menu.sh"
    chmod +x "$scratch/menu.sh"
    cat >"$scratch/dunstrc" <<EOF
[global]
    dmenu = $scratch/menu.sh
[low]
    msg_urgency = low
    format = "low|%s|%b"
[normal]
    msg_urgency = normal
    format = "normal|%s|%b"
[critical]
    msg_urgency = critical
    format = "critical|%s|%b"
EOF
    dunst -config "$scratch/dunstrc" >"$scratch/dunst.log" 2>&1 &
    pids+=($!)
    # Until dunst owns the name, a notification would start another dunst by bus
    # activation, one without this configuration.
    wait_for 'dunstctl is-paused >/dev/null 2>&1'
fi
if $accessibility; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
    pids+=($!)
    wait_for 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1'
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

unset XDG_CURRENT_DESKTOP WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
status=0
"$@" || status=$?
if [[ $status -ne 0 ]]; then
    echo "on_private_desktop.sh: failed on $DISPLAY; its processes and windows:" >&2
    for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null && echo "  running: $(ps -o args= -p "$pid")" >&2
    done
    xwininfo -root -tree >&2 || true
    cat "$scratch"/*.log >&2 2>/dev/null || true
fi
exit $status

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a Wayland compositor of its own, weston with its headless
# backend, through Qt's Wayland platform or, with --xwayland, as an X client of the
# compositor's XWayland server. Meant inside on_private_desktop.sh, whose session
# bus (tray watcher, notification server) the command keeps.
#   on_weston.sh [--xwayland] -- COMMAND ARGS...
set -euo pipefail

xwayland=false
while [[ $# -gt 0 ]]; do
    case "$1" in
    --xwayland) xwayland=true; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done

scratch=$(mktemp -d)
weston_pid=""
cleanup() {
    if [[ -n "$weston_pid" ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=wait_for.sh
source "$(dirname "$0")/wait_for.sh"
# What weston said is the one clue when it did not come up.
wait_for_weston() {
    wait_for "$1" || {
        cat "$scratch/weston.log" >&2 || true
        return 1
    }
}

# The compositor's sockets and XWayland's lock live in a runtime folder of its own.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=wayland-quendrix
options=(--backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1024
         --height=768)
$xwayland && options+=(--xwayland)
weston "${options[@]}" >"$scratch/weston.log" 2>&1 &
weston_pid=$!
wait_for_weston '[[ -S "$XDG_RUNTIME_DIR/$socket" ]]'
# A full path, as the command may move its own runtime folder.
export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$socket"

if $xwayland; then
    # weston names the display it listens on for X clients in its log.
    wait_for_weston 'grep -q "xserver listening on display" "$scratch/weston.log"'
    DISPLAY=$(grep -o "xserver listening on display :[0-9]*" "$scratch/weston.log" | grep -o ":[0-9]*")
    export DISPLAY QT_QPA_PLATFORM=xcb
else
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
fi

status=0
"$@" || status=$?
if [[ $status -ne 0 ]]; then
    echo "on_weston.sh: failed with QT_QPA_PLATFORM=$QT_QPA_PLATFORM; weston said:" >&2
    cat "$scratch/weston.log" >&2
fi
exit $status

#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X display and a private session
# bus, and, as asked, a StatusNotifierWatcher (a panel that shows tray icons over
# D-Bus) or jwm (a notification area of the older XEmbed kind). Nothing of the
# caller's desktop is reachable from inside.
#   on_private_desktop.sh [--watcher PROGRAM] [--xembed] -- COMMAND ARGS...
set -euo pipefail

watcher=""
xembed=false
while [[ $# -gt 0 ]]; do
    case "$1" in
    --watcher) watcher=$2; shift 2 ;;
    --xembed) xembed=true; shift ;;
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

# Generous, as a loaded machine starts an X server slowly.
wait_for() {
    for _ in $(seq 600); do
        eval "$1" && return 0
        sleep 0.05
    done
    echo "on_private_desktop.sh: gave up waiting for: $1" >&2
    return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
wait_for '[[ -s "$scratch/display" ]]'
export DISPLAY=":$(head -n 1 "$scratch/display")"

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
    jwm >/dev/null 2>&1 &
    pids+=($!)
    wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window'
fi

unset XDG_CURRENT_DESKTOP WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
"$@"

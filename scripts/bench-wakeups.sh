#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How often both reminders wake while they sit hidden in the tray, beside a bare
# tray icon idling in the same minutes on the same virtual display (Xvfb + jwm),
# and how long after an alarm minute's start Wecker's ringing panel is painted.
# Wake-ups are the context switches of all of a program's threads; each ring is
# taken from a Wecker started for it and sent to the tray by its own hiding, and
# rings with a sound (the default Kaffee.wav), whose libraries load on each ring.
#
#     scripts/bench-wakeups.sh [IDLE_MINUTES] [RINGS]     (defaults 3 and 10)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
minutes=${1:-3}
rings=${2:-10}

scripts/install-deps.sh
dir=build-release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$dir" Geburtstage Wecker bare-tray >&2

source scripts/bench-display.sh
unset DBUS_SESSION_BUS_ADDRESS

python3 - "$root" "$root/$dir" "$work" "$minutes" "$rings" <<'PY'
import datetime, glob, os, select, shutil, signal, subprocess, sys, time

root, build, work = sys.argv[1:4]
minutes, rings = int(sys.argv[4]), int(sys.argv[5])
commands = {
    "bare-tray": build + "/bench/bare-tray",
    "Geburtstage": build + "/bin/Geburtstage",
    "Wecker": build + "/bin/Wecker",
}
titles = {"Geburtstage": "Nicht vergessen", "Wecker": "Pemos Wecker"}
never = ["MDMDFSS Zeit: Meldung>Sound  h+0", "0000000 00:00 Nie"]

def place_for(name, table):
    place = os.path.join(work, name)
    os.makedirs(place + "/home/Documents/Wecker", exist_ok=True)
    os.makedirs(place + "/runtime", mode=0o700, exist_ok=True)
    shutil.copytree(root + "/resources/sample", place, dirs_exist_ok=True)
    with open(place + "/home/Documents/Wecker/Weckzeit.ini", "w", newline="\r\n") as out:
        out.write("\n".join(table) + "\n")
    return place

def start(name, place, **extra):
    env = dict(os.environ, HOME=place + "/home", XDG_CONFIG_HOME=place + "/home/.config",
               XDG_DATA_HOME=place + "/home/.local/share", XDG_RUNTIME_DIR=place + "/runtime",
               **extra)
    return subprocess.Popen([commands[name]], cwd=place, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE if extra else subprocess.DEVNULL)

def visible_windows(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True)
    return found.stdout.split()

def switches(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            for line in open(status):
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total

def wait_until(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.5)
    return False

# Wake-ups while hidden.
running = {name: start(name, place_for("idle-" + name, never)) for name in commands}
for name, title in titles.items():
    if not wait_until(lambda: visible_windows(title), 60):
        sys.exit(f"{name} did not show its window")
# A key sends Geburtstage's window to the tray while its hiding is armed; Wecker
# hides itself five seconds after its start.
for window in visible_windows(titles["Geburtstage"]):
    subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "a"],
                   stderr=subprocess.DEVNULL)
for name, title in titles.items():
    if not wait_until(lambda: not visible_windows(title), 120):
        sys.exit(f"{name} did not go to the tray")
time.sleep(2)
before = {name: switches(p.pid) for name, p in running.items()}
time.sleep(minutes * 60)
after = {name: switches(p.pid) for name, p in running.items()}
for p in running.values():
    p.terminate()
    p.wait()
print(f"wake-ups a minute, hidden in the tray, over {minutes} min:")
for name in commands:
    print(f"  {name:12} {(after[name] - before[name]) / minutes:8.1f}")

# The ring: the time from an alarm minute's start to the painted ringing panel.
print("ring after the alarm minute's start (Wecker hidden in the tray before):")
latencies = []
for ring in range(rings):
    minute = (int(time.time()) // 60 + 1) * 60
    if minute - time.time() < 20:
        minute += 60
    hhmm = datetime.datetime.fromtimestamp(minute).strftime("%H:%M")
    place = place_for(f"ring-{ring}", never[:1] + [f"1111111 {hhmm} Klingeltest>Kaffee.wav"])
    wecker = start("Wecker", place, QUENDRIX_START_TRACE="1")
    hidden_before = wait_until(lambda: not visible_windows(titles["Wecker"]), 15)
    painted = None
    buffered = b""
    while painted is None and time.time() < minute + 30:
        ready, _, _ = select.select([wecker.stderr], [], [], 1)
        if not ready:
            continue
        chunk = os.read(wecker.stderr.fileno(), 4096)
        if not chunk:
            break
        buffered += chunk
        if b"quendrix-start ring" in buffered:
            painted = time.time()
    wecker.send_signal(signal.SIGTERM)
    wecker.wait()
    if painted is None:
        print(f"  {hhmm}  no ring")
        continue
    latencies.append((painted - minute) * 1000)
    print(f"  {hhmm}  {latencies[-1]:7.1f} ms{'' if hidden_before else '  (was not hidden)'}")
if latencies:
    print(f"  worst {max(latencies):.1f} ms of {len(latencies)}")
PY

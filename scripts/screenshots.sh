#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of every window of the four programs, as a user sees them, in
# out/screenshots/: the reminders in German, Setup and Uninstall in German and in
# English. The programs run on a virtual display with a window manager, each in a
# scratch home; Setup and Uninstall (run as root) install into a scratch system
# folder, never into the real one. Expects a build in build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [[ -z "${QUENDRIX_SCREENSHOT_DESKTOP:-}" ]]; then
    export QUENDRIX_SCREENSHOT_DESKTOP=1
    exec common/testing/on_private_desktop.sh --xembed -- "$0" "$@"
fi

bin=$root/build/bin
out=$root/out/screenshots
rm -rf "$out"
mkdir -p "$out"
scratch=$(mktemp -d)
apps=()
# The clock is set through libfaketime itself: the faketime command keeps a
# semaphore per process number that a killed run leaves behind, and a later run
# that gets the same number then fails to start.
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
# Runs the command with a clock that starts at the moment given and goes on.
at_time() {
    local moment=$1
    shift
    LD_PRELOAD="$faketime_library" FAKETIME="@$moment" exec "$@"
}
# A started program and what it runs.
end() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null || true); do kill "$child" 2>/dev/null || true; done
    kill "$1" 2>/dev/null || true
}
finish() {
    for pid in "${apps[@]}"; do end "$pid"; done
    rm -rf "$scratch"
}
trap finish EXIT

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_RUNTIME_DIR=$scratch/runtime SDL_AUDIODRIVER=dummy QUENDRIX_SYSTEM_ROOT=$scratch/system
unset QT_QPA_PLATFORM SUDO_UID SUDO_GID SUDO_USER PKEXEC_UID
mkdir -p "$HOME/Documents" "$HOME/Desktop" "$XDG_RUNTIME_DIR" "$QUENDRIX_SYSTEM_ROOT"
chmod 700 "$XDG_RUNTIME_DIR"

# The newest visible window whose title matches.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "screenshots.sh: no window \"$1\", the screen is in $out/failed.png" >&2
    import -window root "$out/failed.png"
    return 1
}
gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "screenshots.sh: window \"$1\" did not close" >&2
    return 1
}
# Escape, as a user would; the window manager's close where a window keeps Escape.
close() {
    focus "$2"
    key Escape
    for _ in $(seq 10); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    focus "$2"
    key alt+F4
    gone "$1"
}
# A window with its frame, or the whole screen for menus, which are windows of their own.
shot() {
    sleep 0.8
    if [[ "$2" == root ]]; then
        import -window root "$out/$1.png"
    else
        import -frame -window "$2" "$out/$1.png"
    fi
    echo "$out/$1.png"
}
focus() {
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        timeout 5 xdotool windowfocus --sync "$1"
}
key() { xdotool key --clearmodifiers "$@"; }
# Ends a program through its menu's "Beenden" (Alt+X), as a user would.
quit() {
    focus "$2"
    key alt+x
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "screenshots.sh: Alt+X did not end the program" >&2
    return 1
}
clickAt() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }

# Geburtstage on the day of an entry with a picture, from a folder with the sample list.
program=$scratch/geburtstage
mkdir -p "$program"
cp "$bin/Geburtstage" "$program/"
cp -r resources/sample/. "$program/"
(cd "$program" && at_time '2025-01-26 10:00:00' ./Geburtstage) &
apps+=($!)
main=$(window "Nicht vergessen")
focus "$main"
shot geburtstage-hauptfenster "$main"
key alt+d
shot geburtstage-menue-datei root
key Escape Escape
for dialog in "ctrl+e Eingabe eingabe" "ctrl+t Countdown countdown" "ctrl+o ^Edit$ editor" \
    "ctrl+d Checking checking" "F1 ^Hilfe$ hilfe"; do
    read -r keys title name <<<"$dialog"
    focus "$main"
    key "$keys"
    id=$(window "$title")
    shot "geburtstage-$name" "$id"
    if [[ $name == eingabe ]]; then
        clickAt "$id" 50 244
        # The title's umlaut is not found outside a UTF-8 locale.
        picker=$(window "ffnen$")
        shot geburtstage-bild-suchen "$picker"
        key Escape
        gone "ffnen$"
    fi
    close "$title" "$id"
done
focus "$main"
key alt+h Down Return
id=$(window "^Info")
shot geburtstage-info "$id"
close "^Info" "$id"
clickAt "$main" 400 380 3
shot geburtstage-kontextmenue root
key Escape
quit "${apps[0]}" "$main"

# Wecker a few seconds before an alarm, so it rings soon after the start.
mkdir -p "$HOME/Documents/Wecker"
printf 'MDMDFSS Zeit: Meldung>Sound  h+0\r\n1111111 09:00 Kaffee\r\n' >"$HOME/Documents/Wecker/Weckzeit.ini"
program=$scratch/wecker
mkdir -p "$program"
cp "$bin/Wecker" "$program/"
(cd "$program" && at_time '2024-12-02 08:59:57' ./Wecker) &
apps+=($!)
main=$(window "Pemos Wecker")
shot wecker-uhr "$main"
sleep 3
shot wecker-klingelt "$main"
focus "$main"
key Return
clickAt "$main" 140 60 3
shot wecker-menue root
key Escape
for dialog in "ctrl+o Weckzeiten weckzeiten" "F1 ^Hilfe$ hilfe"; do
    read -r keys title name <<<"$dialog"
    focus "$main"
    key "$keys"
    id=$(window "$title")
    shot "wecker-$name" "$id"
    close "$title" "$id"
done
clickAt "$main" 140 60 3
key Up Up Return
id=$(window "^Info")
shot wecker-info "$id"
close "^Info" "$id"
quit "${apps[1]}" "$main"

# Setup and Uninstall change the machine side, so they run only as root, on the
# scratch system folder.
if [[ $(id -u) -ne 0 ]]; then
    echo "screenshots.sh: Setup and Uninstall only as root" >&2
    exit 0
fi
package=$scratch/package
cp -r build/packages/Geburtstage "$package"
for language in "de_DE.UTF-8 de" "C en"; do
    read -r locale suffix <<<"$language"
    (cd "$package" && exec env LC_ALL="$locale" ./Setup) &
    setup=$(window "Geburtstage Setup")
    focus "$setup"
    shot "setup-$suffix" "$setup"
    clickAt "$setup" 200 68 3
    shot "setup-$suffix-feldmenue" root
    key Escape
    if [[ $suffix == de ]]; then
        clickAt "$setup" 277 124
        sleep 4
        shot setup-de-fertig "$setup"
    fi
    close "Geburtstage Setup" "$setup"
done
uninstall=$(find "$QUENDRIX_SYSTEM_ROOT/opt" -name Uninstall -type f | head -n 1)
for language in "de_DE.UTF-8 de" "C en"; do
    read -r locale suffix <<<"$language"
    env LC_ALL="$locale" "$uninstall" Geburtstage &
    id=$(window "^Uninstall$")
    shot "uninstall-$suffix" "$id"
    close "^Uninstall$" "$id"
done

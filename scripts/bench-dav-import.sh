#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times an import of a large address book from a local Radicale three ways, in one
# interleaved run: Geburtstage --import (process start to list written), vdirsyncer
# sync into a fresh folder (the tool people use), and one bare curl of the same
# addressbook-query REPORT (the floor: the server's own answer time), asked for as
# the import asks for it, compressed; and once more uncompressed, as the answer
# costs the server less then. Reports the median wall time and peak RSS of each and
# the ratios to the bare REPORT.
# Usage: scripts/bench-dav-import.sh [CARDS] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."

cards=${1:-10000}
rounds=${2:-5}
scripts/install-deps.sh vdirsyncer curl time >/dev/null
dir=build-release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$dir" Geburtstage geburtstage-dav >&2
program=$PWD/$dir/bin/Geburtstage

work=$(mktemp -d)
radicale_pid=
cleanup() {
    [[ -n "$radicale_pid" ]] && kill "$radicale_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The address book is written straight into Radicale's store: ten thousand PUTs
# would time the upload, not the import.
book=$work/store/collection-root/anna/kontakte
mkdir -p "$book"
echo '{"tag": "VADDRESSBOOK"}' >"$book/.Radicale.props"
for ((i = 0; i < cards; i++)); do
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:karte-%d\r\nN:Nachname%d;Vorname%d;;;\r\nFN:Vorname%d Nachname%d\r\nBDAY:19%02d-%02d-%02d\r\nTEL:+49 30 %07d\r\nEND:VCARD\r\n' \
        "$i" "$i" "$i" "$i" "$i" $((i % 100)) $((i % 12 + 1)) $((i % 28 + 1)) "$i" >"$book/karte-$i.vcf"
done

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
echo "anna:geheim" >"$work/users"
cat >"$work/radicale.conf" <<CONF
[server]
hosts = 127.0.0.1:$port
[auth]
type = htpasswd
htpasswd_filename = $work/users
htpasswd_encryption = plain
[storage]
filesystem_folder = $work/store
[logging]
level = warning
CONF
radicale --config "$work/radicale.conf" 2>"$work/radicale.log" &
radicale_pid=$!
url=http://127.0.0.1:$port/anna/kontakte/
for _ in $(seq 100); do
    curl -s -o /dev/null "http://127.0.0.1:$port/" && break
    kill -0 "$radicale_pid" || { cat "$work/radicale.log" >&2; exit 1; }
    python3 -c 'import select; select.select([], [], [], 0.1)'
done

query='<?xml version="1.0" encoding="utf-8"?>
<card:addressbook-query xmlns:d="DAV:" xmlns:card="urn:ietf:params:xml:ns:carddav"><d:prop><d:getetag/><card:address-data/></d:prop></card:addressbook-query>'
# The import's own request: the same body and headers, its answer compressed.
report() {
    curl -sf --compressed -o /dev/null -u anna:geheim -X REPORT -H 'Depth: 1' \
        -H 'Content-Type: application/xml; charset=utf-8' --data-binary "$query" "$url"
}
plain() {
    curl -sf -o /dev/null -u anna:geheim -X REPORT -H 'Depth: 1' \
        -H 'Content-Type: application/xml; charset=utf-8' --data-binary "$query" "$url"
}
# Radicale builds its item cache on the first read; every round finds it built.
report

import() {
    rm -rf "$work/home"
    mkdir -p "$work/home/Documents/Geburtstage"
    printf 'Song1=\r\nSong2=\r\nCountdown=30.12.1899 00:00:00 \r\n' \
        >"$work/home/Documents/Geburtstage/Geburtstage.ini"
    echo geheim | HOME=$work/home XDG_RUNTIME_DIR=$work "$program" --import "$url" --user anna >/dev/null
}

sync() {
    rm -rf "$work/vdir" "$work/status"
    mkdir -p "$work/vdir"
    cat >"$work/vdirsyncer.conf" <<CONF
[general]
status_path = "$work/status/"
[pair kontakte]
a = "server"
b = "folder"
collections = null
[storage server]
type = "carddav"
url = "$url"
username = "anna"
password = "geheim"
[storage folder]
type = "filesystem"
path = "$work/vdir/"
fileext = ".vcf"
CONF
    vdirsyncer -c "$work/vdirsyncer.conf" -v ERROR discover >/dev/null
    vdirsyncer -c "$work/vdirsyncer.conf" -v ERROR sync >/dev/null
}

# "SECONDS KILOBYTES" of one run of the named step.
export work program url query
export -f import sync report plain
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time.txt" bash -c "$1"
    cat "$work/time.txt"
}

declare -A seconds rss
for ((round = 1; round <= rounds; round++)); do
    for step in import sync report plain; do
        read -r s k < <(measure "$step")
        seconds[$step]+="$s "
        rss[$step]+="$k "
    done
done
grep -q "karte\|Vorname" "$work/home/Documents/Geburtstage/Geburtstage.ini" ||
    { echo "the import wrote no list" >&2; exit 1; }

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
floor=$(median <<<"${seconds[report]}")
uncompressed=$(median <<<"${seconds[plain]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? a / b : 0) }'; }
printf '%d cards, %d rounds, median of each\n' "$cards" "$rounds"
for step in report plain import sync; do
    s=$(median <<<"${seconds[$step]}")
    k=$(median <<<"${rss[$step]}")
    printf '%-7s %6.2f s  %6.1f × REPORT  %6.1f × plain  peak RSS %6.1f MB   (all: %s)\n' "$step" "$s" \
        "$(ratio "$s" "$floor")" "$(ratio "$s" "$uncompressed")" \
        "$(awk -v k="$k" 'BEGIN { print k / 1024 }')" "${seconds[$step]% }"
done

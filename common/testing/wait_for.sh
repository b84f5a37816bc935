# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that start a private desktop's servers. Waits until the
# shell condition given holds, generously, as a loaded machine starts a server
# slowly, and says what it gave up on.
wait_for() {
    for _ in $(seq 600); do
        eval "$1" && return 0
        sleep 0.05
    done
    echo "$(basename "$0"): gave up waiting for: $1" >&2
    return 1
}

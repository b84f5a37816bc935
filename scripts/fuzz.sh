#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ and runs each for the given seconds (default 60), two at a time,
# starting from its seed corpus in fuzz/corpus/. A crash, leak, timeout or memory
# overrun keeps its input in out/fuzz/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUENDRIX_FUZZ=ON "-DQUENDRIX_WERROR=${QUENDRIX_WERROR:-OFF}" >/dev/null
ninja -C build-fuzz -j 2 fuzz_targets >build-fuzz/ninja.log || {
    tail -n 40 build-fuzz/ninja.log
    exit 1
}

out=out/fuzz
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# One target: a working corpus grown from the seeds, its log, its findings.
run_target() {
    local name=$1 seconds=$2 out=$3
    local corpus=$out/corpus/$name
    mkdir -p "$corpus"
    ./build-fuzz/fuzz/fuzz_"$name" "$corpus" "fuzz/corpus/$name" \
        -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -malloc_limit_mb=512 \
        -artifact_prefix="$out/$name-" -print_final_stats=1 >"$out/$name.log" 2>&1
}
export -f run_target

targets=$(cd fuzz && ls -- *_fuzz.cpp | sed 's/_fuzz\.cpp$//')
status=0
printf '%s\n' $targets | xargs -P 2 -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$out" ||
    status=1

printf '%-16s %12s %8s %8s  %s\n' target executions cov ft result
for name in $targets; do
    log=$out/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    result=ok
    if grep -qE '^==[0-9]+==ERROR|^SUMMARY|fuzz check failed|deadly signal' "$log"; then
        result="FOUND: $(ls "$out"/"$name"-* 2>/dev/null | head -n 1)"
        status=1
    fi
    printf '%-16s %12s %8s %8s  %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $status

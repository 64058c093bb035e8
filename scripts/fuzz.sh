#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets of the core (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 5). Corpora grow in build-fuzz/corpus/<target> from run to
# run; a finding is saved as build-fuzz/findings/<target>-crash-* and makes the script fail.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
dir=build-fuzz # the fuzz preset's tree

scripts/build.sh fuzz

# One target for its time: its log, and its exit status in its .status file.
fuzz_target() { # TARGET
    local name corpus findings dictionary=() status=0
    name=$(basename "$1")
    corpus="$dir/corpus/$name"
    findings="$dir/findings"
    mkdir -p "$corpus" "$findings"
    [ -f "fuzz/$name.dict" ] && dictionary=(-dict="fuzz/$name.dict")
    "$1" "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus" >"$dir/$name.log" 2>&1 ||
        status=$?
    echo "$status" >"$dir/$name.status"
}

# The targets side by side, as many at a time as there are cores: each keeps a core of its own
# for its time, as one after another, and the fixed time passes once per batch, not per target.
targets=("$dir"/fuzz/*_fuzz)
cores=$(nproc)
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$cores" ]; then
        wait -n
        running=$((running - 1))
    fi
    fuzz_target "$target" &
    running=$((running + 1))
done
wait

failed=()
for target in "${targets[@]}"; do
    name=$(basename "$target")
    log="$dir/$name.log"
    findings="$dir/findings"
    status=$(cat "$dir/$name.status")
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "$name: ${executions:-?} executions in ${seconds} s, no finding"
    else
        echo "$name: FINDING after ${executions:-?} executions (exit $status); the report:"
        if ! grep -m 1 -A 1 '^\*\*\* property violated' "$log"; then
            grep -m 3 -E 'runtime error|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|^SUMMARY' "$log" || true
        fi
        ls -t "$findings/$name-"* 2>/dev/null | head -n 1 | sed 's/^/    input: /'
        failed+=("$name")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]} (full logs in $dir/<target>.log)" >&2
    exit 1
fi

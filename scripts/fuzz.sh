#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for the given number of seconds
# (default 60), at most four at once, starting from its seeds in tests/fuzz/corpus/<name>/.
# New inputs go to build/fuzz/corpus/<name>/, findings to build/fuzz/findings/. Prints the
# executions of each target; fails when any target found a crash or a broken property.
# The property list targets (property_list and the stores) take the dictionary in
# tests/fuzz/dictionaries/plist.dict, so that mutations keep to the elements and keys they read.
# Usage: scripts/fuzz.sh [seconds] [name...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: scripts/fuzz.sh [seconds] [name...]" >&2
    exit 2
fi
parallel=4
if ! command -v clang++ >/dev/null; then
    echo "clang is missing: apt-get install clang" >&2
    exit 1
fi
build=build/fuzz

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLUM_BUILD_TESTS=ON -DLUM_BUILD_BENCH=OFF -DLUM_SANITIZE=ON -DLUM_FUZZ=ON \
    "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$parallel" --target fuzz_targets

if [ $# -gt 0 ]; then
    names=("$@")
else
    names=()
    for seeds in tests/fuzz/corpus/*/; do
        names+=("$(basename "$seeds")")
    done
fi

mkdir -p "$build/corpus" "$build/findings" "$build/logs"
# The stores' targets write and rename files at every run: a memory-backed folder keeps them fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=$(mktemp -d -p /dev/shm)
else
    scratch=$(mktemp -d)
fi
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch" LC_ALL=C.UTF-8 LANG=C.UTF-8

run_one() {
    local name=$1
    local program="$build/tests/fuzz/fuzz_$name"
    local log="$build/logs/$name.log"
    if [ ! -x "$program" ]; then
        echo "no target for the seeds of $name" >"$log"
        return 1
    fi
    mkdir -p "$build/corpus/$name"
    local options=()
    case "$name" in
        property_list | *_store) options+=(-dict=tests/fuzz/dictionaries/plist.dict) ;;
    esac
    local rc=0
    "$program" "${options[@]+"${options[@]}"}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "tests/fuzz/corpus/$name" >"$log" 2>&1 || rc=$?
    echo "$rc" >"$build/logs/$name.status"
}

for name in "${names[@]}"; do
    rm -f "$build/logs/$name.status"
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        wait -n || true
    done
    run_one "$name" &
done
wait
status=0

printf '%-28s %14s  %s\n' target executions result
for name in "${names[@]}"; do
    log="$build/logs/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    result=clean
    if [ "$(cat "$build/logs/$name.status" 2>/dev/null || echo 1)" != 0 ]; then
        result="FINDING (see $log)"
        status=1
    fi
    printf '%-28s %14s  %s\n' "$name" "${runs:-?}" "$result"
done
exit "$status"

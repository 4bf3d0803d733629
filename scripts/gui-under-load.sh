#!/usr/bin/env bash
# Runs the GUI tests of a build several times while every core is kept busy by spinning
# processes of this script's own, so that a test that hangs on timing, focus or the order of
# events fails here and not only on a loaded machine.
# Usage: scripts/gui-under-load.sh [build folder (build/dev)] [runs (3)] [parallel tests (all cores)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
runs=${2:-3}
jobs=${3:-$(nproc)}
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests in $build: build it with -DLUM_BUILD_TESTS=ON" >&2; exit 2; }

scratch=$(mktemp -d)
hogs=()
finish() {
    for pid in "${hogs[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT
for _ in $(seq 1 "$(nproc)"); do
    bash -c 'while :; do :; done' &
    hogs+=($!)
done

mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8
for run in $(seq 1 "$runs"); do
    echo "GUI tests, run $run of $runs, with ${#hogs[@]} spinning processes on $(nproc) cores (load $(cut -d' ' -f1 /proc/loadavg))"
    ctest --test-dir "$build" -L gui --output-on-failure -j"$jobs"
done

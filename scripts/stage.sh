#!/usr/bin/env bash
# Stages a built tree into <prefix>/Lumivarro, the self-contained data folder.
# Usage: scripts/stage.sh <build folder> <prefix>
set -euo pipefail
build=${1:?build folder}
prefix=${2:?prefix}
cmake --install "$build" --prefix "$prefix" > /dev/null
echo "Staged into $prefix/Lumivarro"

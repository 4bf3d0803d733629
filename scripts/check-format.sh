#!/usr/bin/env bash
# Checks that every C++ source and header under Source/, tests/ and bench/ follows the committed
# .clang-format. With --fix, rewrites the files that do not instead.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
case "${1:-}" in
    "") ;;
    --fix) fix=true ;;
    *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

command -v clang-format > /dev/null || { echo "clang-format is missing: run scripts/install-deps.sh" >&2; exit 1; }

mapfile -d '' files < <(find Source tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#files[@]} -eq 0 ]; then
    echo "no sources found under Source, tests and bench" >&2
    exit 1
fi

if $fix; then
    clang-format -i --style=file "${files[@]}"
    exit 0
fi

# A share of the files per core: the check is the first step of ./test, so it is not left to one.
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror --style=file; then
    echo "Some sources do not follow .clang-format; scripts/check-format.sh --fix rewrites them." >&2
    exit 1
fi

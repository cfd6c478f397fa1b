#!/usr/bin/env bash
# Fails when a tracked C++ file is not as clang-format-14 writes it with the
# tree's .clang-format. Debian 12's clang-format 14 is the one that counts:
# another version formats some lines differently.
#
# Usage: scripts/check-format.sh              (every tracked .cpp and .h)
#        scripts/check-format.sh --fix        (formats them in place)
#        scripts/check-format.sh --self-test  (a planted unformatted line must fail)
set -euo pipefail
cd "$(dirname "$0")/.."
format=${VELT_CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null; then
  echo "check-format: $format is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
mode=(--dry-run --Werror)
if [ "${1:-}" = --self-test ]; then
  # As the check reads a file: an unformatted line fails, the same line formatted passes.
  if printf 'int  planted( ){return 0 ;}\n' | "$format" --style=file --assume-filename=src/Planted.cpp "${mode[@]}" 2>/dev/null; then
    echo "check-format: a planted unformatted line passed" >&2
    exit 1
  fi
  printf 'int planted() { return 0; }\n' | "$format" --style=file --assume-filename=src/Planted.cpp "${mode[@]}"
  exit
fi
[ "${1:-}" = --fix ] && mode=(-i)
jobs=${VELT_JOBS:-$(nproc)}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$jobs" -n 50 "$format" --style=file "${mode[@]}" 2>"$report"; then
  grep -E ':[0-9]+:[0-9]+: (error|warning):' "$report" | sed -E 's/:[0-9]+:[0-9]+: .*//' | sort -u |
    sed 's/^/unformatted: /' >&2
  echo "check-format: run scripts/check-format.sh --fix" >&2
  exit 1
fi

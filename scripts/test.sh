#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, each test case in a process of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-main-thread.sh
jobs=${VELT_JOBS:-$(nproc)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELT_SANITIZE=ON -DVELT_WERROR=ON
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test -j "$jobs" --output-on-failure --no-tests=error
# Each test program also passes run whole, in shuffled order, three times over:
# every process-wide object a case touches is put back after it.
for program in build/test/bin/test_*; do
  log="build/test/$(basename "$program").whole.log"
  if ! "$program" --gtest_shuffle --gtest_repeat=3 >"$log" 2>&1; then
    grep -E "^\[  FAILED  \]|Failure|ERROR|Sanitizer" "$log" | head -40
    echo "$(basename "$program") failed run whole and shuffled (seed in $log)"
    exit 1
  fi
done

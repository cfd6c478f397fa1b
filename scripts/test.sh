#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, each test case in a process of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-main-thread.sh
jobs=${VELT_JOBS:-$(nproc)}
started=$SECONDS
phase_started=$SECONDS
phase_done() {
  echo "== $1: $((SECONDS - phase_started)) s (total $((SECONDS - started)) s)"
  phase_started=$SECONDS
}

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELT_SANITIZE=ON -DVELT_WERROR=ON
cmake --build build/test -j "$jobs"
phase_done build

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test -j "$jobs" --output-on-failure --no-tests=error
phase_done ctest

# Each test program also passes run whole, in shuffled order, three times over:
# every process-wide object a case touches is put back after it. The programs
# run side by side, one per core.
run_whole() {
  local program=$1
  local log="build/test/$(basename "$program").whole.log"
  if ! "$program" --gtest_shuffle --gtest_repeat=3 >"$log" 2>&1; then
    {
      grep -E "^\[  FAILED  \]|Failure|ERROR|Sanitizer" "$log" | head -40
      grep -m1 -E "Randomizing tests' orders with a seed of" "$log" || true
      echo "$(basename "$program") failed run whole and shuffled (log in $log)"
    } >&2
    return 1
  fi
}
export -f run_whole
# Longest first: the velt-host scripts wait on processes of their own, then by
# number of cases.
programs=$(for program in build/test/bin/test_*; do
  weight=$("$program" --gtest_list_tests | grep -c '^  ' || true)
  case $program in *test_tools_*) weight=$((weight * 100)) ;; esac
  echo "$weight $program"
done | sort -rn | cut -d' ' -f2)
if ! printf '%s\n' $programs | xargs -n 1 -P "$jobs" bash -c 'run_whole "$0"'; then
  exit 1
fi
phase_done "whole and shuffled"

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
# CPU seconds (user + system) of the commands this script has waited for: on
# a shared machine they compare better than the wall time. times must run in
# this shell, not in a command substitution.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
read_cpu() {
  times >"$times_file"
  cpu=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file")
}
read_cpu
phase_cpu=$cpu
phase_done() {
  read_cpu
  echo "== $1: $((SECONDS - phase_started)) s, $((cpu - phase_cpu)) CPU-s (total $((SECONDS - started)) s)"
  phase_started=$SECONDS phase_cpu=$cpu
}

# clang++ compiles the sanitizer build in about half the CPU time and memory
# of g++ 12. VELT_CXX=g++ builds with GCC instead (the tree builds without
# warnings with both); a change of compiler starts the build folder afresh.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELT_SANITIZE=ON -DVELT_WERROR=ON \
  -DCMAKE_CXX_COMPILER="${VELT_CXX:-clang++}"
cmake --build build/test -j "$jobs"
phase_done build

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test -j "$jobs" --output-on-failure --no-tests=error
phase_done ctest

# Each test program also passes run whole, in shuffled order, three times over:
# every process-wide object a case touches is put back after it. The programs
# run side by side, one per core. A shard (gtest's own) runs its share of a
# program's cases whole and shuffled the same way.
run_whole() {
  local program=$1 shard=$2 shards=$3
  local log="build/test/$(basename "$program").whole.$shard.log"
  if ! GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
       "$program" --gtest_shuffle --gtest_repeat=3 >"$log" 2>&1; then
    {
      grep -E "^\[  FAILED  \]|Failure|ERROR|Sanitizer" "$log" | head -40
      grep -m1 -E "Randomizing tests' orders with a seed of" "$log" || true
      echo "$(basename "$program") shard $shard of $shards failed run whole and shuffled (log in $log;" \
           "again with GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard and --gtest_random_seed)"
    } >&2
    return 1
  fi
}
export -f run_whole
# Longest first: the velt-host script programs, whose cases wait on processes
# of their own, split into one shard per core; then the rest, one run each, by
# number of cases.
runs=$(for program in build/test/bin/test_*; do
  cases=$("$program" --gtest_list_tests | grep -c '^  ' || true)
  case $program in
    *test_tools_*)
      shards=$((cases < jobs ? cases : jobs))
      for ((shard = 0; shard < shards; shard++)); do
        echo "$((cases * 100 / shards)) $program $shard $shards"
      done ;;
    *) echo "$cases $program 0 1" ;;
  esac
done | sort -rn | cut -d' ' -f2-)
if ! printf '%s\n' "$runs" | xargs -L 1 -P "$jobs" bash -c 'run_whole "$0" "$1" "$2"'; then
  exit 1
fi
phase_done "whole and shuffled"

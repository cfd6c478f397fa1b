#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, each test case in a process of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-main-thread.sh
scripts/check-layers.sh
scripts/check-backends.sh
scripts/check-format.sh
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
scripts/configure.sh test -DCMAKE_CXX_COMPILER="${VELT_CXX:-clang++}"
cmake --build --preset test -j "$jobs"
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
# Longest first. A program's length is taken from what ctest just spent on its
# cases (its list and cost file, so no program is started to list them), less
# the start-up each of its cases paid (its quickest case's time), since a whole
# run starts once. The velt-host script programs, whose cases wait on
# processes of their own, split into one shard per core; the rest run whole.
weights=$(ctest --test-dir build/test -N -V 2>/dev/null | awk -v costs=build/test/Testing/Temporary/CTestCostData.txt '
  BEGIN {
    while ((getline line < costs) > 0) {
      if (line ~ /^---/) break
      k = split(line, f, " "); name = line; sub(/ [^ ]+ [^ ]+$/, "", name); cost[name] = f[k]
    }
  }
  /: Test command: / { program = $4; sub(/.*\//, "", program) }
  /^ +Test +#[0-9]+: / {
    name = $0; sub(/^ +Test +#[0-9]+: /, "", name); c = cost[name]
    total[program] += c; cases[program]++
    if (c > 0 && (!(program in quickest) || c < quickest[program])) quickest[program] = c
  }
  END { for (p in cases) printf "%s %d %d\n", p, (total[p] - cases[p] * quickest[p]) * 1000, cases[p] }')
runs=$(for program in build/test/bin/test_*; do
  # A program ctest does not list (left by a test folder since renamed) is not run.
  read -r ms cases < <(awk -v p="$(basename "$program")" '$1 == p { print $2, $3 }' <<<"$weights") || continue
  case $program in
    *test_tools_*)
      shards=$((cases < jobs ? cases : jobs))
      for ((shard = 0; shard < shards; shard++)); do
        echo "$((ms / shards)) $program $shard $shards"
      done ;;
    *) echo "$ms $program 0 1" ;;
  esac
done | sort -rn | cut -d' ' -f2-)
if ! printf '%s\n' "$runs" | xargs -L 1 -P "$jobs" bash -c 'run_whole "$0" "$1" "$2"'; then
  exit 1
fi
phase_done "whole and shuffled"

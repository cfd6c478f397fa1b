#!/usr/bin/env bash
# Builds Release, runs every benchmark and prints the ratios the performance
# notes track, each against its goal. Ratios, not times, are what compare
# across machines and loads.
#
#   scripts/bench.sh                 every benchmark program
#   scripts/bench.sh Window|Bus      only the programs whose name matches
#
# VELT_BENCH_DIR (build/release), VELT_BENCH_REPETITIONS (5), VELT_JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${VELT_BENCH_DIR:-build/release}
repetitions=${VELT_BENCH_REPETITIONS:-5}
jobs=${VELT_JOBS:-$(nproc)}
only=${1:-.}

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELT_SANITIZE=OFF "${launcher[@]}" >/dev/null
programs=$(basename -s .cpp bench/*_bench.cpp | grep -E -- "$only" || true)
if [ -z "$programs" ]; then
  echo "no benchmark program matches '$only'" >&2
  exit 1
fi
# shellcheck disable=SC2086
cmake --build "$dir" -j "$jobs" --target $programs

out="$dir/bench"
mkdir -p "$out"
rm -f "$out"/*.json
for program in $programs; do
  echo "== $program"
  "$dir/bin/$program" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$program.json" --benchmark_out_format=json
done

echo
echo "commit $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ' (with local changes)'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), medians of $repetitions"
python3 - "$out" <<'EOF'
import glob, json, os, sys

medians = {}
for path in glob.glob(os.path.join(sys.argv[1], "*.json")):
    with open(path) as f:
        for entry in json.load(f)["benchmarks"]:
            if entry.get("aggregate_name") == "median":
                medians[entry["run_name"]] = entry

def time(name):
    entry = medians.get(name)
    if entry is None:
        return None
    # Benchmarks timed in real time report it; the others CPU time.
    return entry["real_time"] if "/real_time" in name else entry["cpu_time"]

def counter(name, key):
    entry = medians.get(name)
    return None if entry is None else entry.get(key)

def ratio(a, b):
    ta, tb = time(a), time(b)
    return None if ta is None or not tb else ta / tb

def share(whole, part):
    # A part of a benchmark against the rest of it, both from one program's run.
    tw, tp = time(whole), time(part)
    return None if tw is None or tp is None or tw <= tp else tp / (tw - tp)

# (what, value, goal as text, check)
rows = [
    ("tab switch / first show", ratio("BM_SwitchTabs", "BM_FirstShow"), "<= 0.1", lambda v: v <= 0.1),
    ("open and close / first show", ratio("BM_OpenCloseCycle", "BM_FirstShow"), "<= 1.2", lambda v: v <= 1.2),
    ("search start / first show", ratio("BM_SearchStartLoadsEveryPanel", "BM_FirstShow"), "<= 1.5", lambda v: v <= 1.5),
    ("shortcuts appear / first show", ratio("BM_ShortcutsPageAppear", "BM_FirstShow"), "<= 7", lambda v: v <= 7),
    ("objects left per 1,000 cycles", counter("BM_OpenCloseCycle", "objectsLeftPer1000"), "0", lambda v: v == 0),
    ("size read / plain header", ratio("BM_SourceHeader", "BM_PlainHeader"), "<= 2", lambda v: v <= 2),
    ("size check to 1080p / plain half decode", ratio("BM_SizeCheckToFullHD", "BM_PlainDecode/2"), "<= 1.3", lambda v: v <= 1.3),
    ("full decode / plain full decode", ratio("BM_FullDecode", "BM_PlainDecode/1"), "<= 1.2", lambda v: v <= 1.2),
    ("tile thumbnail / plain eighth decode", ratio("BM_TileThumbnail", "BM_PlainDecode/8"), "~1.02", lambda v: v <= 1.1),
    ("bus round trip / raw ping-pong", counter("BM_BusRoundTripBesideRawPingPong/real_time", "ratio"), "<= 1.3", lambda v: v <= 1.3),
    ("effects list reload / its sections' reload", share("BM_EffectsPageReload/0", "BM_EffectsPageListReload"), "<= 0.25 (a small fraction)", lambda v: v <= 0.25),
    ("effects tab choice, us", time("BM_EffectsPageScrollTabChoice"), "<= 50 (well under 100)", lambda v: v <= 50),
    ("sessions load, main thread, ms", counter("BM_SessionsLoad", "main_ms"), "<= 8 (well under 16)", lambda v: v <= 8),
    ("component install / curl and unzip", ratio("BM_ModuleInstall/iterations:10/real_time", "BM_CurlAndUnzip/iterations:10/real_time"), "<= 1.1", lambda v: v <= 1.1),
]
missed = 0
print(f"{'ratio':42} {'now':>8}  goal")
for what, value, goal, check in rows:
    if value is None:
        print(f"{what:42} {'-':>8}  {goal}  (not run)")
        continue
    ok = check(value)
    missed += not ok
    print(f"{what:42} {value:8.3f}  {goal}  {'ok' if ok else 'MISSED'}")
sys.exit(1 if missed else 0)
EOF

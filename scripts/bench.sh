#!/usr/bin/env bash
# Builds Release, runs every benchmark and prints the ratios the performance
# notes track, each against its goal; each growing list's cost per item at
# every size, the largest against the smallest; and each user action's
# main-thread time against a 16.7 ms frame. Ratios, not times, are what
# compare across machines and loads.
#
#   scripts/bench.sh                 every benchmark program
#   scripts/bench.sh Window|Bus      only the programs whose name matches
#
# VELT_BENCH_DIR (build/bench), VELT_BENCH_REPETITIONS (5), VELT_JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

dir=${VELT_BENCH_DIR:-build/bench}
repetitions=${VELT_BENCH_REPETITIONS:-5}
jobs=${VELT_JOBS:-$(nproc)}
only=${1:-.}

scripts/configure.sh bench -B "$dir" >/dev/null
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

# Seconds per unit of a benchmark's figures.
UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

def time(name):
    entry = medians.get(name)
    if entry is None:
        return None
    # Benchmarks timed in real time report it; the others CPU time.
    return entry["real_time"] if "/real_time" in name else entry["cpu_time"]

def milliseconds(name):
    entry = medians.get(name)
    return None if entry is None else time(name) * UNIT[entry["time_unit"]] * 1e3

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
    ("sessions load, main thread, ms", counter("BM_SessionsLoad/1000", "main_ms"), "<= 8 (well under 16)", lambda v: v <= 8),
    ("component install / curl and unzip", ratio("BM_ModuleInstall/iterations:10/real_time", "BM_CurlAndUnzip/iterations:10/real_time"), "<= 1.1", lambda v: v <= 1.1),
]
missed = 0

def report(title, rows):
    global missed
    print(f"{title:50} {'now':>8}  goal")
    for what, value, goal, check in rows:
        if value is None:
            print(f"{what:50} {'-':>8}  {goal}  (not run)")
            continue
        ok = check(value)
        missed += not ok
        print(f"{what:50} {value:8.3f}  {goal}  {'ok' if ok else 'MISSED'}")

report("ratio", rows)

# Each list that outside input can grow, at every size measured: the cost of
# one item (one scroll for the scroll) at the largest size, beside the
# smallest's. Flat: the largest's at most 1.5 times the smallest's.
def mainMs(name):
    return counter(name, "main_ms")

def bytesPerRow(name):
    return counter(name, "rss_bytes_per_row")

# (what, benchmark, sizes, figure of one run, per item or per action)
lists = [
    ("sessions load, main thread, us a row", "BM_SessionsLoad", [1000, 10000, 100000], mainMs, True),
    ("sessions load, resident bytes a row", "BM_SessionsLoad", [1000, 10000, 100000], bytesPerRow, False),
    ("sessions scroll by a page, us", "BM_SessionsScroll", [1000, 10000, 100000], milliseconds, False),
    ("backgrounds list, us a record", "BM_BackgroundList", [500, 5000], milliseconds, True),
    ("backgrounds reload, us a record", "BM_BackgroundsReload", [500, 5000], milliseconds, True),
    ("outfit step reload, us a garment", "BM_OutfitStepReload", [100, 1000], milliseconds, True),
    ("avatar grid fill, us a record", "BM_AvatarGridFill", [64, 640, 6400], milliseconds, True),
    ("avatar grid refill, us a record", "BM_AvatarGridRefill", [64, 640, 6400], milliseconds, True),
    ("search keystroke, us a catalogue item", "BM_SearchKeystroke", [3000, 30000], milliseconds, True),
]
print()
print(f"{'list series: each size, then largest / smallest':50} {'':46} {'now':>7}  goal")
for what, bench, sizes, figure, perItem in lists:
    costs = {}
    for n in sizes:
        v = figure(f"{bench}/{n}")
        if v is not None:
            # Times in ms become us; bytes stay as they are.
            costs[n] = v * (1e3 if figure is not bytesPerRow else 1.0) / (n if perItem else 1)
    series = "  ".join(f"{n:,}: {costs[n]:.3g}" if n in costs else f"{n:,}: -" for n in sizes)
    largest, smallest = sizes[-1], sizes[0]
    if largest not in costs or smallest not in costs or costs[smallest] <= 0:
        print(f"{what:50} {series:46} {'-':>7}  <= 1.5  (not run)")
        continue
    value = costs[largest] / costs[smallest]
    ok = value <= 1.5
    missed += not ok
    print(f"{what:50} {series:46} {value:7.3f}  <= 1.5  {'ok' if ok else 'MISSED'}")

# Every user action the benchmarks time on the main thread, against a frame.
FRAME_MS = 1000 / 60
actions = [
    ("first show of the window", "BM_FirstShow"),
    ("show the open window again", "BM_ReShowOpenWindow"),
    ("open and close the window", "BM_OpenCloseCycle"),
    ("tab switch", "BM_SwitchTabs"),
    ("search start (every panel loads)", "BM_SearchStartLoadsEveryPanel"),
    ("search keystroke, 3,000 items", "BM_SearchKeystroke/3000"),
    ("search keystroke, 30,000 items", "BM_SearchKeystroke/30000"),
    ("Keyboard Shortcuts page appears", "BM_ShortcutsPageAppear"),
    ("effects page reload, meeting", "BM_EffectsPageReload/0"),
    ("effects page reload, main process", "BM_EffectsPageReload/1"),
    ("effects list scroll: tab choice", "BM_EffectsPageScrollTabChoice"),
    ("effects list scroll: one movement", "BM_EffectsPageScrollMovement"),
    ("effects search entries collected", "BM_EffectsPageCollectSearchables"),
    ("effects search pick, meeting", "BM_EffectsPageSearchHitLookup/0"),
    ("effects search pick, main process", "BM_EffectsPageSearchHitLookup/1"),
    ("backgrounds reload, 500", "BM_BackgroundsReload/500"),
    ("profile menu opens and closes", "BM_ProfileMenuOpen"),
    ("My Account page relayout", "BM_AccountPageRelayout"),
    ("sessions load, 1,000", ("BM_SessionsLoad/1000", "main_ms")),
    ("sessions load, 100,000 (hostile server)", ("BM_SessionsLoad/100000", "main_ms")),
    ("sessions scroll by a page, 100,000", "BM_SessionsScroll/100000"),
    ("encryption outline load, 1,000 rows", "BM_OutlineLoad"),
    ("encryption outline group toggle", "BM_OutlineToggleGroup"),
    ("avatar grid fill, 64", "BM_AvatarGridFill/64"),
    ("avatar grid refill, 64", "BM_AvatarGridRefill/64"),
    ("outfit step reload, 100 garments", "BM_OutfitStepReload/100"),
    ("outfit step preview update", "BM_OutfitStepUpdatePreviewImage"),
    ("creation flow Continue, 4032 x 3024", "BM_CreationFlowContinue/4032/3024"),
    ("creation flow Continue, 1280 x 720", "BM_CreationFlowContinue/1280/720"),
    ("Take picture (photo-generated avatar)", "BM_PhotoGeneratedPicture"),
    ("avatar thumbnail saved", "BM_ThumbnailSaveEmptyFolder"),
    ("Statistics page tick, 64 threads", "BM_CpuUsageForApp/64"),
]
frames = []
for what, source in actions:
    value = counter(*source) if isinstance(source, tuple) else milliseconds(source)
    frames.append((what, value, f"<= {FRAME_MS:.1f} ms", lambda v: v <= FRAME_MS))
print()
report("main-thread time of a user action, ms", frames)
sys.exit(1 if missed else 0)
EOF

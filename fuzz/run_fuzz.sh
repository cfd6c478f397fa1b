#!/bin/sh
# Runs a fuzz target for a bounded time: run_fuzz.sh <binary> <seed folder> <work folder> [seconds]
# New inputs go to the work folder; a crashing input to <work folder>-crash-*.
set -eu
binary=$1
seeds=$2
work=$3
seconds=${4:-20}
mkdir -p "$work"
exec "$binary" -max_total_time="$seconds" -artifact_prefix="$work-" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" "$seeds"

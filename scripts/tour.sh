#!/usr/bin/env bash
# Builds the module and the simulated host (build/tour), then runs the host's
# built-in tour. VELT_JOBS: parallel build jobs (nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/configure.sh tour
cmake --build --preset tour -j "${VELT_JOBS:-$(nproc)}"
exec build/tour/bin/velt-host --tour "$@"

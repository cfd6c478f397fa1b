#!/usr/bin/env bash
# Builds the module and the simulated host, then runs the host's built-in tour.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELT_BUILD_TESTS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/bin/velt-host --tour "$@"

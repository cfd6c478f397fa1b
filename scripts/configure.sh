#!/usr/bin/env bash
# Configures a build folder from its preset (CMakePresets.json), with ccache
# as the compilers' launcher when it is installed. Further arguments go to
# cmake (-B DIR for another folder, -D... to override a setting).
#   scripts/configure.sh tour|test|bench|tsan [cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
exec cmake --preset "$preset" "${launcher[@]}" "$@"

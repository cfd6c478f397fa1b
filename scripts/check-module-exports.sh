#!/usr/bin/env bash
# Fails when the module exports a developer hook. Hooks are free functions
# named Velt... and live in velt-host's hooks library; of that name the
# module exports only its entry table. The hooks library must export its
# one entry point, so a renamed library cannot make the check pass unseen. Fails too when
# the module holds any of the test APIs (velt_testing::, libVeltTesting.a),
# which only tests and the hooks link.
#   scripts/check-module-exports.sh libVeltSetting.so libVeltHostHooks.so
set -euo pipefail
module=$1 hooks=$2
# Names of free functions and function templates that start with Velt
# (demangled; a C function shows no parameters). Members of a class named
# Velt... do not count.
velt_names() {
  nm -D --defined-only -C "$1" | cut -d' ' -f3- | grep -oE '(^| )Velt[A-Za-z0-9_]*([(<[]|$)' |
    sed -E 's/^ //; s/[(<[]$//' | sort -u
}
hook_names=$(velt_names "$hooks")
for expected in VeltHostGetHooks; do
  if ! grep -qx "$expected" <<<"$hook_names"; then
    echo "$(basename "$hooks") does not export $expected: is this the hooks library?"
    exit 1
  fi
done
leaked=$(velt_names "$module" | grep -vx VeltSettingGetEntryPoints || true)
if [[ -n $leaked ]]; then
  echo "$(basename "$module") exports developer hooks:"
  echo "$leaked"
  exit 1
fi
# Every symbol the module defines, its own and those it exports.
testing=$( { nm -C --defined-only "$module" 2>/dev/null || true; nm -D -C --defined-only "$module"; } |
  grep -F 'velt_testing::' | head -5 || true)
if [[ -n $testing ]]; then
  echo "$(basename "$module") holds test APIs (velt_testing::):"
  echo "$testing"
  exit 1
fi
echo "$(basename "$module") exports no developer hook ($(wc -l <<<"$hook_names") names in $(basename "$hooks"))"

#!/usr/bin/env bash
# Fails when the module exports a developer hook. Hooks are free functions
# named Velt... and live in velt-host's hooks library; of that name the
# module exports only its entry table, and the hooks library only its own
# entry point, which it must export, so a renamed library cannot make the
# check pass unseen. Fails too when the module holds any of the test APIs
# (velt_testing::, libVeltTesting.a), which only tests and the hooks link.
#   scripts/check-module-exports.sh libVeltSetting.so libVeltHostHooks.so
set -euo pipefail
module=$1 hooks=$2
# Free functions, function templates and variables named Velt... at global
# scope, by their symbols: a C name as it is, a C++ one mangled
# _Z<length>Velt... (members, class records and names in a namespace
# mangle otherwise). Printed demangled.
velt_names() {
  nm -D --defined-only "$1" | awk '{ print $NF }' | grep -E '^(Velt|_Z[0-9]+Velt)' | c++filt | sort -u || true
}
other_than() { grep -vx "$1" || true; }
hook_names=$(velt_names "$hooks")
if ! grep -qx VeltHostGetHooks <<<"$hook_names"; then
  echo "$(basename "$hooks") does not export VeltHostGetHooks: is this the hooks library?"
  exit 1
fi
leaked=$(other_than VeltHostGetHooks <<<"$hook_names")
if [[ -n $leaked ]]; then
  echo "$(basename "$hooks") exports more than its entry point:"
  echo "$leaked"
  exit 1
fi
leaked=$(velt_names "$module" | other_than VeltSettingGetEntryPoints)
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
echo "$(basename "$module") exports no developer hook; $(basename "$hooks") exports only VeltHostGetHooks"

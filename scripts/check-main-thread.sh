#!/usr/bin/env bash
# Fails when a class documented as main thread only has no thread check.
#
# The rule: in src/, host/, platform/ and tools/, a comment block that says
# "main thread only" (any case) and stands right above `class X`,
# `struct X` or `namespace X` claims X for the main thread. X's
# implementation (the claiming file, and every file with a definition
# `... X::member(` or `... X<Args>::member(` at the start of a line or a
# `namespace X {`) must then
# call VL_CHECK_MAIN_THREAD() somewhere (Foundation/VLThreadCheck.h). Where
# a class is legitimately called from other threads, drop the claim instead.
set -euo pipefail
cd "$(dirname "$0")/.."
roots=(src host platform tools)

# file:line:name for every claim.
claims=$(find "${roots[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 awk '
  FNR == 1 { claimed = 0 }
  /^[[:space:]]*\/\// { if (tolower($0) ~ /main thread only/) claimed = 1; next }
  # A template line between the comment and the class keeps the claim.
  /^[[:space:]]*template[[:space:]]*</ { next }
  {
    if (claimed && match($0, /^[[:space:]]*(class|struct|namespace)[[:space:]]+[A-Za-z_][A-Za-z_0-9]*/)) {
      n = split(substr($0, RSTART, RLENGTH), words, /[[:space:]]+/)
      print FILENAME ":" FNR ":" words[n]
    }
    claimed = 0
  }')

failed=0
while IFS=: read -r file line name; do
  [ -n "$name" ] || continue
  impl=$(grep -rlE --include='*.h' --include='*.cpp' \
    "^[A-Za-z_][^(]*\\b${name}(<[^>]*>)?::~?[A-Za-z_][A-Za-z_0-9]*\\(|^namespace ${name} \\{" "${roots[@]}" || true)
  if ! grep -q 'VL_CHECK_MAIN_THREAD()' "$file" $impl; then
    echo "$file:$line: $name is documented as main thread only, but its implementation has no VL_CHECK_MAIN_THREAD()"
    failed=1
  fi
done <<<"$claims"
exit "$failed"

#!/usr/bin/env bash
# Fails when a file of src/ includes a header of an area its line in
# scripts/layers.txt does not name. With --matrix, prints instead how many
# include lines run from each area (a row) to each other one (a column).
#
# An area is a folder under src/ (or a file) named at the start of a line;
# a file belongs to the longest one that holds it, the files right in src/
# to ".". After the colon come the areas it may include besides its own, each
# named on an earlier line, so the order has no cycle and no include runs
# upward. Every file must be in an area, and every area must exist.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=check
[ "${1:-}" = --matrix ] && mode=matrix
layers=scripts/layers.txt
files=$(mktemp)
trap 'rm -f "$files"' EXIT
find src -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^src/||' | sort >"$files"

awk -v mode="$mode" -v layers="$layers" '
  function fail(message) { print message; failed = 1 }
  function dirname(p) { return p ~ /\// ? substr(p, 1, match(p, /\/[^\/]*$/) - 1) : "" }
  # The area of a path under src/: the longest named prefix; "." holds the
  # files right in src/.
  function areaOf(p,   q) {
    for (q = p; q != ""; q = dirname(q)) if (q in lineOf) return q
    return (p !~ /\// && "." in lineOf) ? "." : ""
  }
  # a/b/../c -> a/c, ./a -> a
  function normalize(p,   parts, n, i, out, k) {
    n = split(p, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "." || parts[i] == "") continue
      if (parts[i] == ".." && k > 0) { k--; continue }
      out[++k] = parts[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
    return p
  }
  BEGIN {
    while ((getline line < layers) > 0) {
      n++
      text = line
      sub(/#.*/, "", text)
      if (text ~ /^[[:space:]]*$/) continue
      if (text !~ /^[^[:space:]:]+:/) { fail(layers ":" n ": a line is \"Area: Areas it may include\""); continue }
      area = substr(text, 1, index(text, ":") - 1)
      if (area in lineOf) { fail(layers ":" n ": " area " stands on line " lineOf[area] " already"); continue }
      order[++areas] = area
      lineOf[area] = n
      rule[area] = text
      sub(/[[:space:]]+$/, "", rule[area])
      k = split(substr(text, index(text, ":") + 1), deps, /[[:space:]]+/)
      for (i = 1; i <= k; i++) {
        if (deps[i] == "") continue
        if (!(deps[i] in lineOf)) fail(layers ":" n ": " area " may include only areas of earlier lines, not " deps[i])
        allowed[area, deps[i]] = 1
      }
    }
  }
  FNR == NR { exists[$0] = 1; next }
  FILENAME != current {
    current = FILENAME
    path = substr(FILENAME, 5)
    from = areaOf(path)
    if (from == "") fail(FILENAME ": in no area of " layers)
  }
  /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ {
    if (from == "") next
    inc = $0
    sub(/^[^"]*"/, "", inc)
    sub(/".*/, "", inc)
    local = normalize(dirname(path) "/" inc)
    if (local in exists) target = local
    else if (normalize(inc) in exists) target = normalize(inc)
    else next
    to = areaOf(target)
    if (to == "" || to == from) next
    count[from, to]++
    if (mode == "check" && !allowed[from, to])
      fail(FILENAME ":" FNR ": includes \"" inc "\" of " to ", which " from " may not include (" layers ":" lineOf[from] ": " rule[from] ")")
  }
  END {
    for (i = 1; i <= areas; i++) {
      a = order[i]
      if (a != "." && !(a in exists) && system("test -d \"src/" a "\"") != 0)
        fail(layers ":" lineOf[a] ": " a " is no folder or file of src/")
    }
    if (mode == "matrix") {
      width = 0
      for (i = 1; i <= areas; i++) if (length(order[i]) > width) width = length(order[i])
      printf "%-" width + 4 "s", "from \\ to"
      for (j = 1; j <= areas; j++) printf "%4d", j
      print ""
      for (i = 1; i <= areas; i++) {
        printf "%2d  %-" width "s", i, order[i]
        for (j = 1; j <= areas; j++) {
          c = count[order[i], order[j]]
          printf "%4s", i == j ? "\\" : (c ? c : ".")
        }
        print ""
      }
      exit 0
    }
    exit failed
  }
' "$files" $(sed 's|^|src/|' "$files")

#!/usr/bin/env bash
# Installs a build folder into a prefix of its own, moves the prefix away (so
# nothing leans on where it was put) and runs the installed velt-host there on
# a short script; then builds a small project against the package config.
#   scripts/check-install.sh BUILD_DIR CMAKE CXX VERSION
set -euo pipefail
build=$(cd "$1" && pwd) cmake=$2 cxx=$3 version=$4
source=$(cd "$(dirname "$0")/.." && pwd)
work=$build/install-check
rm -rf "$work"
mkdir -p "$work/home"
"$cmake" --install "$build" --prefix "$work/installed" >"$work/install.log"
mv "$work/installed" "$work/prefix"
prefix=$work/prefix

fail() {
  echo "$*" >&2
  exit 1
}

# Run paths are relative: none names the build or the source folder.
for file in "$prefix/bin/velt-host" "$prefix"/lib/*.so*; do
  [ -L "$file" ] && continue
  paths=$(readelf -d "$file" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
  case ":$paths:" in
    *"$build"* | *"$source"*) fail "$(basename "$file") runs from $paths" ;;
  esac
done
# Every kit's seed files and the module's images are installed.
for data in "$source"/host/*/data "$source"/platform/*/data; do
  [ -d "$data" ] || continue
  kit=$(basename "$(dirname "$data")")
  diff -rq "$data" "$prefix/share/VeltSetting/$kit" >&2 || fail "$kit's data/ is not installed as it is"
done
diff -rq "$source/resources" "$prefix/share/VeltSetting/resources" >&2 || fail "resources/ is not installed as it is"

# The installed host starts the module, opens a page and prints it: a tab
# whose icons are missing stays out of the side bar, and the page's panel
# is read from its kit's seed files.
printf 'init\nstartup\nshow 1\ntabs\npanel\n' >"$work/script.txt"
if ! output=$(env -u VELT_RESOURCE_DIR -u VELT_DEVICE_CATALOGUE -u VELT_CURLEW_CATALOGUE HOME="$work/home" \
              XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" \
              "$prefix/bin/velt-host" --script "$work/script.txt" 2>&1 </dev/null); then
  fail "the installed velt-host failed:"$'\n'"$output"
fi
for expected in "loaded libVeltSetting.so" "> show 1" "  100  tab 1  General  (visible)" \
                "  1200  tab 13  Statistics  (visible)" "> panel" "  SettingPanelGeneral" \
                "    appearance (choice, event 4 int) = "; do
  grep -qF -- "$expected" <<<"$output" || fail "the installed velt-host did not print \"$expected\":"$'\n'"$output"
done

# Another project finds the package at this version, not at the next major
# one, and compiles against its headers.
"$cmake" -S "$source/tests/cmake/PackageConsumer" -B "$work/consumer" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" -DVELT_EXPECTED_VERSION="$version" >"$work/consumer.log" 2>&1 ||
  fail "the consumer does not configure:"$'\n'"$(cat "$work/consumer.log")"
"$cmake" --build "$work/consumer" >>"$work/consumer.log" 2>&1 ||
  fail "the consumer does not build:"$'\n'"$(cat "$work/consumer.log")"
echo "installed velt-host ran from its prefix; VeltSetting $version found by another project"
rm -rf "$work"

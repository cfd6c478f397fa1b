#!/usr/bin/env bash
# Fails when a file of the effects, camera-preview, avatar or audio folders
# names a process service outside a backend.
#
# Names that count (comments do not): the settings service's managers and
# wrappers (VLPSMgr, VLPSAppMgr, VLPSSceneContext, VLPS...Mgr,
# VLPSMediaClient..., VLPSRender, VLPSCanvas) and its interfaces (ps::I...);
# the meeting's session, helpers and interfaces (VLConfSession, VLConfHelper,
# VQConfHelper, VLVideoHelper, VLUserHelper, VLMTCCHelper, IBsk...,
# IVLConfReactionsMgr, IVQConfUIMgr); the policy store (Plover/PolicyStore.h,
# Bsk::Query...Policy..., Bsk::Update...Setting...) and the process type
# (Bsk::GetProcessType); the realistic-avatar facades' service accessors
# (getVideoAPI, getPhotorealisticAvatarDataMgr, getVideoConfig,
# defaultDeviceController); and a static of a backend implementation
# (...ConferenceBackend::x, ...ServiceBackend::x).
#
# A backend file is named ...Backend.h, ...Backend.cpp or ...Backend+Concern.cpp,
# or has, within its first ten lines, a line starting "// backend: " that
# says whose backend it is.
#
# Usage: scripts/check-backends.sh [folder or file...]   (default: the areas below)
#        scripts/check-backends.sh --self-test           (a planted call must fail)
set -euo pipefail
cd "$(dirname "$0")/.."
areas=(src/VirtualEffects src/Avatar src/Setting/Audio)

pattern='\b(VLPSMgr|VLPSAppMgr|VLPSSceneContext|VLPS[A-Za-z]*Mgr|VLPSMediaClient[A-Za-z]*|VLPSRender|VLPSCanvas|VLPSRootCanvas'
pattern+='|VLConfSession|VLConfHelper|VQConfHelper|VLVideoHelper|VLUserHelper|VLMTCCHelper|IVLConfReactionsMgr|IVQConfUIMgr'
pattern+='|IBsk[A-Za-z0-9_]*|ps::I[A-Z][A-Za-z0-9_]*'
pattern+='|getVideoAPI|getPhotorealisticAvatarDataMgr|getVideoConfig|defaultDeviceController'
pattern+='|[A-Za-z0-9_]+(Conference|Service)Backend::[a-z][A-Za-z0-9_]*)\b'
pattern+='|"(ps|Egret)/I[A-Za-z0-9_]*\.h"|Plover/PolicyStore\.h'
pattern+='|\bBsk::(Query[A-Za-z]*Policy[A-Za-z]*|Update[A-Za-z]*Setting[A-Za-z]*|GetProcessType)\b'

is_backend() {
  case "$(basename "$1")" in
    *Backend.h | *Backend.cpp | *Backend+*.h | *Backend+*.cpp) return 0 ;;
  esac
  head -n 10 "$1" | grep -q '^// backend: '
}

# Prints file:line: text for every name outside a backend; fails when any.
check() {
  local failed=0 file hits hit
  while IFS= read -r -d '' file; do
    is_backend "$file" && continue
    hits=$(sed -E 's://.*$::' "$file" | grep -nE "$pattern" || true)
    [ -n "$hits" ] || continue
    while IFS= read -r hit; do
      echo "$file:${hit%%:*}: names a process service outside a backend: ${hit#*:}"
    done <<<"$hits"
    failed=1
  done < <(find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
  return "$failed"
}

self_test() {
  local out
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  printf '// VLConfHelper in a comment is no call.\nvoid quiet();\n' >"$tmp/Quiet.cpp"
  printf '#include "Egret/VLConfHelper.h"\nvoid f() { VLConfHelper::getAudioApi(); }\n' >"$tmp/VLSTThingServiceBackend+Concern.cpp"
  printf '#pragma once\n// backend: a facade that implements its process'"'"'s backend.\n#include "Egret/IBskVideoAPI.h"\n' >"$tmp/VLThingHelper.h"
  printf 'void g() { auto* audio = VLConfHelper::getAudioApi(); (void)audio; }\n' >"$tmp/Planted.cpp"
  if out=$(check "$tmp"); then
    echo "check-backends self-test: the planted call passed" >&2
    return 1
  fi
  if [ "$out" != "$tmp/Planted.cpp:1: names a process service outside a backend: void g() { auto* audio = VLConfHelper::getAudioApi(); (void)audio; }" ]; then
    echo "check-backends self-test: unexpected output:" >&2
    echo "$out" >&2
    return 1
  fi
  echo "check-backends self-test: the planted call fails the check"
}

if [ "${1:-}" = --self-test ]; then
  self_test
  exit
fi
[ $# -gt 0 ] || set -- "${areas[@]}"
check "$@"

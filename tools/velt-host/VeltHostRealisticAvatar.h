#pragma once

// What the realistic-avatar command files share: their two hook areas, a
// hook's answer once what it started has run, its refusal printed, and
// numbers printed as these commands have always printed them.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "hooks/IVeltHostRAStepsHooks.h"
#include "hooks/IVeltHostRealisticAvatarHooks.h"
#include "testing/Result.h"

inline IVeltHostRealisticAvatarHooks& VeltHostRAHooks() {
  return VeltHostProcess::hooks().area<IVeltHostRealisticAvatarHooks>();
}
inline IVeltHostRAStepsHooks& VeltHostRAStepsHooks() { return VeltHostProcess::hooks().area<IVeltHostRAStepsHooks>(); }

// The answer, read before what the call started on the service's thread,
// the pool and the main queue runs.
template <class T>
velt_testing::Result<T> VeltHostRASettled(velt_testing::Result<T> answer) {
  VeltHostSettleEffects();
  return answer;
}

// Prints a refusal; false when there was one.
template <class T>
bool VeltHostRAPrintRefusal(const velt_testing::Result<T>& answer) {
  if (answer) return true;
  VeltHostProcess::out() << "  " << answer.refusal() << "\n";
  return false;
}

// A number as its JSON form writes it (2.0 for a whole double), the form
// these printouts kept from when the hooks answered JSON.
template <class Number>
std::string VeltHostRANumber(Number value) {
  return nlohmann::json(value).dump();
}

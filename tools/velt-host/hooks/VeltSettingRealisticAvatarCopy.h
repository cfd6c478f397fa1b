#pragma once

// The realistic-avatar hooks work this process's copy: the meeting's in a
// meeting process, else the main one's. As the effects operations they
// replace, they answer nothing before the module has made its effects
// manager.

#include <string>

#include "Base/VLSettingHelper.h"
#include "VeltSettingEffectsHook.h"
#include "testing/Realistic/RealisticAvatarCopies.h"

// Calls act with this process's copy traits (MeetingRACopy or MainRACopy).
template <class Act>
auto VeltSettingOnRACopy(Act act) {
  if (VLSettingHelper::isConfProcess()) return act(velt_testing::MeetingRACopy{});
  return act(velt_testing::MainRACopy{});
}

// The refusal before the module has made its effects manager, else none.
inline const char* VeltSettingRANoManager() { return VeltSettingEffectsManager() ? nullptr : "no effects manager"; }

#include "Helper/VLSTChatHelper.h"

#include "App/IVeltMessenger.h"
#include "Helper/VLSettingHelper.h"
#include "Helper/VLSettingInteractionTracker.h"
#include "Plover/PolicyStore.h"

namespace {
constexpr vpref::vPolicyId kPolicyPlaySoundForIMMessage = 348;
}

bool VLSTChatHelper::chatEnabled() {
  auto* messenger = VLSettingHelper::veltMessenger();
  return messenger && messenger->IsChatEnabled();
}

bool VLSTChatHelper::isPlaySoundForIMMessage() {
  bool value = false;
  return Bsk::QueryBooleanPolicyValueFromMemory(kPolicyPlaySoundForIMMessage, value) && value;
}

void VLSTChatHelper::trackSettingInteractionWithName(std::int32_t name, std::int32_t type,
                                                     const nlohmann::json& oldValue, const nlohmann::json& newValue,
                                                     const nlohmann::json& context) {
  VLSettingInteractionTracker::track(name, type, oldValue, newValue, context);
}

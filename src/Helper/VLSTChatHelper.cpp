#include "Helper/VLSTChatHelper.h"

#include "App/IVeltMessenger.h"
#include "Helper/VLSettingHelper.h"
#include "Helper/VLSettingInteractionTracker.h"

bool VLSTChatHelper::chatEnabled() {
  auto* messenger = VLSettingHelper::veltMessenger();
  return messenger && messenger->IsChatEnabled();
}

void VLSTChatHelper::trackSettingInteractionWithName(std::int32_t name, std::int32_t type,
                                                     const nlohmann::json& oldValue, const nlohmann::json& newValue,
                                                     const nlohmann::json& context) {
  VLSettingInteractionTracker::track(name, type, oldValue, newValue, context);
}

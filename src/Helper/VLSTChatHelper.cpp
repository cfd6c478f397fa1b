#include "Helper/VLSTChatHelper.h"

#include "Foundation/NSNotificationCenter.h"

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

std::int64_t VLSTChatHelper::receiveNotifyMessagesType() {
  // The notification-settings manager comes with the chat settings; until
  // then there is none, which answers 1.
  return 1;
}

void VLSTChatHelper::onMuteNoti(bool) {
  static const int kClassObject = 0;  // stands for the class as the notification's object
  NSNotificationCenter::defaultCenter().postNotificationName("MuteNotifications", &kClassObject);
}

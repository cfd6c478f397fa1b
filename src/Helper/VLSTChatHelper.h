#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// Class-method facade for the chat settings.
class VLSTChatHelper {
 public:
  // YES when the messenger reports chat enabled; NO without a messenger.
  static bool chatEnabled();
  // Policy 348: play a sound for chat messages; NO when the policy is not set.
  static bool isPlaySoundForIMMessage();
  // The message notification type: 0 or 1 the selector's choices, 2 off.
  // Without the main application's notification-settings manager: 1.
  static std::int64_t receiveNotifyMessagesType();
  // Posts "MuteNotifications" with the class as object.
  static void onMuteNoti(bool mute);
  static void trackSettingInteractionWithName(std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
                                              const nlohmann::json& newValue, const nlohmann::json& context);
};

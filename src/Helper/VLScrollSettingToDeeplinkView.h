#pragma once

#include <cstdint>

#include "Dunlin/Environment.h"

// Deep-link targets of the General and Notifications & Sounds pages.
enum VLSettingDeeplinkTarget : std::int32_t {
  VLSettingDeeplinkTargetAssistant = 0,
  VLSettingDeeplinkTargetAutoDND = 1,
  VLSettingDeeplinkTargetDesktopNotification = 2,
  VLSettingDeeplinkTargetPhoneRingtone = 3,
  VLSettingDeeplinkTargetPhoneTranslation = 4,
  VLSettingDeeplinkTargetPhoneVisualUpdate = 5,
  VLSettingDeeplinkTargetNotificationRingtone = 6,
  VLSettingDeeplinkTargetMessageTranslation = 7,
  VLSettingDeeplinkTargetVersionNumbers = 8,
};

// Scrolls a declarative panel to a deep-link target's view (0 to 8) and
// applies the highlight; any other target does nothing.
void VLScrollSettingToDeeplinkView(std::int32_t target, vui::ViewEffect highlightStyle);

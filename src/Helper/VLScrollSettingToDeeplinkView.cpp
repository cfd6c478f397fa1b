/*
 * Maps a settings target to two names, the panel's scroll view and the view inside it, and asks
 * the UI environment to scroll there and highlight it. An unknown target or a missing environment
 * ends the call with no effect.
 */
#include "Helper/VLScrollSettingToDeeplinkView.h"

#include <string>
#include <unordered_map>

namespace {
// The panel scroll view holding each target's view.
constexpr const char* kDeeplinkScrollViews[] = {
    "general.scrollView",      "notification.scrollView", "notification.scrollView",
    "phone.scrollView",        "phone.scrollView",        "phone.scrollView",
    "notification.scrollView", "hiveChat.scrollView",     "general.scrollView",
};
}  // namespace

void VLScrollSettingToDeeplinkView(std::int32_t target, vui::ViewEffect highlightStyle) {
  static const std::unordered_map<std::int32_t, std::string> kViews = {
      {VLSettingDeeplinkTargetAssistant, "general.assistantView"},
      {VLSettingDeeplinkTargetAutoDND, "noti.dndView"},
      {VLSettingDeeplinkTargetDesktopNotification, "noti.autoDetectedVoiceActivityView"},
      {VLSettingDeeplinkTargetPhoneRingtone, "phone.ringtoneView"},
      {VLSettingDeeplinkTargetPhoneTranslation, "phone.translationView"},
      {VLSettingDeeplinkTargetPhoneVisualUpdate, "phone.visualUpdateView"},
      {VLSettingDeeplinkTargetNotificationRingtone, "noti.ringtoneView"},
      {VLSettingDeeplinkTargetMessageTranslation, "hiveChat.messageTranslationView"},
      {VLSettingDeeplinkTargetVersionNumbers, "general.versionNumberView"},
  };
  // The lookup doubles as the bounds check for kDeeplinkScrollViews, so the map's keys and the
  // array's nine slots must stay in step. Target 6 gives noti.ringtoneView and slot 6,
  // notification.scrollView; target 9 is not found and returns before the array is read.
  auto it = kViews.find(target);
  if (it == kViews.end() || !vui::gEnvironment) return;
  vui::gEnvironment->ScrollToView(kDeeplinkScrollViews[target], it->second.c_str(), highlightStyle);
}

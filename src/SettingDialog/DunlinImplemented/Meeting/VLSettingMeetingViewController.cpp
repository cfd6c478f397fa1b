#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingViewController.h"

std::shared_ptr<NSView> VLSettingMeetingViewController::unmuteAudioPrivacyView() {
  if (!unmuteView_) unmuteView_ = std::make_shared<NSView>();
  return unmuteView_;
}

#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingViewController.h"

std::shared_ptr<NSObject> VLSettingMeetingViewController::unmuteAudioPrivacyView() {
  if (!unmuteView_) unmuteView_ = std::make_shared<NSObject>();
  return unmuteView_;
}

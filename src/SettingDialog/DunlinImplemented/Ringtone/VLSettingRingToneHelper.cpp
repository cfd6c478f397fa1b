#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"

#include "Helper/VLSettingLog.h"

std::shared_ptr<VLSettingRingToneHelper> VLSettingRingToneHelper::shared() {
  static auto instance = std::make_shared<VLSettingRingToneHelper>();
  return instance;
}

void VLSettingRingToneHelper::onRingtoneCheckUpdated(const std::string& checkValue, const std::string& downloadUrl,
                                                     const std::string& requestId, std::int32_t result) {
  VLSettingLog("ringtone check result:%d", result);
  lastCheck_ = CheckResult{checkValue, downloadUrl, requestId, result};
}

#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"

#include "Helper/VLSettingLog.h"
#include "Helper/VLSingleton.h"

std::shared_ptr<VLSettingRingToneHelper> VLSettingRingToneHelper::shared() {
  return VLSingleton<VLSettingRingToneHelper>::shared();
}

void VLSettingRingToneHelper::onRingtoneCheckUpdated(const std::string& checkValue, const std::string& downloadUrl,
                                                     const std::string& requestId, std::int32_t result) {
  VLSettingLog("ringtone check result:%d", result);
  lastCheck_ = CheckResult{checkValue, downloadUrl, requestId, result};
}

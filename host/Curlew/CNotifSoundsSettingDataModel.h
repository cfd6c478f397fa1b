#pragma once

#include <string>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the Notifications & Sounds panel; its states come with the issues that write them.
class CNotifSoundsSettingDataModel : public CSettingDataModelBase {
 public:
  static CNotifSoundsSettingDataModel* GetInstance() { return CSettingDataModelInstance<CNotifSoundsSettingDataModel>(); }
  std::string name() const override { return "CNotifSoundsSettingDataModel"; }

  // The ringtone bundle's resource folder (empty: none) and the ringtones
  // listed from it: the sound files there, by name.
  void SetRingtoneResPath(const std::string& path, bool update);
  void UpdateRingtoneList();
  std::string ringtoneResPath() const;
  std::vector<std::string> ringtoneList() const;

  nlohmann::json describe() const override;
  void resetForTesting() override;

 private:
  std::string ringtoneResPath_;
  std::vector<std::string> ringtones_;
};

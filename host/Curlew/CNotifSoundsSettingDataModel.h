#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the Notifications & Sounds panel; its states come with the issues that write them.
class CNotifSoundsSettingDataModel : public CSettingDataModelBase {
 public:
  static CNotifSoundsSettingDataModel* GetInstance() { return CSettingDataModelInstance<CNotifSoundsSettingDataModel>(); }
  std::string name() const override { return "CNotifSoundsSettingDataModel"; }
};

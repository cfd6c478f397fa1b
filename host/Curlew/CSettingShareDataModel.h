#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the Share Screen panel; its states come with the issues that write them.
class CSettingShareDataModel : public CSettingDataModelBase {
 public:
  static CSettingShareDataModel* GetInstance() { return CSettingDataModelInstance<CSettingShareDataModel>(); }
  std::string name() const override { return "CSettingShareDataModel"; }
};

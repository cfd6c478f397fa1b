#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the Accessibility panel; its states come with the issues that write them.
class CAccessibilitySettingDataModel : public CSettingDataModelBase {
 public:
  static CAccessibilitySettingDataModel* GetInstance() { return CSettingDataModelInstance<CAccessibilitySettingDataModel>(); }
  std::string name() const override { return "CAccessibilitySettingDataModel"; }
};

#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the Recording panel; its states come with the issues that write them.
class CSettingRecordingsDataModel : public CSettingDataModelBase {
 public:
  static CSettingRecordingsDataModel* GetInstance() { return CSettingDataModelInstance<CSettingRecordingsDataModel>(); }
  std::string name() const override { return "CSettingRecordingsDataModel"; }
};

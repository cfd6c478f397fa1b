#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the Statistics panel; its states come with the issues that write them.
class CStatisticsDataModel : public CSettingDataModelBase {
 public:
  static CStatisticsDataModel* GetInstance() { return CSettingDataModelInstance<CStatisticsDataModel>(); }
  std::string name() const override { return "CStatisticsDataModel"; }
};

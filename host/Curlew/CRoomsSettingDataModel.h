#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the Rooms panel; its states come with the issues that write them.
class CRoomsSettingDataModel : public CSettingDataModelBase {
 public:
  static CRoomsSettingDataModel* GetInstance() { return CSettingDataModelInstance<CRoomsSettingDataModel>(); }
  std::string name() const override { return "CRoomsSettingDataModel"; }
};

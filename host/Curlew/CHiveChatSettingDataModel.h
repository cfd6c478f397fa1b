#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the chat panel; its states come with the issues that write them.
class CHiveChatSettingDataModel : public CSettingDataModelBase {
 public:
  static CHiveChatSettingDataModel* GetInstance() { return CSettingDataModelInstance<CHiveChatSettingDataModel>(); }
  std::string name() const override { return "CHiveChatSettingDataModel"; }
};

#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the chat panel.
class CHiveChatSettingDataModel : public CSettingDataModelBase {
 public:
  CHiveChatSettingDataModel() { declareState("chatAvailable", chatAvailable); }
  static CHiveChatSettingDataModel* GetInstance() { return CSettingDataModelInstance<CHiveChatSettingDataModel>(); }
  std::string name() const override { return "CHiveChatSettingDataModel"; }

  vui::State<bool> chatAvailable;
};

/*
 * Holds three on/off states for the Share Screen panel and registers them under their names, so
 * that the base can print, observe and reset them.
 */
#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"
#include "Dunlin/State.h"
#include "Foundation/VLThreadCheck.h"

// The data model of the Share Screen panel. Main thread only.
class CSettingShareDataModel : public CSettingDataModelBase {
 public:
  CSettingShareDataModel() {
    // The state members are built before this body runs, so each declaration can record a first
    // value for the reset.
    declareState("useSystemPickerVisible", useSystemPickerVisible);
    declareState("advancedMode", advancedMode);
    declareState("learnMoreVisible", learnMoreVisible);
  }
  static CSettingShareDataModel* GetInstance() { return CSettingDataModelInstance<CSettingShareDataModel>(); }
  std::string name() const override { return "CSettingShareDataModel"; }

  void SetUseSystemPickerVisible(bool visible) {
    VL_CHECK_MAIN_THREAD();
    useSystemPickerVisible.Set(visible, true);
  }

  vui::State<bool> useSystemPickerVisible;
  vui::State<bool> advancedMode;
  vui::State<bool> learnMoreVisible;
};

#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"
#include "Dunlin/State.h"

// The data model of the Share Screen panel. Main thread only.
class CSettingShareDataModel : public CSettingDataModelBase {
 public:
  static CSettingShareDataModel* GetInstance() { return CSettingDataModelInstance<CSettingShareDataModel>(); }
  std::string name() const override { return "CSettingShareDataModel"; }

  void SetUseSystemPickerVisible(bool visible) { useSystemPickerVisible.set(visible); }

  vui::State<bool> useSystemPickerVisible;
  vui::State<bool> advancedMode;
  vui::State<bool> learnMoreVisible;

  nlohmann::json describe() const override {
    auto out = CSettingDataModelBase::describe();
    out["useSystemPickerVisible"] = useSystemPickerVisible.get();
    out["advancedMode"] = advancedMode.get();
    out["learnMoreVisible"] = learnMoreVisible.get();
    return out;
  }
  void resetForTesting() override {
    CSettingDataModelBase::resetForTesting();
    useSystemPickerVisible.resetForTesting();
    advancedMode.resetForTesting();
    learnMoreVisible.resetForTesting();
  }
};

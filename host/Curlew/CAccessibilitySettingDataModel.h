#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"
#include "Dunlin/State.h"

// The data model of the Accessibility panel. Main thread only.
class CAccessibilitySettingDataModel : public CSettingDataModelBase {
 public:
  CAccessibilitySettingDataModel();
  static CAccessibilitySettingDataModel* GetInstance() {
    return CSettingDataModelInstance<CAccessibilitySettingDataModel>();
  }
  std::string name() const override { return "CAccessibilitySettingDataModel"; }

  // Seeds the chat display size from the application's font size rate.
  void initiateChatDisplaySize(int rate);

  vui::State<std::int32_t> chatDisplaySize{1};
  vui::State<std::vector<std::string>> captionFonts;

  int seededRateForTesting() const { return seededRate_; }
  void resetForTesting() override;

 private:
  int seededRate_ = 0;
};

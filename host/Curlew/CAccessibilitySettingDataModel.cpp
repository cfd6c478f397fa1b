#include "Curlew/CAccessibilitySettingDataModel.h"

#include <algorithm>
#include <array>

void CAccessibilitySettingDataModel::initiateChatDisplaySize(int rate) {
  seededRate_ = rate;
  static constexpr std::array<int, 6> kRates{80, 100, 120, 150, 180, 200};
  auto it = std::find(kRates.begin(), kRates.end(), rate);
  if (it != kRates.end()) chatDisplaySize.set(static_cast<std::int32_t>(it - kRates.begin()), false);
}

nlohmann::json CAccessibilitySettingDataModel::describe() const {
  auto out = CSettingDataModelBase::describe();
  out["chatDisplaySize"] = chatDisplaySize.get();
  out["captionFonts"] = captionFonts.get();
  return out;
}

void CAccessibilitySettingDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  chatDisplaySize.resetForTesting(1);
  captionFonts.resetForTesting();
  seededRate_ = 0;
}

/*
 * Turns a font size rate into an index for the chat display size state, and keeps the raw rate for
 * tests.
 */
#include "Curlew/CAccessibilitySettingDataModel.h"

#include <algorithm>
#include <array>

#include "Foundation/VLThreadCheck.h"

CAccessibilitySettingDataModel::CAccessibilitySettingDataModel() {
  declareState("chatDisplaySize", chatDisplaySize);
  declareState("captionFonts", captionFonts);
}

void CAccessibilitySettingDataModel::initiateChatDisplaySize(int rate) {
  VL_CHECK_MAIN_THREAD();
  seededRate_ = rate;
  static constexpr std::array<int, 6> kRates{80, 100, 120, 150, 180, 200};
  auto it = std::find(kRates.begin(), kRates.end(), rate);
  // A rate of 120 gives index 2. A rate outside the list leaves the state alone, though
  // seededRate_ has taken it by then.
  if (it != kRates.end()) chatDisplaySize.Set(static_cast<std::int32_t>(it - kRates.begin()), false);
}

void CAccessibilitySettingDataModel::resetForTesting() {
  VL_CHECK_MAIN_THREAD();
  CSettingDataModelBase::resetForTesting();
  seededRate_ = 0;
}

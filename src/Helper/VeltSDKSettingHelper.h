#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Class-method facade over what a host embedding the client may customise.
class VeltSDKSettingHelper {
 public:
  static std::optional<std::string> getSDKCustomVBLearnMoreURL();
  static bool isSupportVBWithoutLogin();
  // Empties *title when the store's bool for the key is YES; else leaves it.
  // The title is an attributed string's text.
  static void hideLearnMoreBtn(std::int32_t key, std::string* title);
  static bool shouldHideLearnMoreBtn(std::int32_t key);
};

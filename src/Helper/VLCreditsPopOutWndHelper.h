#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Plover/IVeltDALManager.h"

// Serves the profile menu's AI-credits item: the record from the host's data
// store, a refresh request at most once every 300 s, and the details page in
// a small web-view window signed in with the main application's web session.
// Main thread only.
class VLCreditsPopOutWndHelper {
 public:
  // The zero record without the data manager or its user-profile model.
  static AICreditInfo_s currentAICreditInfo();
  static void requestAICreditInfoIfNeeded();
  static void showCreditsPopupWithURL(const std::optional<std::string>& url, const std::optional<std::string>& title);
  static void closeCreditsPopup();
  // Whole credits for display: truncated, 0 for negative values and NaN,
  // clamped to the int64 range.
  static std::int64_t safeCreditLL(double value);
  // Closes the popup and lets the next request go out at once (sign-out).
  static void reset();
};

#pragma once

#include <cstdint>
#include <string>

// The profile menu's usage records handed to the host's category-25 tracker.
class VLProfileMenuTrackHelper {
 public:
  static void trackAIKProductType(std::int32_t productType, std::int32_t eventSource, std::int32_t featureName,
                                  std::int32_t eventLocation, std::int32_t eventType, std::int32_t eventName,
                                  const std::string& noticeTitle, const std::string& noticeMessage);
  // YES for a show of the plans-and-billing row, NO for a click.
  static void trackPlansAndBillingProfileMenuItemShowAndClick(bool isShow);
};

/*
 * Appends posted notifications to one process-wide, bounded list, which is not locked here.
 */
#include "AppKit/NSAccessibilityNotification.h"

#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"

namespace {
std::vector<NSAccessibilityPosted>& posted() {
  // Never freed, so a post during static destruction still finds it.
  static auto* list = new std::vector<NSAccessibilityPosted>;
  return *list;
}
}  // namespace

void NSAccessibilityPostNotification(const std::shared_ptr<NSObject>& element, const std::string& notification) {
  vl_recordBounded(posted(), NSAccessibilityPosted{element, notification});
}

// Returns the live list: later posts and resets show through it.
const std::vector<NSAccessibilityPosted>& NSAccessibilityPostedNotificationsForTesting() { return posted(); }
void NSAccessibilityResetNotificationsForTesting() { posted().clear(); }

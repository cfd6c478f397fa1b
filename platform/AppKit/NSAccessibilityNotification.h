#pragma once

#include <memory>
#include <string>
#include <vector>

class NSObject;

inline constexpr const char* NSAccessibilityFocusedUIElementChangedNotification = "AXFocusedUIElementChanged";
inline constexpr const char* NSAccessibilityLayoutChangedNotification = "AXLayoutChanged";

// Tells assistive apps about an element. Headless: recorded, the latest
// kMaxRecorded, with the element held weakly.
void NSAccessibilityPostNotification(const std::shared_ptr<NSObject>& element, const std::string& notification);

struct NSAccessibilityPosted {
  std::weak_ptr<NSObject> element;
  std::string notification;
};
const std::vector<NSAccessibilityPosted>& NSAccessibilityPostedNotificationsForTesting();
void NSAccessibilityResetNotificationsForTesting();

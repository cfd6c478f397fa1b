#pragma once

#include "Foundation/NSNotificationCenter.h"

inline constexpr const char* NSWorkspaceWillSleepNotification = "NSWorkspaceWillSleepNotification";

// The shared workspace posts machine events on a notification centre of its
// own, apart from the default centre.
class NSWorkspace {
 public:
  static NSWorkspace& sharedWorkspace();
  NSNotificationCenter& notificationCenter() { return center_; }

 private:
  NSNotificationCenter center_;
};

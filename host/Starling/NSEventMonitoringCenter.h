#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSEvent.h"

// The kit's registry of local event monitors. A monitor sees the
// application's mouse-down events (left, right and other), or its key-down
// events, before their window and answers the event to pass on, or none to
// swallow it.
class NSEventMonitoringCenter {
 public:
  using Handler = std::function<std::optional<NSEvent>(const NSEvent&)>;
  // The monitor's id.
  static std::string addMonitor(Handler handler);
  static std::string addKeyDownMonitor(Handler handler);
  static void removeMonitor(const std::string& monitorID);
  // The ids of the live monitors, oldest first.
  static std::vector<std::string> monitorIDs();
  // Removes every monitor.
  static void reset();
};

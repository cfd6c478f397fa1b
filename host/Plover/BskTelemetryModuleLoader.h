#pragma once

#include <string>
#include <vector>

namespace Bsk {

// Loads the host's telemetry modules from a folder. The stand-in loads
// nothing and keeps the folders it was given, in order.
class BskTelemetryModuleLoader {
 public:
  static bool DynamicLoadVeltTelemetryModule(const char* folder);
  static bool DynamicLoadTelemetryBizModule(const char* folder);

  // Test control: "VeltTelemetry <folder>", "TelemetryBiz <folder>".
  static std::vector<std::string> loadsForTesting();
  static void resetForTesting();
};

}  // namespace Bsk

#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

namespace velt_apps {
// The in-meeting apps platform's state; the module uses 0 (enabled) and 3.
using VappEnableState = std::uint32_t;
}  // namespace velt_apps

// The data model of the Meetings & Webinars panel, as far as the module
// drives it. The simulated model keeps what it was given.
class CMeetingSettingDataModel {
 public:
  static CMeetingSettingDataModel* GetInstance();

  void UpdateAppsItemShowState(velt_apps::VappEnableState state);

  // Test control.
  std::optional<velt_apps::VappEnableState> appsItemShowStateForTesting();
  void resetForTesting();

 private:
  std::mutex mutex_;
  std::optional<velt_apps::VappEnableState> appsItemShowState_;
};

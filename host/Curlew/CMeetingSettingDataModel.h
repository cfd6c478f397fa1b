#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "Curlew/CSettingDataModelBase.h"

namespace velt_apps {
// The in-meeting apps platform's state; the module uses 0 (enabled) and 3.
using VappEnableState = std::uint32_t;
}  // namespace velt_apps

// The data model of the Meetings & Webinars panel, as far as the module
// drives it. The simulated model keeps what it was given.
class CMeetingSettingDataModel : public CSettingDataModelBase {
 public:
  static CMeetingSettingDataModel* GetInstance();
  std::string name() const override { return "CMeetingSettingDataModel"; }

  void UpdateAppsItemShowState(velt_apps::VappEnableState state);

  // Test control.
  std::optional<velt_apps::VappEnableState> appsItemShowStateForTesting();
  void resetForTesting() override;

 private:
  std::optional<velt_apps::VappEnableState> appsItemShowState_;
};

#pragma once

// The effects manager's alerts (the consent prompt, the avatar and model
// alerts, each page's green-screen question) as their user answers them.

#include <memory>
#include <string>

#include "testing/Effects/FiltersRecords.h"
#include "testing/Result.h"

class VLAlertPanel;
class VLVirtualEffectsMgrCore;

namespace velt_testing {

class EffectsAlertsTestApi {
 public:
  explicit EffectsAlertsTestApi(VLVirtualEffectsMgrCore& manager) : manager_(manager) {}

  EffectsAlerts alerts() const;
  // On the alert on screen; refused while none shows (or it has no such button).
  Result<> press(const std::string& button);
  Result<> escape();

 private:
  std::shared_ptr<VLAlertPanel> greenScreenQuestion() const;
  std::shared_ptr<VLAlertPanel> visibleAlert() const;

  VLVirtualEffectsMgrCore& manager_;
};

}  // namespace velt_testing

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSObject.h"

// Keeps the answer of the ringtone-bundle update check; the bundle download
// that follows it comes with the Notifications & Sounds page.
class VLSettingRingToneHelper : public NSObject {
 public:
  struct CheckResult {
    std::string checkValue;
    std::string downloadUrl;
    std::string requestId;
    std::int32_t result = 0;
  };

  static std::shared_ptr<VLSettingRingToneHelper> shared();
  void onRingtoneCheckUpdated(const std::string& checkValue, const std::string& downloadUrl,
                              const std::string& requestId, std::int32_t result);
  std::optional<CheckResult> lastCheck() const { return lastCheck_; }

 private:
  std::optional<CheckResult> lastCheck_;
};

/*
 * Describes one component to the shared download base class through constant answers, its own
 * prompt text and a stricter installed check.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"
#include "Starling/VLUtil.h"

// Nebulon, the voice engine.
class VLNebulonDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeNebulon; }
  std::int32_t productType() override { return 8; }
  std::string productTypeKey() const override { return "NebulonX"; }
  std::string authenticationPromptText() override {
    return localizedString("LN_SettingsSuppressBackgroundDownloadPrivileges_167323");
  }
  // A copy in either location has to pass the latest-version check.
  bool isInstalledForIsInApp(bool isInApp) override { return isInstalledForIsInAppRequiringLatest(isInApp); }
};

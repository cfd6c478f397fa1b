#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"
#include "Starling/VLUtil.h"

// Skylark, the share receiver. From the administrators' package a complete
// copy counts as installed whatever its version.
class VLSkylarkDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeSkylark; }
  std::int32_t productType() override { return 1; }
  std::string productTypeKey() const override { return "SkyLark"; }
  bool needLinkLibs() override { return true; }
  std::string authenticationPromptText() override {
    return localizedString("LN_Install_Skylark_With_AdminPrivileges_43112");
  }
  bool isInstalledForIsInApp(bool isInApp) override;
};

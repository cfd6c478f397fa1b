#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"
#include "Starling/VLUtil.h"

// Pinhole, the media-processing host. No update check: the address is
// built from the product domain and the application's version; a failed
// transfer is retried once with the version "latest".
class VLPinholeDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypePinhole; }
  std::int32_t productType() override { return 6; }
  std::string productTypeKey() const override { return "Pinhole"; }
  std::string authenticationPromptText() override {
    return localizedString("LN_Install_Pinhole_With_AdminPrivileges_57873");
  }
  bool isInstalled() override { return isInstalledRequiringLatest(); }
  void download() override;
  // Builds the address for the version and starts the transfer.
  void updateIfNeededWithVersion(const std::string& version);
  using VLDownloadObject::updateIfNeededWithVersion;
  void downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error) override;
  using VLDownloadObject::downloadFinishedWithResult;
};

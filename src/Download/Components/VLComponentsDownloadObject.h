#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The shared components package. A newly installed package's folder is
// handed to the chat base's file-content manager.
class VLComponentsDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeComponents; }
  std::int32_t productType() override { return 15; }
  std::string productTypeKey() const override { return "VComponents"; }
  bool needLinkLibs() override { return true; }
  bool isInstalled() override { return isInstalledRequiringLatest(); }
  void downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error) override;
  using VLDownloadObject::downloadFinishedWithResult;
};

#pragma once

#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The speech-recognition library, installed under the application-support
// folder. Any offered version that differs from the installed one is taken,
// downgrades included; only replies of resource type 1 reach it.
class VLASRLibraryDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeASRLibrary; }
  std::int32_t productType() override { return 27; }
  std::vector<std::string> classRelatedFiles() const override { return {"asrkernel.framework"}; }
  std::uint64_t checkUpdateResourceType() const override { return 1; }
  std::string destinationDirectory() override;
  bool needDownloadWithVersion(const std::string& version) override;
  bool isInstalled() override { return isInstalledRequiringLatest(); }
};

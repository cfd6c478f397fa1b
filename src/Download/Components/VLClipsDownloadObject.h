/*
 * Describes one component to the shared download base class through constant answers and one
 * stricter installed check.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The clips recorder.
class VLClipsDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeClips; }
  std::int32_t productType() override { return 21; }
  std::string productTypeKey() const override { return "VeltClips"; }
  bool needLinkLibs() override { return true; }
  // Overrides the check without a location, not the per-location one.
  bool isInstalled() override { return isInstalledRequiringLatest(); }
};

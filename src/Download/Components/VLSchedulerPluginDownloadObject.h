/*
 * Describes one resource bundle to the shared download base class.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The meeting-scheduler plug-in's resources.
class VLSchedulerPluginDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeSchedulerPlugin; }
  std::int32_t productType() override { return 23; }
  // Names the bundle directly, where sibling classes give a product key instead.
  std::vector<std::string> classRelatedFiles() const override { return {"vSchedulePluginRes.bundle"}; }
  // An outdated bundle does not count as installed.
  bool isInstalled() override { return isInstalledRequiringLatest(); }
};

/*
 * Describes one component to the shared download base class through small overrides, with no state
 * of its own.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The calendar client.
class VLCalendarDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeCalendar; }
  std::int32_t productType() override { return 17; }
  std::string productTypeKey() const override { return "Calendar"; }
  bool needLinkLibs() override { return true; }
  // The flag is passed on unchanged, so either location is held to the latest-version rule.
  bool isInstalledForIsInApp(bool isInApp) override { return isInstalledForIsInAppRequiringLatest(isInApp); }
};

/*
 * Plain data for a device row, set and read through public fields. Both images start as zero-size
 * objects, not null, and the row's action starts enabled.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSImage.h"
#include "Foundation/NSObject.h"

// What one row of the older device list shows.
class VLSAccountDeviceViewModel : public NSObject {
 public:
  std::string deviceID;
  std::string resouce;
  std::string deviceName;
  std::shared_ptr<NSImage> icon = std::make_shared<NSImage>("", NSSize{});
  std::string descriptionStr;
  std::shared_ptr<NSImage> presenceImage = std::make_shared<NSImage>("", NSSize{});
  std::string status;
  std::string buttonHelpString;
  bool actionEnabled = true;
};

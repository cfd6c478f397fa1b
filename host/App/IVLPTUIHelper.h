#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// Router singleton: the main application's user-interface helper.
class IVLPTUIHelper {
 public:
  virtual ~IVLPTUIHelper() = default;
  virtual bool isInMeeting() = 0;
  virtual void restartTheApplication() {}
  // Sends a new profile picture to the account.
  virtual void uploadAvatar(std::shared_ptr<NSImage> image) { (void)image; }
};

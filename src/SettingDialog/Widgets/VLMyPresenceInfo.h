#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "AppKit/NSImage.h"
#include "Foundation/NSObject.h"

// What the pages show for the signed-in user's presence: the status text, the
// presence icon and the sentence screen readers speak. Built once; each
// property reads and writes whole under a lock, so any thread may read it.
class VLMyPresenceInfo : public NSObject {
 public:
  // initWithPresence:status: with the host chat's presence and status codes.
  VLMyPresenceInfo(std::int32_t presence, std::int32_t status);

  std::string statusDescription() const;
  void setStatusDescription(std::string text);
  std::shared_ptr<NSImage> presenceImage() const;
  void setPresenceImage(std::shared_ptr<NSImage> image);
  std::string accessibilityString() const;
  void setAccessibilityString(std::string text);

 private:
  mutable std::mutex mutex_;
  std::string statusDescription_;
  std::shared_ptr<NSImage> presenceImage_;
  std::string accessibilityString_;
};

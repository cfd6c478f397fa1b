#pragma once

#include <memory>
#include <string>

#include "AppKit/NSGeometry.h"

class NSView;
class NSImage;

// Router protocol by which the host's main window drives the profile menu
// opened from the user's avatar; the host calls it on the main thread.
class IVLProfileMenuController {
 public:
  virtual ~IVLProfileMenuController() = default;
  virtual void popupAtPosition(NSPoint position, const std::shared_ptr<NSView>& inView, unsigned anchorCorner) = 0;
  virtual void close() = 0;
  virtual void onAICreditInfoUpdated() = 0;
  virtual bool shown() const = 0;
  virtual bool isStatusMessageEditable() const = 0;
  virtual void setIsStatusMessageEditable(bool editable) = 0;
  virtual std::shared_ptr<NSImage> imgUserAvatar() const = 0;
  virtual void setImgUserAvatar(std::shared_ptr<NSImage> image) = 0;
  virtual std::shared_ptr<NSImage> presenceImage() const = 0;
  virtual void setPresenceImage(std::shared_ptr<NSImage> image) = 0;
  virtual std::string presenceDes() const = 0;
  virtual void setPresenceDes(std::string text) = 0;
};

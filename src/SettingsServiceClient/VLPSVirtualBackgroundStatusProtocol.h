/*
 * Lets an observer receive virtual background changes as callbacks; every notification is pure
 * virtual, so a concrete observer must define them all, even those it has no use for.
 */
#pragma once

#include <cstdint>
#include <string>

#include "AppKit/NSColor.h"

// Virtual-background changes reported by the settings service, on its thread.
class VLPSVirtualBackgroundStatusProtocol {
 public:
  virtual ~VLPSVirtualBackgroundStatusProtocol() = default;
  virtual void psNotifyVirtualBackgroundEnableChangedForScene(unsigned long scene) = 0;
  virtual void psOnVBConfigChanged() = 0;
  virtual void psOnVBItemsChanged() = 0;
  virtual void psVBGreenScreenColorChanged(const NSColor& color) = 0;
  virtual void psVBDownloadResult(const std::string& itemID, long result) = 0;
};

/*
 * Writes a picture's size as text for logs or comparison, cutting fractions: 640.9 by 480 gives
 * "640x480".
 */
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "ps/SimVideoDeviceMgr.h"

namespace ps {

std::string SimPictureSize(const void* picture) {
  if (!picture) return "none";
  // The untyped pointer must really point to an NSBitmapImageRep.
  auto size = static_cast<const NSBitmapImageRep*>(picture)->size();
  return std::to_string(static_cast<long>(size.width)) + "x" + std::to_string(static_cast<long>(size.height));
}

}  // namespace ps

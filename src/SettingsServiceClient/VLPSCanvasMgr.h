#pragma once

#include "AppKit/NSGeometry.h"
#include "SettingsServiceClient/VLPSObject.h"

namespace ps {
class IPSCanvas;
}

// The scene's root canvases; registers no sink.
class VLPSCanvasMgr : public VLPSObject {
 public:
  using VLPSObject::VLPSObject;
  ps::IPSCanvas* generateRootCanvasWithRect(NSRect rect);
  ps::IPSCanvas* fetchRootCanvasWithHandler(void* handle);
};

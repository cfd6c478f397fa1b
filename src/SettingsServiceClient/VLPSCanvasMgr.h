#pragma once

#include "SettingsServiceClient/VLPSObject.h"

// The scene's canvases; registers no sink.
class VLPSCanvasMgr : public VLPSObject {
 public:
  using VLPSObject::VLPSObject;
};

#pragma once

#include "SettingsServiceClient/VLPSObject.h"

// One per scene; its identity is the router object of the scene's filtered
// broadcasts.
class VLPSSceneContext : public VLPSObject {
 public:
  using VLPSObject::VLPSObject;
};

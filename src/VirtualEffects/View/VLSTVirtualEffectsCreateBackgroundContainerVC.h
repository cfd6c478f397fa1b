#pragma once

#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"

// The main process's create-background frame: the meeting's, under the main name.
class VLSTVirtualEffectsCreateBackgroundContainerVC : public VLVECreateBackgroundContainerVC {
 public:
  using VLVECreateBackgroundContainerVC::VLVECreateBackgroundContainerVC;
};

#pragma once

#include "Avatar/Realistic/VLRAReadyViewControllerDelegateBase.h"

// The main process's name for the ready step's delegate.
class VLSTRealisticAvatarReadyViewControllerDelegate : public VLRAReadyViewControllerDelegateBase {};

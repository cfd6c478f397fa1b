#pragma once

#include "Avatar/Realistic/VLRACreationFailedViewControllerDelegateBase.h"

// The main process's name for the creation failed step's delegate.
class VLSTRealisticAvatarCreationFailedViewControllerDelegate : public VLRACreationFailedViewControllerDelegateBase {};

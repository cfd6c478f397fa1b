#pragma once

#include "Avatar/Realistic/VLRACreationFailedViewControllerDelegateBase.h"

// The meeting process's name for the creation failed step's delegate.
class VLRACreationFailedViewControllerDelegate : public VLRACreationFailedViewControllerDelegateBase {};

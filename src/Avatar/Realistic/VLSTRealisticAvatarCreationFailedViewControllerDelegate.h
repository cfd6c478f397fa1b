#pragma once

#include "Avatar/Realistic/VLRACreationFailedViewControllerDelegateBase.h"

class VLSTRealisticAvatarCreationFailedViewControllerDelegate : public VLRACreationFailedViewControllerDelegateBase {};

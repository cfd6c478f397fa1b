#pragma once

#include "Avatar/Realistic/VLRACreationFailedViewControllerDelegateBase.h"

class VLRACreationFailedViewControllerDelegate : public VLRACreationFailedViewControllerDelegateBase {};

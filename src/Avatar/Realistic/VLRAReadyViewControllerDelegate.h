#pragma once

#include "Avatar/Realistic/VLRAReadyViewControllerDelegateBase.h"

class VLRAReadyViewControllerDelegate : public VLRAReadyViewControllerDelegateBase {};

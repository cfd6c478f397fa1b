#pragma once

#include "Avatar/Realistic/VLRAReadyViewControllerDelegateBase.h"

// The meeting process's name for the ready step's delegate.
class VLRAReadyViewControllerDelegate : public VLRAReadyViewControllerDelegateBase {};

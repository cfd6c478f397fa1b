#pragma once

#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerDelegateBase.h"

// The meeting process's name for the likeness check step's delegate.
class VLRAVerifyIdentityViewControllerDelegate : public VLRAVerifyIdentityViewControllerDelegateBase {};

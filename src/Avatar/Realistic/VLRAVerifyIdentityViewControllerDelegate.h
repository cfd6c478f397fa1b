#pragma once

#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerDelegateBase.h"

// The meeting process's likeness-check step's delegate.
class VLRAVerifyIdentityViewControllerDelegate : public VLRAVerifyIdentityViewControllerDelegateBase {};

#pragma once

#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerDelegateBase.h"

// The main process's likeness-check step's delegate.
class VLSTRealisticAvatarVerifyIdentityViewControllerDelegate : public VLRAVerifyIdentityViewControllerDelegateBase {};

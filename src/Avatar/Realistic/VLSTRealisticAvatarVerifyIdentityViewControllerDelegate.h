#pragma once

#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerDelegateBase.h"

// The main process's name for the likeness check step's delegate.
class VLSTRealisticAvatarVerifyIdentityViewControllerDelegate : public VLRAVerifyIdentityViewControllerDelegateBase {};

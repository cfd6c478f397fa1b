#pragma once

#include "Avatar/Realistic/VLRAConferenceBackend.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerBase.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerDelegate.h"

// The meeting process's likeness check step.
struct VLRAVerifyIdentityViewControllerTraits {
  using Delegate = VLRAVerifyIdentityViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLRAVerifyIdentityViewController
    : public VLRAVerifyIdentityViewControllerBase<VLRAVerifyIdentityViewControllerTraits> {};

extern template class VLRAVerifyIdentityViewControllerBase<VLRAVerifyIdentityViewControllerTraits>;

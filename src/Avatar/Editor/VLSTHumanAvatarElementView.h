/*
 * Fixes the shared element view template to VLSTHumanAvatarTraits, with its grid and delegate
 * headers.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarElementViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCollectionView.h"
#include "Avatar/Editor/VLSTHumanAvatarElementViewDelegate.h"

class VLSTHumanAvatarElementView : public VLHumanAvatarElementViewBase<VLSTHumanAvatarTraits> {};

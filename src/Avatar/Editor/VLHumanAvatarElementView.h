/*
 * Binds the grid template to the VLHumanAvatarTraits types, adding no behaviour of its own.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarCollectionView.h"
#include "Avatar/Editor/VLHumanAvatarElementViewBase.h"
#include "Avatar/Editor/VLHumanAvatarElementViewDelegate.h"

class VLHumanAvatarElementView : public VLHumanAvatarElementViewBase<VLHumanAvatarTraits> {};

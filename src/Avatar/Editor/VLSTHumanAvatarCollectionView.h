/*
 * Fixes the shared collection view template to VLSTHumanAvatarTraits and adds no members.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarCollectionViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCollectionViewItem.h"

class VLSTHumanAvatarCollectionView : public VLHumanAvatarCollectionViewBase<VLSTHumanAvatarTraits> {};

/*
 * Binds the collection view template to VLHumanAvatarTraits and adds no members.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarCollectionViewBase.h"
#include "Avatar/Editor/VLHumanAvatarCollectionViewItem.h"

class VLHumanAvatarCollectionView : public VLHumanAvatarCollectionViewBase<VLHumanAvatarTraits> {};

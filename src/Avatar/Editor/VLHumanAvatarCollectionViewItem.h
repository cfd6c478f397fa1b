/*
 * Binds the grid's cell template to VLHumanAvatarTraits, including the container, root view,
 * delegate and record headers, and adds no members.
 */
#pragma once

#include "Avatar/Editor/VLAvatarImageContainerView.h"
#include "Avatar/Editor/VLAvatarImagesCollectionItemView.h"
#include "Avatar/Editor/VLHumanAvatarCollectionViewItemBase.h"
#include "Avatar/Editor/VLHumanAvatarCollectionViewItemDelegate.h"
#include "Avatar/Editor/VLHumanAvatarElementModel.h"

class VLHumanAvatarCollectionViewItem : public VLHumanAvatarCollectionViewItemBase<VLHumanAvatarTraits> {};

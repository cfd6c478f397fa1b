/*
 * Fixes the shared collection view item template to VLSTHumanAvatarTraits, and also brings in its
 * delegate, record and image view headers.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarCollectionViewItemBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCollectionViewItemDelegate.h"
#include "Avatar/Editor/VLSTHumanAvatarElementModel.h"
#include "Avatar/Editor/VLSTHumanAvatarImageContainerView.h"
#include "Avatar/Editor/VLSTHumanAvatarImagesCollectionItemView.h"

class VLSTHumanAvatarCollectionViewItem : public VLHumanAvatarCollectionViewItemBase<VLSTHumanAvatarTraits> {};

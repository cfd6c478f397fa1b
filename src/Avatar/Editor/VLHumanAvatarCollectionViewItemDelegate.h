/*
 * Binds the cell's delegate template to VLHumanAvatarTraits and adds no members.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarCollectionViewItemDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLHumanAvatarCollectionViewItemDelegate : public VLHumanAvatarCollectionViewItemDelegateBase<VLHumanAvatarTraits> {};

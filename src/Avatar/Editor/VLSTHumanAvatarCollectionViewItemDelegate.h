/*
 * Fixes the shared item delegate template to VLSTHumanAvatarTraits, adding no calls.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarCollectionViewItemDelegateBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCollectionViewItemDelegate
    : public VLHumanAvatarCollectionViewItemDelegateBase<VLSTHumanAvatarTraits> {};

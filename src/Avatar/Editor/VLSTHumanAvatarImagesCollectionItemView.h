/*
 * Fixes the shared image item view template to VLSTHumanAvatarTraits, unchanged.
 */
#pragma once

#include "Avatar/Editor/VLAvatarImagesCollectionItemViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarImagesCollectionItemView : public VLAvatarImagesCollectionItemViewBase<VLSTHumanAvatarTraits> {};

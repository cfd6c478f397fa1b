#pragma once

#include <cstdint>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "VirtualEffects/Common/VLVEVideoSettingItem.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAppearanceTile.h"

// The Appearance section's tile of the meeting, over its video interface.
class VLVECollectionViewAppearanceItem : public VLVirtualEffectsAppearanceTile<VLVirtualEffectsCopy> {};
// The main process's tile, over the settings service's video configuration
// of scene 1.
class VLSTVirtualEffectsCollectionViewAppearanceItem : public VLVirtualEffectsAppearanceTile<VLSTVirtualEffectsCopy> {};

// Made once, in VLVirtualEffectsCopy.cpp and VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsAppearanceTile<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsAppearanceTile<VLSTVirtualEffectsCopy>;

#include "VirtualEffects/View/VLVECollectionVideoHeadView.h"

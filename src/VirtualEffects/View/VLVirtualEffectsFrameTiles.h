#pragma once

#include <cstdint>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "VirtualEffects/Common/VLVEVideoSettingItem.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAppearanceTile.h"

// The Appearance section's tile of the meeting, over its video interface.
class VLVECollectionViewAppearanceItem
    : public VLVirtualEffectsAppearanceTile<VLVEVideoSettingItem,
                                            VLVEAppearanceBackend<VLVECollectionViewAppearanceItem>> {};
// The main process's tile, over the settings service's video configuration
// of scene 1.
class VLSTVirtualEffectsCollectionViewAppearanceItem
    : public VLVirtualEffectsAppearanceTile<VLSTVirtualEffectsVideoSettingItem,
                                            VLVEAppearanceBackend<VLSTVirtualEffectsCollectionViewAppearanceItem>> {};

// Made once, in VLVECollectionViewAppearanceItem.cpp and
// VLSTVirtualEffectsCollectionViewAppearanceItem.cpp.
extern template class VLVirtualEffectsAppearanceTile<VLVEVideoSettingItem,
                                                     VLVEAppearanceBackend<VLVECollectionViewAppearanceItem>>;
extern template class VLVirtualEffectsAppearanceTile<
    VLSTVirtualEffectsVideoSettingItem, VLVEAppearanceBackend<VLSTVirtualEffectsCollectionViewAppearanceItem>>;

#include "VirtualEffects/View/VLVECollectionVideoHeadView.h"

#pragma once

#include <cstdint>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVEVideoSettingItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAppearanceTile.h"

// The Appearance section's tile of the meeting, over its video interface.
class VLVECollectionViewAppearanceItem
    : public VLVirtualEffectsAppearanceTile<VLVEVideoSettingItem, VLVEAppearanceBackend<VLVECollectionViewAppearanceItem>> {
};
// The main process's tile: the same rows until its settings-service back
// end comes; without a meeting it reads nothing and writes nothing.
class VLSTVirtualEffectsCollectionViewAppearanceItem : public VLVECollectionViewAppearanceItem {};

#include "VirtualEffects/View/VLVECollectionVideoHeadView.h"

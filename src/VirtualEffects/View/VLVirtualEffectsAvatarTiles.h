#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"
#include "VirtualEffects/View/VLVEAvatarTileStore.h"
#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"
#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewUnloginAvatarItem.h"
#include "VirtualEffects/View/VLSTVEAvatarTileStore.h"
#include "VirtualEffects/View/VLVirtualEffectsAvatarTile.h"

// The tiles the avatar sections make. Headless: they keep their model, what
// they draw and the texts a screen reader would read.


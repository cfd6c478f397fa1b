#pragma once

#include <cstdint>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "VirtualEffects/View/VLVEVideoSettingItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAppearanceTile.h"

// The Video section's tile: camera choice and options.
class VLVECollectionViewNewVideoItem : public NSCollectionViewItem {
 public:
  // Its height for a row that wide; fixed until the tile lays out its rows.
  static double calculateHeightForItemWidth(double width) {
    (void)width;
    return kPlaceholderHeight;
  }
  static constexpr double kPlaceholderHeight = 300;
};
class VLSTVirtualEffectsCollectionViewNewVideoItem : public VLVECollectionViewNewVideoItem {};

// The Appearance section's tile of the meeting, over its video interface.
class VLVECollectionViewAppearanceItem
    : public VLVirtualEffectsAppearanceTile<VLVEVideoSettingItem, VLVEAppearanceBackend<VLVECollectionViewAppearanceItem>> {
};
// The main process's tile: the same rows until its settings-service back
// end comes; without a meeting it reads nothing and writes nothing.
class VLSTVirtualEffectsCollectionViewAppearanceItem : public VLVECollectionViewAppearanceItem {};

#include "VirtualEffects/View/VLVECollectionVideoHeadView.h"

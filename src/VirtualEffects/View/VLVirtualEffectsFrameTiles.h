#pragma once

#include <cstdint>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"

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

// The Appearance section's tile; it draws per scene.
class VLVECollectionViewAppearanceItem : public NSCollectionViewItem {
 public:
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }

 private:
  std::int64_t scene_ = 0;
};
class VLSTVirtualEffectsCollectionViewAppearanceItem : public VLVECollectionViewAppearanceItem {};

// The Video section's header; it sets itself up.
class VLVECollectionVideoHeadView : public NSView {};
class VLSTVirtualEffectsCollectionVideoHeadView : public VLVECollectionVideoHeadView {};

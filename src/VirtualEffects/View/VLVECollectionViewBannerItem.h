#pragma once

#include <memory>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSImageView.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/View/VLVECollectionViewBannerView.h"
#include "VirtualEffects/View/VLVEGradientTextView.h"

// The full-width banner at the head of the avatars inviting the user to
// create a custom avatar: the bubble spans the tile, its arrow over the
// second avatar tile of the row below, with an icon, a gradient title and a
// picture inside. No model, hover or selection; screen readers skip it.
// Its section makes it and sets nothing on it, so it builds its views when
// made; the arrow follows every change of the tile's width.
class VLVECollectionViewBannerItem : public NSCollectionViewItem {
 public:
  static constexpr const char* kTitle = "LN_RA_Try_Creating_Custom_Avatar_1107967";
  static constexpr const char* kIcon = "setting_realistic_avatar_aik";
  static constexpr const char* kPicture = "setting_AI_avatar_person";
  static constexpr double kTitleFontSize = 16;
  // The avatar tiles' size rule; the arrow sits over the second one.
  static constexpr double kMinTileWidth = 50, kMaxTileWidth = 60;
  static constexpr double kArrowTiles = 1.5;

  VLVECollectionViewBannerItem() : VLVECollectionViewBannerItem(false) {}

  const std::shared_ptr<VLVECollectionViewBannerView>& bannerView() const { return bannerView_; }
  const std::shared_ptr<NSImageView>& aikImageView() const { return aikImageView_; }
  const std::shared_ptr<VLVEGradientTextView>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<NSImageView>& personIconImageView() const { return personIconImageView_; }

  void relayoutArrow();

 protected:
  // The main process's copy makes its own views and asks its own manager.
  explicit VLVECollectionViewBannerItem(bool mainProcess);

 private:
  static std::shared_ptr<IVLVirtualEffectsMgrBase> manager(bool mainProcess);
  void loadView();
  void viewDidLoad();
  void setupUI();

  bool mainProcess_;
  std::shared_ptr<VLVECollectionViewBannerView> bannerView_;
  std::shared_ptr<NSImageView> aikImageView_;
  std::shared_ptr<VLVEGradientTextView> titleLabel_;
  std::shared_ptr<NSImageView> personIconImageView_;
};

// The main process's banner: the tile width is the main manager's answer.
class VLSTVirtualEffectsCollectionViewBannerItem : public VLVECollectionViewBannerItem {
 public:
  VLSTVirtualEffectsCollectionViewBannerItem() : VLVECollectionViewBannerItem(true) {}
};

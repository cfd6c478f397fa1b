#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSVisualEffectView.h"
#include "Foundation/VLThreadCheck.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLContentCollectionView.h"

// Step 6 of the realistic-avatar flow: a large 16:9 preview, one row of
// 70-point outfit tiles ("Use Photo", then the host's garments in the
// host's order) and Create avatar. Every appearance and every element
// event rebuild the row with "Use Photo" chosen. A garment whose preview is
// missing is asked for when chosen; the preview and its tile wait under a
// veil until the host reports it. Create avatar is enabled only when no
// preview loads and the choice's preview has a file id, the one the flow
// generates from. Copy: ChooseOutfitDelegate, backend(), OutfitModel,
// OutfitTile, Events, outfitModelFromRecord. Main thread only: process
// events come through the flow's event hook.
template <class Copy>
class VLRAChooseOutfitViewControllerBase : public VLBaseViewController,
                                           public VLContentCollectionViewDelegate,
                                           public NSCollectionViewDataSource,
                                           public Copy::Events {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::ChooseOutfit;
  using Delegate = typename Copy::ChooseOutfitDelegate;
  using Model = typename Copy::OutfitModel;
  using Tile = typename Copy::OutfitTile;
  using EventProtocol = typename Copy::Events;

  static constexpr std::int32_t kGarmentCategory = 2;
  static constexpr std::int64_t kStylized = 1;
  static constexpr std::uint32_t kStyleDownloaded = 1;
  static constexpr double kPreviewInset = 42;
  static constexpr double kPreviewAspect = 0.5625;
  static constexpr double kPreviewRadius = 12;
  static constexpr double kStripGap = 12;
  static constexpr double kStripHeight = 94;
  static constexpr double kButtonGap = 24;
  static constexpr double kButtonHeight = 32;
  static constexpr double kTileSide = 70;
  static constexpr double kTileSpacing = 10;
  static constexpr double kStripInset = 12;
  static constexpr double kNudge = 1;
  static constexpr int kCreateColorStyle = 0;
  static constexpr const char* kCreateKey = "LN_RA_Create_Avatar_1107967";
  static constexpr const char* kUsePhotoKey = "LN_RA_Photo_Outfit_1107967";
  static constexpr const char* kStripLabel = "Outfits";
  static constexpr const char* kUsePhotoName = "Use Photo";

  ~VLRAChooseOutfitViewControllerBase() override;

  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<NSImage>& uploadPhoto() const { return uploadPhoto_; }
  void setUploadPhoto(std::shared_ptr<NSImage> photo) {
    VL_CHECK_MAIN_THREAD();
    uploadPhoto_ = std::move(photo);
  }
  std::int64_t avatarStyle() const { return avatarStyle_; }
  void setAvatarStyle(std::int64_t style) {
    VL_CHECK_MAIN_THREAD();
    avatarStyle_ = style;
  }

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewWillDisappear() override;

  const std::shared_ptr<NSImageView>& previewImageView();
  const std::shared_ptr<NSVisualEffectView>& previewOverlayView();
  const std::shared_ptr<NSProgressIndicator>& previewLoadingSpinner();
  const std::shared_ptr<VLContentCollectionView>& collectionView();
  const std::shared_ptr<NSScrollView>& scrollView();
  const std::shared_ptr<VLButton>& createAvatarButton();
  const std::vector<std::shared_ptr<Model>>& dataSource() const { return dataSource_; }
  const std::shared_ptr<Model>& selectedOutfitModel() const { return selectedOutfitModel_; }

  void setupUI();
  void layoutViews();
  void reloadData();
  void updatePreviewImage();
  void showPreviewLoading();
  void hidePreviewLoading();
  void updateCreateAvatarButtonEnabled();
  void onCreateAvatarButtonClicked();
  void scrollerStyleChanged();

  std::int64_t collectionViewNumberOfItemsInSection(NSCollectionView& view, std::int64_t section) override;
  std::shared_ptr<NSCollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(
      NSCollectionView& view, const NSIndexPath& indexPath) override;
  bool collectionViewShouldChangeVLSelect(VLContentCollectionView& view, bool select,
                                          const NSIndexPath& indexPath) override;
  void collectionViewChangeVLSelected(VLContentCollectionView& view, bool selected,
                                      const NSIndexPath& indexPath) override;

  void onPhotorealisticAvatarElementDataBaseUpdated() override;
  void onPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) override;
  void onPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                      const velt_data::Custom3DAvatarElementId& elementID) override;
  void onUploadPhotorealisticAvatarPhoto(bool success) override;

 private:
  void log(const char* selector, const std::string& message, int line);
  void showImage(std::shared_ptr<NSImage> image);
  void showBlack();
  bool hasIndex(const NSIndexPath& indexPath) const;

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<NSImage> uploadPhoto_;
  std::int64_t avatarStyle_ = 0;
  std::shared_ptr<NSImageView> previewImageView_;
  std::shared_ptr<NSVisualEffectView> previewOverlayView_;
  std::shared_ptr<NSProgressIndicator> previewLoadingSpinner_;
  std::shared_ptr<VLContentCollectionView> collectionView_;
  std::shared_ptr<NSScrollView> scrollView_;
  std::shared_ptr<VLButton> createAvatarButton_;
  std::vector<std::shared_ptr<Model>> dataSource_;
  std::shared_ptr<Model> selectedOutfitModel_;
};

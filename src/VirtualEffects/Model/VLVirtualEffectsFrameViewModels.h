/*
 * Answers the collection view's questions about count, tile, header and size for two sections that
 * hold one tile each. The Copy parameter supplies the section base, the tiles and, for the
 * appearance section, the manager, so one template serves both copies of the feature. The sections
 * add no data members: widths come from the base, and the appearance section asks the manager anew
 * on each call. Four small classes at the end bind the templates to the two copies.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"

// The page's first two sections, one tile each: they place and size the
// tile and its header; the tiles and the manager do the rest.
inline constexpr double kVLVEFrameHeaderHeight = 40;

// Index paths and section numbers are ignored throughout, since there is just one item. Each
// request builds a new tile or header, so nothing kept in an earlier one carries over through this
// class.
template <class Copy>
class VLVirtualEffectsVideoSettingViewModel : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  using VideoItem = typename Copy::VideoTile;
  using HeadView = typename Copy::VideoHeader;
  using Base::Base;
  bool enable() override { return true; }
  std::int64_t numberOfItems() override { return 1; }
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    (void)indexPath;
    auto item = std::make_shared<VideoItem>();
    // The view is loaded here so that it exists before the tile is handed out.
    item->loadViewIfNeeded();
    return item;
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                            const NSIndexPath& indexPath) override {
    (void)indexPath;
    // The template keyword is required because HeadView depends on Copy; without it the "<" would
    // be parsed as a comparison.
    if (kind == NSCollectionElementKindSectionHeader) return HeadView::template make<HeadView>();
    // Other kinds get an empty view instead of null.
    return std::make_shared<NSView>();
  }
  NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath) override {
    (void)indexPath;
    // Read once and used for both values, because the height is computed from this very width.
    double width = this->contentWidth();
    return {width, VideoItem::calculateHeightForItemWidth(width)};
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t section) override {
    (void)section;
    return {this->contentWidth(), kVLVEFrameHeaderHeight};
  }
};

// Differs from the video section in that its height and its need for the media-processing
// component depend on the manager. Without a manager both component checks answer false and the
// tile's height is 0.
template <class Copy>
class VLVirtualEffectsAppearanceViewModel : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  using Manager = typename Copy::Manager;
  using AppearanceItem = typename Copy::AppearanceTile;
  using Base::Base;
  bool enable() override { return true; }
  // Portrait lighting that is on needs the media-processing component.
  bool needCheckPinhole() override {
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    // Both tests are needed: a setting that is on while the device lacks support does not call for
    // the component.
    return manager && manager->isDeviceSupportAttentionLight() && manager->isAttentionLightEnabled();
  }
  // Kept apart from needCheckPinhole and not an override, so code that knows only the section base
  // does not reach it: pose correction has to be asked about separately, through this class.
  bool needCheckPinholeForPoseCorrection() {
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    return manager && manager->shouldShowPoseCorrectionSetting() && manager->isPoseCorrectionEnabled();
  }
  std::int64_t numberOfItems() override { return 1; }
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    (void)indexPath;
    auto item = std::make_shared<AppearanceItem>();
    // The tile is given the section's scene before it is returned.
    item->setScene(this->scene());
    return item;
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                            const NSIndexPath& indexPath) override {
    (void)indexPath;
    if (kind != NSCollectionElementKindSectionHeader) return std::make_shared<NSView>();
    return VLVESectionTitleHeader(localizedString("LN_Appearance_643379"));
  }
  NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath) override {
    (void)indexPath;
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    // The height is the manager's to calculate; only the width comes from the section.
    return {this->contentWidth(), manager ? manager->calculateVideoSettingHeight() : 0};
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t section) override {
    (void)section;
    return {this->contentWidth(), kVLVEFrameHeaderHeight};
  }
};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsVideoSettingViewModel<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsVideoSettingViewModel<VLSTVirtualEffectsCopy>;
// These declarations stop each including source file from instantiating the templates itself.
// Every one needs a matching explicit instantiation, or linking fails; a further Copy would need
// its own pair.
extern template class VLVirtualEffectsAppearanceViewModel<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsAppearanceViewModel<VLSTVirtualEffectsCopy>;

// A class of its own and not an alias, so it can be forward-declared by its plain name. The
// inherited constructors are its whole body, and the same holds for the three classes below.
class VLVECollectionVideoSettingViewModel : public VLVirtualEffectsVideoSettingViewModel<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsVideoSettingViewModel::VLVirtualEffectsVideoSettingViewModel;
};
class VLSTVirtualEffectsCollectionVideoSettingViewModel
    : public VLVirtualEffectsVideoSettingViewModel<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsVideoSettingViewModel::VLVirtualEffectsVideoSettingViewModel;
};
class VLVECollectionAppearanceViewModel : public VLVirtualEffectsAppearanceViewModel<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsAppearanceViewModel::VLVirtualEffectsAppearanceViewModel;
};
class VLSTVirtualEffectsCollectionAppearanceViewModel
    : public VLVirtualEffectsAppearanceViewModel<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsAppearanceViewModel::VLVirtualEffectsAppearanceViewModel;
};

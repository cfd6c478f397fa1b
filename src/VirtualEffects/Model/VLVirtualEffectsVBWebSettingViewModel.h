/*
 * Supplies a section with a single full-width tile and the Backgrounds title, shown when policy
 * leaves backgrounds unlocked but the manager does not report them as enabled. enable() makes that
 * choice, and the remaining overrides give the collection view fixed answers for count, tile,
 * header and sizes. The template takes its backend, manager and tile class from the copy pack, and
 * two small subclasses name the result for each pack.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"

// The Backgrounds header: the part's title.
inline std::shared_ptr<VLContentSupplementaryView> VLVEBackgroundsHeader() {
  return VLVESectionTitleHeader(localizedString("LN_Backgrounds_770243"));
}
// Shared with the main Backgrounds section, so the header keeps its height when one section takes
// the place of the other.
inline constexpr double kVLVEBackgroundsHeaderHeight = 50;

// In place of the Backgrounds sections while backgrounds are off in the
// user's web settings and not locked: one wide tile to the web settings.
template <class Copy>
class VLVirtualEffectsVBWebSettingViewModel : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  using Manager = typename Copy::Manager;
  using Tile = typename Copy::WebSettingTile;
  static constexpr double kTileHeight = 150;
  static constexpr std::int64_t kTileKindBackgrounds = 0;
  using Base::Base;

  bool enable() override {
    // The lock must be known and equal to 0: a missing value hides the tile just as a set lock
    // does.
    auto locked = Copy::backend().policySwitch(VLVEPolicySwitch::VirtualBackgroundLocked);
    if (!locked || *locked != 0) return false;
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    // A missing manager counts as not enabled, so the tile then shows.
    return !(manager && manager->isVideoVBEnable());
  }
  std::int64_t numberOfItems() override { return 1; }
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    (void)indexPath;
    auto tile = std::make_shared<Tile>();
    // The kind is set before the view loads, so it is already in place while the view is being
    // built.
    tile->setItemType(kTileKindBackgrounds);
    tile->loadViewIfNeeded();
    return tile;
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                            const NSIndexPath& indexPath) override {
    (void)indexPath;
    if (kind == NSCollectionElementKindSectionHeader) return VLVEBackgroundsHeader();
    // Kinds other than the header get an empty view, in line with the footer height of 0 below.
    return std::make_shared<NSView>();
  }
  NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath) override {
    (void)indexPath;
    return {this->contentWidth(), kTileHeight};
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t section) override {
    (void)section;
    return {this->contentWidth(), kVLVEBackgroundsHeaderHeight};
  }
  NSSize referenceSizeForFooterInSection(std::int64_t section) override {
    (void)section;
    return {this->contentWidth(), 0};
  }
};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsVBWebSettingViewModel<VLVirtualEffectsCopy>;
// Keeps including files from instantiating the template themselves; without the matching
// definition in a .cpp the link fails.
extern template class VLVirtualEffectsVBWebSettingViewModel<VLSTVirtualEffectsCopy>;

// Adds no behaviour: it gives this pack's section a plain class name and inherits the template's
// constructors.
class VLVECollectionVBWebSettingViewModel : public VLVirtualEffectsVBWebSettingViewModel<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsVBWebSettingViewModel::VLVirtualEffectsVBWebSettingViewModel;
};
class VLSTVirtualEffectsCollectionVBWebSettingViewModel
    : public VLVirtualEffectsVBWebSettingViewModel<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsVBWebSettingViewModel::VLVirtualEffectsVBWebSettingViewModel;
};

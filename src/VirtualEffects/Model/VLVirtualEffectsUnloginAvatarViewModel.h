/*
 * Builds avatar sections that hold a single tile which cannot be selected. A shared base fixes the
 * layout (one item, a title header, no room for a footer) and asks the derived class for the
 * tile's height; the derived class adds the tile itself and decides whether the section is
 * enabled. The sign-in section decides from the login state first and avatar support second. No
 * answer is stored: each call asks the backend and the manager again.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Base/VLSettingHelper.h"
#include "Foundation/VLClassName.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"
#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAvatarTile.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"

// The avatars' title header, shared by the one-tile avatar sections.
inline std::shared_ptr<NSView> VLVEAvatarsHeaderOrEmpty(const std::string& kind) {
  // Sections pass on whatever kind they are asked for, so a footer request also lands here and
  // still gets a view, an empty one.
  if (kind != NSCollectionElementKindSectionHeader) return std::make_shared<NSView>();
  auto header = VLVESectionTitleHeader(localizedString("LN_VirtualAvatars_326342"));
  header->setIdentifier(VLClassName<VLContentSupplementaryView>);
  return header;
}

// One tile, never selected, in a fixed height under the avatars' title,
// in a section of the copy (Copy: the copy's pack).
template <class Copy>
class VLVirtualEffectsSingleAvatarTileSection : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  static constexpr double kHeaderHeight = 50;
  using Base::Base;
  std::int64_t numberOfItems() override { return 1; }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath&) override {
    return VLVEAvatarsHeaderOrEmpty(kind);
  }
  // The height comes from a virtual call, so this one layout serves tiles of different heights,
  // such as the sign-in tile's 128.
  NSSize sizeForItemAtIndexPath(const NSIndexPath&) override { return {this->contentWidth(), tileHeight()}; }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override { return {this->contentWidth(), kHeaderHeight}; }
  // Zero height, so the empty view returned for a footer takes no room under the tile.
  NSSize referenceSizeForFooterInSection(std::int64_t) override { return {this->contentWidth(), 0}; }
  // Refuses selecting and deselecting alike, whatever the path, which is why changeVLSelected has
  // nothing to do.
  bool shouldChangeVLSelect(bool, const NSIndexPath&) override { return false; }
  void changeVLSelected(bool, const NSIndexPath&) override {}

 protected:
  // Pure, so a section that does not state its tile's height cannot be created.
  virtual double tileHeight() const = 0;
};

// In place of the avatar sections for a signed-out user who could have
// avatars: the sign-in tile. The copy's backend answers its login questions.
template <class Copy>
class VLVirtualEffectsUnloginAvatarViewModel : public VLVirtualEffectsSingleAvatarTileSection<Copy> {
 public:
  using Manager = typename Copy::Manager;
  static constexpr double kTileHeight = 128;
  using VLVirtualEffectsSingleAvatarTileSection<Copy>::VLVirtualEffectsSingleAvatarTileSection;

  bool enable() override {
    // A signed-in user or the multi-join subprocess ends the question before the manager is looked
    // up. Otherwise the section shows only when a manager exists and reports 3D avatar support; a
    // null manager hides it.
    if (Copy::backend().isSignedIn() || Copy::backend().isMultiJoinSubProcess()) return false;
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    return manager && manager->canSupport3DAvatarEffect();
  }
  std::string sectionName() const override { return "Avatars"; }
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath&) override {
    // The pack names the tile class, so each copy shows its own tile from the same code.
    auto tile = std::make_shared<typename Copy::UnloginAvatarTile>();
    tile->setIdentifier(VLClassName<typename Copy::UnloginAvatarTile>);
    // The scene goes in before the view loads, so it is already in place when the view sets itself
    // up.
    tile->setScene(this->scene());
    tile->loadViewIfNeeded();
    return tile;
  }

 protected:
  double tileHeight() const override { return kTileHeight; }
};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsSingleAvatarTileSection<VLVirtualEffectsCopy>;
// The base template is declared apart from the derived one: explicitly instantiating a class does
// not do the same for its base, so each needs its own definition.
extern template class VLVirtualEffectsSingleAvatarTileSection<VLSTVirtualEffectsCopy>;
extern template class VLVirtualEffectsUnloginAvatarViewModel<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsUnloginAvatarViewModel<VLSTVirtualEffectsCopy>;

// A class of its own rather than an alias, so it can be forward declared by this name; the
// constructors come over unchanged.
class VLVECollectionUnloginAvatarViewModel : public VLVirtualEffectsUnloginAvatarViewModel<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsUnloginAvatarViewModel::VLVirtualEffectsUnloginAvatarViewModel;
};
class VLSTVirtualEffectsCollectionUnloginAvatarViewModel
    : public VLVirtualEffectsUnloginAvatarViewModel<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsUnloginAvatarViewModel::VLVirtualEffectsUnloginAvatarViewModel;
};

// Avatars turned off in the web settings: a tile to them. Never shown, and
// no page makes it.
class VLSTVirtualEffectsCollectionAvatarWebSettingViewModel
    : public VLVirtualEffectsSingleAvatarTileSection<VLSTVirtualEffectsCopy> {
 public:
  static constexpr double kTileHeight = 150;
  static constexpr std::int64_t kTileKindAvatars = 2;
  using VLVirtualEffectsSingleAvatarTileSection::VLVirtualEffectsSingleAvatarTileSection;
  bool enable() override { return false; }
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath&) override {
    auto tile = std::make_shared<VLSTVirtualEffectsCollectionNavigateToWebSettingItem>();
    tile->setIdentifier(VLClassName<VLSTVirtualEffectsCollectionNavigateToWebSettingItem>);
    tile->setItemType(kTileKindAvatars);
    return tile;
  }

 protected:
  double tileHeight() const override { return kTileHeight; }
};

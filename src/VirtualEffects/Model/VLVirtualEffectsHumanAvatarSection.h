/*
 * Builds the tiles of the user's avatars for a collection view and carries out what a click on one
 * starts. reloadData fills dataSource_, and the item, size and selection methods look their tile
 * up there by index path. A pick goes through marking, data download, package check and save, and
 * can stop at each step until something is fetched. The editor path shares the package check, then
 * shows the editor window and, in the host page, a mask over the page. editor_ and mask_ live only
 * as long as that editing session, and humanAvatarDidUpdate ends it. Callbacks that may run late
 * hold the section weakly.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadTypes.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLClassName.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarSectionParts.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"
#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"
#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAvatarTile.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

namespace vl_avatar_section {
// Components 4 and 6: goes on at once when installed, else through the avatar
// package prompt; only result 1 goes on
// (VLVirtualEffectsHumanAvatarSection+Package.cpp).
void checkPackage(const std::shared_ptr<NSWindow>& parent, bool videoModelPath, std::function<void()> onInstalled,
                  std::function<void()> onFailed);
}  // namespace vl_avatar_section

// The section of the user's own avatars: None, the create tile, the ready
// photorealistic avatars, the cartoon avatars and, while the user has no
// photorealistic avatar, a banner offering one. Picks download what is
// missing and apply; the create tile and Edit open the editor. Copy is
// the copy's pack: its backend, its classes and its records; made with make(),
// which registers for router events and the download notes.
template <class Copy>
class VLVirtualEffectsHumanAvatarSection
    : public Copy::SectionBase,
      public Copy::AvatarEditorDelegate,
      public VLVideoEventProtocol,
      public Copy::RealisticAvatarEvents,
      public VLVirtualEffectsAvatarItemDelegate<VLVirtualEffectsAvatarTile<Copy>, typename Copy::AvatarModel> {
 public:
  using Base = typename Copy::SectionBase;
  using Model = typename Copy::AvatarModel;
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = VLClassName<typename Copy::HumanAvatarSection>;
  using Manager = typename Copy::Manager;
  using Realistic = typename Copy::RealisticAvatars;
  using Editor = typename Copy::AvatarEditor;
  using Id = typename Model::Id;
  using Tile = VLVirtualEffectsAvatarTile<Copy>;
  // These two names are used both to observe in make() and to stop observing in the destructor, so
  // both places must keep using the same constants.
  static constexpr const char* kAvatarDownloaded = "kCustom3DAvatarAllElementsInAvatarDownloaded";
  static constexpr const char* kDefaultPartsDownloaded = "kCustom3DAvatarAllElementsInDefaultComponentDownloaded";
  static constexpr std::int32_t kTrackAvatarChosen = 21;
  // A photorealistic record with another status gets no tile, though it still counts in
  // getAvatarsCount and so still keeps the banner away.
  static constexpr std::int32_t kRealisticReady = 10;
  static constexpr double kMinItemWidth = 50, kMaxItemWidth = 60, kBannerHeight = 60, kHeaderHeight = 50,
                          kFooterHeight = 40;
  // In this scene there is no banner, download prompts get no parent window, and the editor puts a
  // mask over the host view.
  static constexpr VLVirtualEffectsScene kSceneHostPage = 3;
  // Resize with the host's width and height.
  static constexpr unsigned kMaskAutoresizing = 18;

  using Base::Base;
  // Undoes the two observations set up in make(). A further note observed there needs its own
  // removal here.
  ~VLVirtualEffectsHumanAvatarSection() override {
    auto& center = NSNotificationCenter::defaultCenter();
    center.removeObserver(this, kAvatarDownloaded);
    center.removeObserver(this, kDefaultPartsDownloaded);
  }

  // Registration needs a shared_ptr to the section, which does not exist yet inside a constructor,
  // so it is done here once make_shared has returned. A section built directly would get neither
  // router events nor download notes. Section is the concrete class, so the handlers are bound on
  // that type.
  template <class Section>
  static std::shared_ptr<Section> make(const std::shared_ptr<VLContentCollectionView>& collectionView) {
    auto section = std::make_shared<Section>(collectionView);
    // Never unregistered: the router holds targets weakly.
    auto& router = VLRouterCenter::shared();
    router.template registerTartget<VLVideoEventProtocol>(section);
    router.template registerTartget<typename Copy::RealisticAvatarEvents>(section);
    VLVEAvatarObserveNote(section, kAvatarDownloaded, &Section::onCustom3DAvatarAllElementsInAvatarDownloaded);
    VLVEAvatarObserveNote(section, kDefaultPartsDownloaded,
                          &Section::onCustom3DAvatarAllElementsInDefaultComponentDownloaded);
    return section;
  }

  // Hands out the list itself, not a copy: a change made through it changes what the collection
  // view is given next.
  std::vector<std::shared_ptr<Model>>& dataSource() { return dataSource_; }
  bool animalAvatarEnable() const { return animalAvatarEnable_; }
  void setAnimalAvatarEnable(bool on) { animalAvatarEnable_ = on; }
  std::shared_ptr<NSView> maskHostView() const { return maskHostView_.lock(); }
  void setMaskHostView(std::weak_ptr<NSView> view) { maskHostView_ = std::move(view); }
  const std::shared_ptr<NSView>& avatarWindowMaskView() const { return mask_; }
  // Nil until the editor is first opened, and again once it closed.
  const std::shared_ptr<Editor>& humanAvatarMgrIfAny() const { return editor_; }

  // One usable kind of avatar is enough to show the section. Without a supporting manager the
  // answer is false, even when photorealistic avatars are available.
  bool enable() override {
    auto manager = VLVEAvatarSupportingManager<Copy>();
    return manager && (realisticAvailable() || manager->isCustom3DAvatarEnabled());
  }

  // Rebuilds the list from nothing, so earlier tile objects and their selection marks are dropped,
  // and selection is worked out again from isEffective. The view is not told; a caller that wants
  // the change on screen must reload it too. The order of the calls is the order of the tiles.
  void reloadData() override {
    dataSource_.clear();
    dataSource_.push_back(VLVEAvatarNoneTile<Model>());
    // When the list cannot be prepared, the section still offers None, so an avatar can be turned
    // off.
    if (!Copy::backend().prepareAvatarList()) return;
    auto create = std::make_shared<Model>();
    create->setItemType(kVLVEAvatarCreate);
    create->setName(localizedString("LN_Human_Avatar_Create_Your_Avatar_351270"));
    dataSource_.push_back(create);
    reloadPhotorealisticAvatarData();
    reloadCartoonAvatarData();
  }

  // Adds to what reloadData has already put in the list, so calling it alone would leave
  // duplicates.
  void reloadPhotorealisticAvatarData() {
    if (!realisticAvailable()) {
      VLSettingLog("photorealistic avatar is not enabled or not supported");
      return;
    }
    auto realistic = Realistic::shared();
    std::int64_t count = realistic->getAvatarsCount();
    VLSettingLog("realistic avatar count:%ld", static_cast<long>(count));
    // The count includes records that are not ready yet. With one avatar still being made, count
    // is 1, so neither a banner nor a tile appears for it.
    if (this->scene() != kSceneHostPage && count < 1) {
      auto banner = std::make_shared<Model>();
      banner->setItemType(kVLVEAvatarBanner);
      // Goes in front of the tiles already there: None moves from index 0 to 1 and the create tile
      // from 1 to 2.
      dataSource_.insert(dataSource_.begin(), banner);
    }
    for (std::int64_t i = 0; i < count; ++i) {
      const auto* record = realistic->getAvatarByIndex(i);
      if (!record) continue;
      if (record->status != kRealisticReady) {
        VLSettingLog("realistic avatar not ready, index = %ld", static_cast<long>(i));
        continue;
      }
      auto tile = Model::initWithPhotorealisticAvatarItem(record);
      // Numbered by record index, not by tile position. If record 0 is not ready and record 1 is,
      // the only tile is named "AI avatar 2", and it keeps that name once record 0 is ready.
      tile->setName(NSStringWithFormat("AI avatar %ld", static_cast<long>(i + 1)));
      tile->setIsSelected(tile->isEffective());
      dataSource_.push_back(tile);
    }
  }

  // Appends after the photorealistic tiles, under the same rule: only reloadData should call it on
  // a freshly cleared list.
  void reloadCartoonAvatarData() {
    auto manager = this->manager();
    if (!manager || !manager->isCustom3DAvatarEnabled()) {
      VLSettingLog("cartoon avatar is not enabled");
      return;
    }
    auto count = Copy::backend().customAvatarCount();
    // No count at all ends here without a log line, while a count of 0 is logged and the loop
    // simply adds nothing.
    if (!count) return;
    VLSettingLog("human avatar count:%d", static_cast<int>(*count));
    for (std::int64_t i = 0; i < *count; ++i) {
      auto tile = Model::initWithCustom3DAvatarItem(Copy::backend().customAvatarAt(i));
      if (!tile) continue;
      tile->setName(NSStringWithFormat("cartoon avatar %d", static_cast<int>(i + 1)));
      tile->setIsSelected(tile->isEffective());
      dataSource_.push_back(tile);
    }
  }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(dataSource_.size()); }

  // Makes a new view item on each call. The banner has its own class and takes no delegate or
  // model here; the other item types share the avatar tile.
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (item && item->itemType() == kVLVEAvatarBanner) {
      auto banner = std::make_shared<typename Copy::BannerTile>();
      banner->setIdentifier(VLClassName<typename Copy::BannerTile>);
      return banner;
    }
    auto tile = std::make_shared<typename Copy::AvatarTile>();
    tile->setIdentifier(VLClassName<typename Copy::AvatarTile>);
    if (auto view = this->collectionView()) tile->setPlace(view, indexPath);
    // With no item behind the index path, a bare tile goes back, so the collection view still gets
    // an object to show.
    if (!item) return tile;
    // The delegate is how Edit on a tile reaches collectionViewAvatarItemShowHumanAvatarWindow
    // below.
    tile->setDelegate(std::static_pointer_cast<typename Tile::Delegate>(selfPtr()));
    tile->setModel(item);
    tile->setScene(this->scene());
    VLVEAvatarDescribeTile(*tile, *item, indexPath, numberOfItems(),
                           item->itemType() == kVLVEAvatarCreate ? ", Try new custom avatars for meetings" : "");
    return tile;
  }

  std::shared_ptr<VLContentSupplementaryView> header() {
    auto view = VLVESectionTitleHeader(localizedString("LN_VirtualAvatars_326342"));
    view->setIdentifier(VLClassName<VLContentSupplementaryView>);
    if (animalAvatarEnable_) view->titleLabel()->setAccessibilityLabel("human avatars");
    return view;
  }
  std::shared_ptr<typename Copy::SwitchView> footer() { return VLVEAvatarKeepSwitchFooter<Copy>(selfPtr()); }
  // The footer condition must agree with referenceSizeForFooterInSection: with animalAvatarEnable_
  // on, no footer is made and its height is 0. A kind that is not handled gets an empty view
  // instead of null.
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath&) override {
    if (kind == NSCollectionElementKindSectionHeader) return header();
    if (kind == NSCollectionElementKindSectionFooter && !animalAvatarEnable_) return footer();
    return std::make_shared<NSView>();
  }

  // The banner takes a full row; the other tiles share one size, worked out between the minimum
  // and maximum item width.
  NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (item && item->itemType() == kVLVEAvatarBanner) return {this->contentWidth(), kBannerHeight};
    return this->dynamicItemSize(kMinItemWidth, kMaxItemWidth);
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override { return {this->contentWidth(), kHeaderHeight}; }
  NSSize referenceSizeForFooterInSection(std::int64_t) override {
    return {this->contentWidth(), animalAvatarEnable_ ? 0.0 : kFooterHeight};
  }

  // Returning false keeps the selection where it is. Deselection is refused, as are tiles that are
  // disabled or show an error. The create tile is a button, not a choice: a click on it starts its
  // work here and still returns false, so the avatar in use stays selected.
  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (!select || !item || item->showDisable() || item->showError()) return false;
    if (item->itemType() != kVLVEAvatarCreate) return true;
    if (!item->dataReady()) {
      VLSettingLog("human avatar default data is not Ready");
      // The first click only fetches the default parts; the reload lets the tile show its new
      // state. The editor opens here on a click made once the data is ready.
      item->startDownloadData();
      reloadCollectionView();
    } else {
      // The create tile has no avatar behind it, so it passes -1, -1 where Edit passes the id of
      // the tile's own avatar.
      showHumanAvatarWindow({-1, -1});
    }
    return false;
  }

  // Marks the tile first, then saves only when both its data and the avatar package are there. If
  // data is missing, this call ends after starting the download with the tile left marked, and
  // nothing is saved here.
  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    if (!selected) return;
    auto item = itemAt(indexPath);
    if (!item) return;
    VLVEAvatarMarkChosen(this->manager(), dataSource_, item, kTrackAvatarChosen);
    if (!item->dataReady()) {
      VLSettingLog("data not Ready ");
      item->startDownloadData();
      reloadCollectionView();
      return;
    }
    // The prompt can stay open longer than the section or its view lives, so both are held weakly.
    // The item is held strongly, because a reloadData in the meantime drops it from the list while
    // the user's choice still refers to it.
    auto weak = weakSelf();
    std::weak_ptr<VLContentCollectionView> weakView = this->collectionView();
    checkPackage(
        promptParent(), false,
        [weak, item] {
          if (auto self = weak.lock()) self->saveHumanAvatarSettingWithItem(item);
        },
        [weak, weakView] {
          // The tile was marked before the package was there. Rebuilding the list takes selection
          // from isEffective again, and reloading the view then shows the avatar that is really in
          // use.
          if (auto self = weak.lock()) self->reloadData();
          if (auto view = weakView.lock()) view->reloadData();
        });
  }

  // After a user choice or a finished download.
  void saveHumanAvatarSettingWithItem(const std::shared_ptr<Model>& item) {
    VLSettingLogEmpty();
    // Nothing after this runs unless a setting was found for the item, so a failed save does not
    // touch the BRB state or reload the manager.
    if (!item || !saveSetting(*item)) return;
    Copy::cleanBRBIfNeeded();
    if (auto manager = this->manager()) manager->reloadDataIfNeed();
  }
  // For a photorealistic avatar whose video model came later: only the save.
  void save3DAvatarSettingPassivelyWithModel(const std::shared_ptr<Model>& item) {
    if (item) saveSetting(*item);
  }

  // Opens the editor for the given avatar once the package is present. The editor needs a visible
  // window to attach to, so this is checked before a prompt is shown. If the download does not
  // succeed, nothing changes, which is why the second callback is empty.
  void showHumanAvatarWindow(const Id& avatarID) {
    auto window = collectionWindow();
    if (!window || !window->isVisible()) {
      VLSettingLog("window is not visible");
      return;
    }
    auto weak = weakSelf();
    checkPackage(
        promptParent(), false,
        [weak, avatarID] {
          auto self = weak.lock();
          if (!self) return;
          // The window is asked for again instead of being captured, since the collection view may
          // have moved or gone while the prompt was open.
          self->humanAvatarMgr()->showHumanAvatarWindow(self->collectionWindow(), avatarID, self->scene());
          self->showAvatarWindowMaskIfNeeded();
        },
        [] {});
  }
  void collectionViewAvatarItemShowHumanAvatarWindow(Tile&, const std::shared_ptr<Model>& model) override {
    if (model) showHumanAvatarWindow(model->custom3DAvatarId());
  }

  // Made on first use with this section as its delegate.
  const std::shared_ptr<Editor>& humanAvatarMgr() {
    // Reused while one session lasts. humanAvatarDidUpdate empties editor_, so the next opening
    // makes a new editor and sets its delegate again.
    if (!editor_) {
      editor_ = std::make_shared<Editor>();
      editor_->setDelegate(std::static_pointer_cast<typename Copy::AvatarEditorDelegate>(selfPtr()));
    }
    return editor_;
  }
  bool isHumanAvatarWindowShowing() const { return editor_ && editor_->isHumanAvatarWindowShowing(); }
  // The mask is taken away even when there is no editor. Hiding it a second time does nothing, as
  // mask_ is already null then.
  void closeHumanAvatarWindowIfNeed() {
    if (editor_) editor_->closeHumanAvatarWindow();
    hideAvatarWindowMaskIfNeeded();
  }

  // Covers the host page while the editor is open. It does nothing outside the host page scene, or
  // when no host view was set or the one set is gone.
  void showAvatarWindowMaskIfNeeded() {
    auto host = maskHostView();
    if (this->scene() != kSceneHostPage || !host) return;
    if (!mask_) {
      mask_ = std::make_shared<typename Copy::AvatarWindowMask>(host->bounds());
      mask_->setAutoresizingMask(kMaskAutoresizing);
      mask_->setWantsLayer(true);
    }
    // Re-added on each show so it sits above everything the page added since.
    if (mask_->superview()) mask_->removeFromSuperview();
    // The autoresizing mask only follows the host while the view is its subview, so the frame is
    // set afresh in case the host was resized in between.
    mask_->setFrame(host->bounds());
    host->addSubview(mask_);
  }
  // Drops the view as well as detaching it; the next show builds another from the host's bounds at
  // that time.
  void hideAvatarWindowMaskIfNeeded() {
    if (mask_) mask_->removeFromSuperview();
    mask_.reset();
  }

  bool respondsToHumanAvatarDidUpdate() const override { return true; }
  void humanAvatarDidUpdate() override {
    // The manager calls this from its own close; keep it alive until it returns.
    auto closing = std::move(editor_);
    hideAvatarWindowMaskIfNeeded();
    if (auto manager = this->manager()) manager->reloadDataIfNeed();
  }

  // Policy changed: an editor doing what is no longer allowed closes.
  void onVirtualBackgroundSettingStatusChanged() override {
    // Nothing to do without an open editor; the list of tiles is not refreshed here.
    if (!editor_ || !editor_->isHumanAvatarWindowShowing()) return;
    auto manager = this->manager();
    // Closes when the section as a whole is off, or when the kind being created is. For example,
    // with photorealistic avatars turned off and cartoon ones still allowed, enable() stays true:
    // an editor creating a cartoon avatar remains open, one creating a photorealistic avatar
    // closes.
    bool close = !enable() ||
                 (editor_->isCreatingRealisticAvatar() && !Realistic::shared()->isPhotorealisticAvatarEnabled()) ||
                 (editor_->isCreatingCartoonAvatar() && !(manager && manager->isCustom3DAvatarEnabled()));
    if (!close) return;
    editor_->closeHumanAvatarWindow();
    hideAvatarWindowMaskIfNeeded();
  }

  // Ended downloads (VLVirtualEffectsHumanAvatarSection+Downloads.h).
  void onVideoModelDownloaded(bool success) override;
  // Goes by the marks on the tiles, not by the saved setting, so it also finds a tile that was
  // picked but not saved yet. Returns null when the selected tile is of another type.
  std::shared_ptr<Model> selectedPhotorealisticAvatar() const {
    for (const auto& item : dataSource_)
      if (item->itemType() == kVLVEAvatarRealistic && item->isSelected()) return item;
    return nullptr;
  }
  void applyPhotorealisticAvatarPassively(const std::shared_ptr<Model>& tile);

  void onCustom3DAvatarAllElementsInAvatarDownloaded(const NSNotification& note);

  void onCustom3DAvatarAllElementsInDefaultComponentDownloaded(const NSNotification& note);

  bool get3DAvatarSettingPersist() { return Copy::backend().avatarSettingPersist(); }
  void onToggleApplyAllFutureMettings(NSButton& sender) {
    // Only state 1, a ticked box, turns this on; the off and mixed states both store false.
    Copy::backend().setAvatarSettingPersist(sender.state() == 1);
  }

 private:
  // Looked up on each call instead of being kept, and it may be null, so callers test it.
  std::shared_ptr<Manager> manager() const { return VLRouterCenter::shared().singletonForProtocol<Manager>(); }
  // Both are needed: the feature must be enabled and the device must be able to run it.
  static bool realisticAvailable() {
    auto realistic = Realistic::shared();
    return realistic->isPhotorealisticAvatarEnabled() && realistic->canDeviceSupportPhotorealisticAvatar();
  }
  // Base supplies shared_from_this, so the pointer has to be cast back down to this class. It
  // works only while a shared_ptr owns the section, so it must not be called from a constructor or
  // the destructor.
  std::shared_ptr<VLVirtualEffectsHumanAvatarSection> selfPtr() {
    return std::dynamic_pointer_cast<VLVirtualEffectsHumanAvatarSection>(static_cast<Base*>(this)->shared_from_this());
  }
  std::weak_ptr<VLVirtualEffectsHumanAvatarSection> weakSelf() { return selfPtr(); }
  std::shared_ptr<Model> itemAt(const NSIndexPath& indexPath) const { return VLVEAvatarItemAt(dataSource_, indexPath); }
  void reloadCollectionView() {
    if (auto view = this->collectionView()) view->reloadData();
  }
  // Null when the collection view is gone or is not in a window.
  std::shared_ptr<NSWindow> collectionWindow() const {
    auto view = this->collectionView();
    return view ? view->window() : nullptr;
  }
  // Download prompts stand alone in a host page.
  std::shared_ptr<NSWindow> promptParent() const {
    return this->scene() == kSceneHostPage ? nullptr : collectionWindow();
  }
  // Returns false when there is no setting for this type and index, which the user-driven save
  // uses to stop. The manager gets a pointer to a local, good only during the call.
  bool saveSetting(const Model& item) {
    auto setting = Copy::avatarSettingFor(item.type(), item.index());
    if (!setting) return false;
    if (auto manager = this->manager()) manager->save3DAvatarSetting(&*setting);
    return true;
  }
  static std::int64_t number(const NSNotification& note, const char* key) { return VLVEAvatarNoteNumber(note, key); }
  static bool isPackageInstalled() { return VLVEAvatarPackageInstalled(); }
  // Forwards to the plain function, so the prompt code is compiled once instead of once for each
  // Copy.
  static void checkPackage(const std::shared_ptr<NSWindow>& parent, bool videoModelPath,
                           std::function<void()> onInstalled, std::function<void()> onFailed) {
    vl_avatar_section::checkPackage(parent, videoModelPath, std::move(onInstalled), std::move(onFailed));
  }

  // Position in this list is the item number in the collection view, so a change to its length or
  // order must be followed by a reload of the view.
  std::vector<std::shared_ptr<Model>> dataSource_;
  std::shared_ptr<Editor> editor_;
  // Set only between showing and hiding the mask.
  std::shared_ptr<NSView> mask_;
  bool animalAvatarEnable_ = false;
  // Held weakly: the section does not keep the page's view alive, and a host that has gone simply
  // means no mask.
  std::weak_ptr<NSView> maskHostView_;
};

#include "VirtualEffects/Model/VLVirtualEffectsHumanAvatarSection+Downloads.h"

/*
 * Keeps a list of tile models rebuilt from the backend's animal avatar records and answers the
 * collection view's questions from it. A pick first moves the selection flag, then takes one of
 * three paths: fetch the avatar's data, ask for the package, or save the setting at once. When
 * data has to be fetched, the work resumes in the data note's handler, which looks the tile up
 * again and applies it if it is still selected. Both prompts hold the section weakly, so an answer
 * that comes after the section is gone does nothing.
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

// The animal avatars the host offers, beside the user's own avatars: a pick
// downloads the avatar's data and the avatar package when missing, then
// applies it. Shown with the cartoon section, it drops its None tile and
// its visible header so the two read as one list. Copy is the copy's
// pack, shared with the cartoon section; made with make(),
// which starts observing the data and thumbnail notes.
template <class Copy>
class VLVirtualEffectsAnimalAvatarSection : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  using Model = typename Copy::AvatarModel;
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = VLClassName<typename Copy::AnimalAvatarSection>;
  using Manager = typename Copy::Manager;
  using Tile = VLVirtualEffectsAvatarTile<Copy>;
  static constexpr const char* kDataDownloaded = "kVLFaceMakeupDataDownloaded";
  static constexpr const char* kThumbDownloaded = "kVLFaceMakeupThumbDownloaded";
  // The notes' cate of animal avatars.
  static constexpr std::int64_t kCateAnimal = 5;
  static constexpr std::int32_t kTrackAvatarChosen = 21;
  static constexpr double kMinItemWidth = 50, kMaxItemWidth = 60, kHeaderHeight = 50, kMergedHeaderHeight = 1,
                          kFooterHeight = 40;
  static constexpr VLVirtualEffectsScene kSceneHostPage = 3;

  using Base::Base;
  // The handlers hold the section weakly and would do nothing by now; this drops their
  // registrations from the shared center. The two names must stay the same as those make()
  // registers.
  ~VLVirtualEffectsAnimalAvatarSection() override {
    auto& center = NSNotificationCenter::defaultCenter();
    center.removeObserver(this, kDataDownloaded);
    center.removeObserver(this, kThumbDownloaded);
  }

  // Registration needs a shared_ptr to take a weak one from, so it cannot happen in the
  // constructor. A section built directly gets no notes. Section may be a derived class, since the
  // handlers are bound through it.
  template <class Section>
  static std::shared_ptr<Section> make(const std::shared_ptr<VLContentCollectionView>& collectionView) {
    auto section = std::make_shared<Section>(collectionView);
    VLVEAvatarObserveNote(section, kDataDownloaded, &Section::onFaceMakeupDataDownloaded);
    VLVEAvatarObserveNote(section, kThumbDownloaded, &Section::onFaceMakeupThumbDownloaded);
    return section;
  }

  std::vector<std::shared_ptr<Model>>& dataSource() { return dataSource_; }
  bool humanAvatarEnable() const { return humanAvatarEnable_; }
  // Changes the flag alone. The None tile stays or stays away until reloadData() runs again, while
  // the header reads the flag each time it is asked.
  void setHumanAvatarEnable(bool on) { humanAvatarEnable_ = on; }

  // Answers from the service and ignores the base's stored flag. Without a sign-in or a host join
  // token, or on a device that cannot draw 3D avatars, there is no manager and the section is off.
  bool enable() override {
    auto manager = VLVEAvatarSupportingManager<Copy>();
    return manager && manager->isAnimal3DAvatarEnabled();
  }

  // Builds new models and takes the selection from the avatar in effect, so a pick not yet applied
  // loses its mark here. It does not redraw the view; callers do that separately. With three valid
  // records the list has four tiles, None first, or three when humanAvatarEnable_ is set.
  void reloadData() override {
    dataSource_.clear();
    if (!humanAvatarEnable_) dataSource_.push_back(VLVEAvatarNoneTile<Model>());
    for (const void* record : Copy::backend().animalAvatarRecords()) {
      // A null record gives no model and is skipped, so a tile's position can differ from the
      // record's position.
      auto item = Model::initWithFaceMakeupItem(record);
      if (!item) continue;
      item->setIsSelected(item->isEffective());
      dataSource_.push_back(item);
    }
  }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(dataSource_.size()); }

  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    auto tile = std::make_shared<typename Copy::AvatarTile>();
    tile->setIdentifier(VLClassName<typename Copy::AvatarTile>);
    if (auto view = this->collectionView()) tile->setPlace(view, indexPath);
    auto item = itemAt(indexPath);
    // An index path outside the list still gets a tile, with no model, rather than null.
    if (!item) return tile;
    tile->setModel(item);
    VLVEAvatarDescribeTile(*tile, *item, indexPath, numberOfItems());
    return tile;
  }

  // Beside the cartoon section the header only names the list to a screen reader.
  std::shared_ptr<VLContentSupplementaryView> header() {
    auto view =
        VLVESectionTitleHeader(humanAvatarEnable_ ? std::string() : localizedString("LN_VirtualAvatars_326342"));
    view->setIdentifier(VLClassName<VLContentSupplementaryView>);
    if (humanAvatarEnable_) view->titleLabel()->setAccessibilityLabel("animal avatars");
    return view;
  }
  std::shared_ptr<typename Copy::SwitchView> footer() { return VLVEAvatarKeepSwitchFooter<Copy>(selfPtr()); }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath&) override {
    if (kind == NSCollectionElementKindSectionHeader) return header();
    if (kind == NSCollectionElementKindSectionFooter) return footer();
    // A kind that is neither header nor footer gets an empty view, so the caller does not receive
    // null.
    return std::make_shared<NSView>();
  }

  NSSize sizeForItemAtIndexPath(const NSIndexPath&) override {
    return this->dynamicItemSize(kMinItemWidth, kMaxItemWidth);
  }
  // Merged with the cartoon section, the header shrinks from 50 to 1: a content width of 300 gives
  // 300 by 1.
  NSSize referenceSizeForHeaderInSection(std::int64_t) override {
    return {this->contentWidth(), humanAvatarEnable_ ? kMergedHeaderHeight : kHeaderHeight};
  }
  NSSize referenceSizeForFooterInSection(std::int64_t) override { return {this->contentWidth(), kFooterHeight}; }

  // The choice can move to another tile, never be cleared.
  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (!item) return false;
    // Deselecting passes only for a tile whose flag has already moved elsewhere; the chosen tile
    // refuses it.
    if (!select) return !item->isSelected();
    return !item->showDisable() && !item->showError();
  }

  // Handles the selecting half of a change; the old tile needs no call of its own, because marking
  // the new one clears the flag on the others.
  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    if (!selected) return;
    auto item = itemAt(indexPath);
    if (!item) return;
    // Must come before the data check: the data note's handler applies a tile only if it is
    // selected, so an unmarked pick would be downloaded and then not applied.
    VLVEAvatarMarkChosen(this->manager(), dataSource_, item, kTrackAvatarChosen);
    // Applied once the data arrives.
    if (!item->dataReady()) {
      item->startDownloadData();
      // The flags have just changed and a download was asked for, so the tiles are drawn again.
      reloadCollectionView();
      return;
    }
    if (isPackageInstalled()) {
      saveAvatarSettingWithItem(item);
      return;
    }
    std::weak_ptr<VLVirtualEffectsAnimalAvatarSection> weak = selfPtr();
    std::weak_ptr<VLContentCollectionView> weakView = this->collectionView();
    // The callback holds the model itself, so the picked avatar can be applied even if the list
    // was rebuilt while the prompt was open.
    promptForPackage([weak, weakView, item](bool installed) {
      auto self = weak.lock();
      if (!self) return;
      if (installed) {
        self->saveAvatarSettingWithItem(item);
        return;
      }
      // Without the package the pick is taken back: rebuilding sets the selection from the avatar
      // really in effect, and the redraw then shows it.
      self->reloadData();
      if (auto view = weakView.lock()) view->reloadData();
    });
  }

  // Both routes to applying an avatar end here, the direct pick and the finished download. If the
  // copy has no setting for this type and index, nothing is changed.
  void saveAvatarSettingWithItem(const std::shared_ptr<Model>& item) {
    if (!item) return;
    auto setting = Copy::avatarSettingFor(item->type(), item->index());
    if (!setting) return;
    auto manager = this->manager();
    // The pointer is to a local value and is good only for the length of this call.
    if (manager) manager->save3DAvatarSetting(&*setting);
    Copy::cleanBRBIfNeeded();
    if (manager) manager->reloadDataIfNeed();
  }

  bool get3DAvatarSettingPersist() { return Copy::backend().avatarSettingPersist(); }
  void onToggleApplyAllFutureMettings(NSButton& sender) {
    // State 1 is on; any other state, such as the mixed one, is stored as off.
    Copy::backend().setAvatarSettingPersist(sender.state() == 1);
  }

  // The order of the checks matters. A zero result redraws whatever the cate, while a nonzero one
  // goes on only for animal avatars. With result 1, cate 5, type 2 and index 7, the tile 2/7 is
  // looked up and applied if it is still selected and the package is installed.
  void onFaceMakeupDataDownloaded(const NSNotification& note) {
    if (!isWindowVisible()) return;
    VLSettingLog("%s", note.userInfo.dump().c_str());
    // A missing result also reads as 0, so such a note redraws and applies nothing.
    if (number(note, "result") == 0) {
      reloadCollectionView();
      return;
    }
    if (number(note, "cate") != kCateAnimal) return;
    auto found = itemWithID(number(note, "type"), number(note, "index"));
    // Only the tile still chosen is applied; the prompt is offered for it alone.
    if (!found || !found->isSelected()) {
      reloadCollectionView();
      return;
    }
    if (isPackageInstalled()) {
      saveAvatarSettingWithItem(found);
      return;
    }
    std::weak_ptr<VLVirtualEffectsAnimalAvatarSection> weak = selfPtr();
    // Type and index are kept instead of the model, so the callback can check them against the
    // list as it stands then.
    auto type = found->type();
    auto index = found->index();
    promptForPackage([weak, type, index](bool installed) {
      auto self = weak.lock();
      if (!self) return;
      if (installed) {
        // The list may have been rebuilt meanwhile: apply the avatar only
        // while it is still offered.
        if (auto item = self->itemWithID(type, index)) self->saveAvatarSettingWithItem(item);
        return;
      }
      self->reloadData();
      self->reloadCollectionView();
    });
  }

  // The manager is asked to reload rather than this view. A tile whose file was missing can load
  // it then, since a model keeps an icon only once it was made.
  void onFaceMakeupThumbDownloaded(const NSNotification& note) {
    if (!isWindowVisible()) return;
    VLSettingLog("%s", note.userInfo.dump().c_str());
    if (number(note, "cate") != kCateAnimal) return;
    if (auto manager = this->manager()) manager->reloadDataIfNeed();
  }

 private:
  std::shared_ptr<Manager> manager() const { return VLRouterCenter::shared().singletonForProtocol<Manager>(); }
  // Needs the section to be owned by a shared_ptr already, so it cannot be used during
  // construction.
  std::shared_ptr<VLVirtualEffectsAnimalAvatarSection> selfPtr() {
    return std::dynamic_pointer_cast<VLVirtualEffectsAnimalAvatarSection>(static_cast<Base*>(this)->shared_from_this());
  }
  std::shared_ptr<Model> itemWithID(std::int64_t type, std::int64_t index) const {
    for (const auto& item : dataSource_)
      if (item->type() == type && item->index() == index) return item;
    return nullptr;
  }
  std::shared_ptr<Model> itemAt(const NSIndexPath& indexPath) const { return VLVEAvatarItemAt(dataSource_, indexPath); }
  void reloadCollectionView() {
    if (auto view = this->collectionView()) view->reloadData();
  }
  bool isWindowVisible() const {
    auto view = this->collectionView();
    // No view, or a view outside a window, counts as not visible, and the note handlers then
    // ignore their notes.
    auto window = view ? view->window() : nullptr;
    return window && window->isVisible();
  }
  static std::int64_t number(const NSNotification& note, const char* key) { return VLVEAvatarNoteNumber(note, key); }
  static bool isPackageInstalled() { return VLVEAvatarPackageInstalled(); }
  // The avatar package prompt; no parent window in a host page. Only result
  // 1 counts as installed.
  void promptForPackage(std::function<void(bool installed)> done) {
    auto prompts = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
    auto prompt = prompts ? prompts->dialogueForType(VLDownloadDialogueTypeAvatar) : nullptr;
    if (!prompt) return;
    auto view = this->collectionView();
    auto window = view && this->scene() != kSceneHostPage ? view->window() : nullptr;
    prompt->downloadInWindow(window, nullptr, [done = std::move(done)](VLDownloadResult result, NSErrorPtr) {
      done(result == VLDownloadResultSucceeded);
    });
  }

  std::vector<std::shared_ptr<Model>> dataSource_;
  // Set when the cartoon section is shown too; it governs the None tile, the header's title and
  // spoken label, and the header's height.
  bool humanAvatarEnable_ = false;
};

/*
 * Turns the backend's filter records into tiles, and a click on a tile into a stored setting. Two
 * conditions stand before the write: the tile's own data must be ready, then the pinhole package
 * must be installed. When the data is missing, the click starts a download and the download note
 * later resumes the same path; when the package is missing, a prompt takes over and its callback
 * ends the work. Between these steps the choice lives only in the tiles' selected flags, so
 * reloadData, which derives those flags from the backend, discards a choice not yet written.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadTypes.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLClassName.h"
#include "Merlin/VLLogger.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLContentSupplementaryView.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVideoFilterItem.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

// The Video Filters section: the None tile, then the backend's filters in
// its order, over the copy's section base; the records and the setting are
// the copy's backend's. Made with makeSection, which starts observing the
// filter-data note.
template <class Copy>
class VLVirtualEffectsFilterSection : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  using Model = typename Copy::FilterModel;
  using Manager = typename Copy::Manager;
  using SwitchView = typename Copy::SwitchView;
  using Tile = typename Copy::FilterTile;
  static constexpr const char* kFaceMakeupDataDownloaded = "kVLFaceMakeupDataDownloaded";
  // The note's "cate" value this section answers to; a note with another value changes nothing
  // here.
  static constexpr std::int64_t kCateFilter = 1;
  static constexpr std::int32_t kTrackFilterChosen = 30;
  static constexpr double kMinItemWidth = 50, kMaxItemWidth = 60, kHeaderHeight = 50, kFooterHeight = 40;
  static constexpr int kHeaderTypograph = 3;
  static constexpr VLVirtualEffectsScene kSceneHostPage = 3;

  using Base::Base;
  // Takes back the registration made in makeSection: the center was given a raw pointer, which
  // neither keeps the section alive nor tells when it ends.
  ~VLVirtualEffectsFilterSection() override {
    NSNotificationCenter::defaultCenter().removeObserver(this, kFaceMakeupDataDownloaded);
  }

  // Observing starts after construction because the callback needs a weak_ptr, and that exists
  // only once a shared_ptr owns the object. The same ownership is needed later by footer and
  // promptForPinhole, which call shared_from_this, so a section should be made here and not on the
  // stack.
  template <class Section>
  static std::shared_ptr<Section> makeSection(const std::shared_ptr<VLContentCollectionView>& collectionView) {
    auto section = std::make_shared<Section>(collectionView);
    // Held weakly: a strong capture would let the notification center keep the section alive, and
    // the destructor that removes the observer would not run.
    std::weak_ptr<Section> weak = section;
    NSNotificationCenter::defaultCenter().addObserver(section.get(), kFaceMakeupDataDownloaded, nullptr,
                                                      [weak](const NSNotification& note) {
                                                        if (auto self = weak.lock())
                                                          self->onFaceMakeupDataDownloaded(note);
                                                      });
    return section;
  }

  std::vector<std::shared_ptr<Model>>& dataSource() { return dataSource_; }

  // Without a manager the section counts as disabled; otherwise the feature must be both switched
  // on and supported.
  bool enable() override {
    auto manager = this->manager();
    return manager && manager->isFaceMakeupEnabled() && manager->canSupportFaceMakeup();
  }

  // Rebuilds the list from nothing, with None at position 0: two usable records give three items.
  // Fresh tiles take their selected flag from isEffective, so a pending choice is lost. The view
  // is not told; the caller reloads it afterwards, as the prompt's callback does.
  void reloadData() override {
    dataSource_.clear();
    auto none = std::make_shared<Model>();
    none->setName(localizedString("LN_None_75803"));
    none->setIndex(Model::kNoneIndex);
    // The index has to be set first, since isEffective recognizes the None tile by it. None is
    // selected when the applied list is empty; when the backend gives no list at all, no tile is.
    none->setIsSelected(none->isEffective());
    dataSource_.push_back(none);
    for (const void* record : filterRecords()) {
      auto item = Model::initWithFaceMakeupItem(record);
      // A record that yields no model is skipped, so a position in dataSource_ may differ from the
      // position in filterRecords.
      if (!item) continue;
      item->setIsSelected(item->isEffective());
      dataSource_.push_back(item);
    }
  }

  // The first selected tile decides alone: None needs no package, and neither does a tile that is
  // disabled at the moment. With nothing selected the answer is false.
  bool needCheckPinhole() override {
    for (const auto& item : dataSource_)
      if (item->isSelected()) return !item->isNone() && !item->showDisable();
    return false;
  }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(dataSource_.size()); }

  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    return tileAt(indexPath);
  }
  std::shared_ptr<Tile> tileAt(const NSIndexPath& indexPath) {
    auto tile = std::make_shared<Tile>();
    tile->view()->setIdentifier(tileClassName());
    // An index path out of range still gets a tile, with its identifier but no model.
    auto item = itemAt(indexPath);
    if (!item) return tile;
    tile->setModel(item);
    tile->setVlAccessibilityValue(localizedString("LN_VideoFilters_1319141") + ", " + item->name());
    // Positions are read out from 1 and include None: item 0 of three is "1 of 3".
    tile->setVlAccessibilityPosition(std::to_string(indexPath.item + 1) + " of " + std::to_string(numberOfItems()));
    return tile;
  }

  std::shared_ptr<VLContentSupplementaryView> header() {
    auto view = VLContentSupplementaryView::make();
    view->setIdentifier(VLClassName<VLContentSupplementaryView>);
    view->setAccessibilityElement(false);
    view->titleLabel()->setTextColor(StarlingColor::vlPriTextColor());
    view->titleLabel()->setFont(fontWithTypograph(kHeaderTypograph, false));
    view->showTitle(localizedString("LN_VideoFilters_1319141"));
    return view;
  }

  std::shared_ptr<SwitchView> footer() {
    auto view = VLVirtualEffectsSwitchView::make<SwitchView>();
    view->setIdentifier(switchClassName());
    view->reset();
    view->titleButton()->setTitle(localizedString("LN_Apply_189569"));
    auto& toggle = view->roundSwitch();
    toggle->setAccessibilityLabel(localizedString("LN_Apply_189569") + ", " +
                                  localizedString("LN_VideoFilters_1319141"));
    // Read from the backend each time a footer is made; the section keeps no copy of this switch.
    toggle->setState(isVideoFilterSettingPersist() ? 1 : 0);
    // The toggle's action may outlive the section, so it holds a weak reference. The cast is there
    // because shared_from_this comes from the base and the handler belongs to this class.
    std::weak_ptr<VLVirtualEffectsFilterSection> weak =
        std::static_pointer_cast<VLVirtualEffectsFilterSection>(this->shared_from_this());
    toggle->setAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onToggleApplyAllFutureMettings(static_cast<NSButton&>(sender));
    });
    view->setNeedHelpIcon(false);
    return view;
  }

  NSSize sizeForItemAtIndexPath(const NSIndexPath&) override {
    return this->dynamicItemSize(kMinItemWidth, kMaxItemWidth);
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override { return {this->contentWidth(), kHeaderHeight}; }
  NSSize referenceSizeForFooterInSection(std::int64_t) override { return {this->contentWidth(), kFooterHeight}; }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath&) override {
    if (kind == NSCollectionElementKindSectionHeader) return header();
    if (kind == NSCollectionElementKindSectionFooter) return footer();
    return std::make_shared<NSView>();
  }

  // A selected tile cannot be cleared by clicking it.
  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (!item) return false;
    if (!select) return !item->isSelected();
    return !item->showDisable() && !item->showError();
  }

  // Calls for a deselected tile are ignored, because choosing a tile clears the others in the loop
  // below. The flags are set before any readiness test, since the download handler later relies on
  // them to tell whether the tile is still wanted.
  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    if (!selected) return;
    auto item = itemAt(indexPath);
    if (!item) return;
    if (auto manager = this->manager())
      manager->trackVESettingInteractionWithName(kTrackFilterChosen, item->name().empty() ? "custom" : item->name());
    // Compares pointers, not ids, so exactly one tile ends up selected even if two records share a
    // type and index.
    for (const auto& other : dataSource_) other->setIsSelected(other == item);
    // The setting is written once the data arrives.
    if (!item->dataReady()) {
      // The tile stays selected without being stored; onFaceMakeupDataDownloaded finds it again by
      // type and index and carries on from there.
      item->startDownloadData();
      reloadCollectionView();
      return;
    }
    // The prompt's callback takes over both the write and the reload, hence the early return.
    if (!isPinholeInstalled()) {
      promptForPinhole(item);
      return;
    }
    saveVideoFilterSettingWithItem(item);
    reloadCollectionView();
  }

  // Empty for the None tile, else the one entry.
  void saveVideoFilterSettingWithItem(const std::shared_ptr<Model>& item) {
    std::vector<VLVEFilterID> setting;
    // An empty list is what isEffective reads as None being applied, so None needs no id of its
    // own in the setting.
    if (!item->isNone()) setting.push_back(item->filterID());
    writeFilterSetting(setting);
  }

  void onToggleApplyAllFutureMettings(NSButton& sender) { setFilterSettingPersist(sender.state() == 1); }

  // Completes a choice that waited for its data. Notes that come while the page's window is absent
  // or hidden are dropped first, so they neither write a setting nor reload the view.
  void onFaceMakeupDataDownloaded(const NSNotification& note) {
    auto view = this->collectionView();
    auto window = view ? view->window() : nullptr;
    if (!window || !window->isVisible()) return;
    VLSettingLog("%s", VLLogger::rotatePIINSString(note.userInfo.dump()).c_str());
    if (number(note, "cate") != kCateFilter) return;
    // A missing "result" also reads as 0 and counts as failure. The tile keeps its selected flag,
    // and nothing is written.
    if (number(note, "result") == 0) {
      reloadCollectionView();
      return;
    }
    // Type and index must both match, because an index alone does not identify a filter.
    std::shared_ptr<Model> found;
    for (const auto& item : dataSource_)
      if (item->type() == number(note, "type") && item->index() == number(note, "index")) {
        found = item;
        break;
      }
    // Another tile may have been chosen while this one was downloading; a late arrival then only
    // refreshes the view and does not override the newer choice.
    if (!found || !found->isSelected()) {
      reloadCollectionView();
      return;
    }
    if (!isPinholeInstalled()) {
      promptForPinhole(found);
      return;
    }
    // Asked before the save, because afterwards the answer could no longer tell whether this
    // filter had been applied already.
    if (found->isEffective())
      if (auto manager = this->manager()) manager->reflectAllVirtualEffects();
    saveVideoFilterSettingWithItem(found);
    reloadCollectionView();
  }

  bool isVideoFilterSettingPersist() { return Copy::backend().filterSettingPersist(); }

 protected:
  // The backend's filter records in its order, null ones left out.
  std::vector<const void*> filterRecords() { return Copy::backend().filterRecords(); }
  void writeFilterSetting(const std::vector<VLVEFilterID>& setting) { Copy::backend().writeFilterSetting(setting); }
  void setFilterSettingPersist(bool persist) { Copy::backend().setFilterSettingPersist(persist); }
  std::string tileClassName() const { return VLClassName<Tile>; }
  std::string switchClassName() const { return VLClassName<SwitchView>; }

 private:
  std::shared_ptr<Manager> manager() const { return VLRouterCenter::shared().singletonForProtocol<Manager>(); }
  // Null outside the list: with three tiles, items 0 to 2 are valid, while -1 and 3 give null. The
  // size is cast to a signed type so that the comparison stays signed.
  std::shared_ptr<Model> itemAt(const NSIndexPath& indexPath) const {
    if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(dataSource_.size())) return nullptr;
    return dataSource_[static_cast<std::size_t>(indexPath.item)];
  }
  // Unlike reloadData, this does not itself rebuild dataSource_, so it can be called while a
  // choice is pending.
  void reloadCollectionView() {
    if (auto view = this->collectionView()) view->reloadData();
  }
  // Reads a field as an integer, with true as 1. A payload that is no object, an absent key or a
  // value of another kind, such as the string "1", gives 0. An absent index therefore compares as
  // 0 and not as None's -1.
  static std::int64_t number(const NSNotification& note, const char* key) {
    auto it = note.userInfo.is_object() ? note.userInfo.find(key) : note.userInfo.end();
    if (!note.userInfo.is_object() || it == note.userInfo.end()) return 0;
    if (it->is_number()) return it->template get<std::int64_t>();
    if (it->is_boolean()) return it->template get<bool>() ? 1 : 0;
    return 0;
  }
  // Without the download service the package counts as not installed.
  static bool isPinholeInstalled() {
    auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
    return downloads && downloads->isInstalledForType(VLDownloadTypePinhole);
  }
  // The filters package; success saves the tile, anything else drops the
  // unsaved choice. No parent window in a host page.
  void promptForPinhole(const std::shared_ptr<Model>& item) {
    auto prompts = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
    auto prompt = prompts ? prompts->dialogueForType(VLDownloadDialogueTypeVideoFilter) : nullptr;
    if (!prompt) return;
    auto view = this->collectionView();
    auto window = view && this->scene() != kSceneHostPage ? view->window() : nullptr;
    std::weak_ptr<VLContentCollectionView> weakView = view;
    std::weak_ptr<VLVirtualEffectsFilterSection> weak =
        std::static_pointer_cast<VLVirtualEffectsFilterSection>(this->shared_from_this());
    // The tile is captured strongly so that it can still be saved if reloadData replaces the list
    // while the prompt is open. Section and view are weak, and nothing happens if the section is
    // gone.
    prompt->downloadInWindow(window, nullptr, [weak, weakView, item](VLDownloadResult result, NSErrorPtr) {
      auto self = weak.lock();
      if (!self) return;
      if (result == VLDownloadResultSucceeded)
        self->saveVideoFilterSettingWithItem(item);
      else
        self->reloadData();
      // Comes last, so that the view reads the list after the save or the rebuild.
      if (auto collection = weakView.lock()) collection->reloadData();
    });
  }

  // None first, then the filters in backend order, once reloadData has run. The selected flags may
  // run ahead of the stored setting while a download or prompt is open.
  std::vector<std::shared_ptr<Model>> dataSource_;
};

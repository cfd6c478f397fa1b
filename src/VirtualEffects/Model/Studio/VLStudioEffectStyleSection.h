/*
 * Lists the styles of one effect as tiles and stores the one the user picks. reloadData builds the
 * items and marks those that match the stored record. A pick goes through shouldChangeVLSelect to
 * changeVLSelected, which saves at once or leaves the item selected until its data or the
 * component arrives. The download handler then finds the item by type and index and saves it only
 * while it is still selected. That selection flag is the only record of a waiting pick, so
 * rebuilding the items replaces it with the stored state.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLContentSupplementaryView.h"
#include "Starling/VLTypography.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectPick.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectSectionSupport.h"

// The eyebrows or the moustache row: None, then the backend's styles. A
// pick downloads the style's data or the media-processing component when
// needed, and otherwise stores the style at once.
template <class Copy, VLStudioEffect Effect>
class VLStudioEffectStyleSection : public Copy::SectionBase {
 public:
  // Each copy's lines name the copy's section.
  static constexpr std::string_view kVLLogClassName = Copy::styleSectionName(Effect);
  using Manager = typename Copy::Manager;
  using ItemModel = typename Copy::ItemModel;
  using Tile = typename Copy::StyleTile;

  static std::shared_ptr<VLStudioEffectStyleSection> create(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    auto section = std::make_shared<VLStudioEffectStyleSection>(collectionView);
    // Registration is a separate step after construction because the observers need a weak pointer
    // to the finished, shared section. A section built directly hears no notes.
    section->observeNotes();
    return section;
  }
  explicit VLStudioEffectStyleSection(const std::shared_ptr<VLContentCollectionView>& collectionView)
      : Copy::SectionBase(collectionView) {}
  // Both names registered in observeNotes have to be removed here, as the registrations are keyed
  // by this address.
  ~VLStudioEffectStyleSection() override {
    auto& center = NSNotificationCenter::defaultCenter();
    center.removeObserver(this, vl_studio::kNoteDataDownloaded);
    center.removeObserver(this, vl_studio::kNoteThumbDownloaded);
  }

  static constexpr bool kIsMoustache = Effect == VLStudioEffect::Moustache;
  static constexpr const char* kTitle = kIsMoustache ? "LN_Moustache_List_Title_189569" : "LN_Eyebrows_189569";
  static constexpr std::int32_t kMoustacheStyleInteraction = 26;
  static std::int32_t itemCategory() { return Copy::backend().studioCategory(Effect); }
  // The "cate" of the download notes: moustache 2, eyebrows 3.
  static constexpr std::int32_t kNoteCate = kIsMoustache ? 2 : 3;

  bool enable() override { return true; }
  std::string sectionName() const override { return kIsMoustache ? "Moustache" : "Eyebrows"; }
  const std::vector<std::shared_ptr<ItemModel>>& dataSource() const { return dataSource_; }

  void reloadData() override {
    dataSource_.clear();
    auto none = std::make_shared<ItemModel>();
    none->setCategory(itemCategory());
    none->setName(localizedString(kVLStudioEffectNoneName));
    none->setIndex(-1);
    // isEffective reads the category and the index, so both must be set before this line. Without
    // the index of -1 the item would be compared as an ordinary style.
    none->setIsSelected(none->isEffective());
    dataSource_.push_back(none);
    constexpr bool kNeedsConfContext = true;
    auto styles = Copy::backend().studioStyles(Effect, kNeedsConfContext);
    // A missing list still leaves a usable row with None in it.
    if (!styles) return;
    for (const auto& record : *styles) {
      auto item = ItemModel::initWithFaceMakeupItem(&record, itemCategory());
      if (!item) continue;
      item->setIsSelected(item->isEffective());
      dataSource_.push_back(item);
    }
  }

  // Writes the item's style, keeping the stored colour, opacity and custom flag.
  void saveStudioEffectSettingWithItem(const std::shared_ptr<ItemModel>& item) {
    if (!item) return;
    // Starts from the stored record, or the default one, so that only type and index change.
    // Picking None writes -1 as the index and leaves the colour and opacity for the next style.
    auto record = vl_studio::currentRecord<Copy>(Effect);
    record.type = static_cast<std::int32_t>(item->type());
    record.index = item->index();
    Copy::backend().writeStudioRecord(itemCategory(), record);
  }

  bool needCheckPinhole() override {
    // The first selected item decides: a style that is not disabled needs the check, while None, a
    // disabled tile or no selection does not.
    for (const auto& item : dataSource_)
      if (item->isSelected()) return item->index() != -1 && !item->showDisable();
    return false;
  }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(dataSource_.size()); }
  NSSize sizeForItemAtIndexPath(const NSIndexPath&) override {
    constexpr double kMinWidth = 50, kMaxWidth = 60;
    return this->dynamicItemSize(kMinWidth, kMaxWidth);
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override {
    constexpr double kHeaderHeight = 30;
    return {this->contentWidth(), kHeaderHeight};
  }
  NSSize referenceSizeForFooterInSection(std::int64_t) override { return {}; }

  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    auto view = this->collectionView();
    if (!view) return std::make_shared<NSCollectionViewItem>();
    return vl_studio::makeTile<Tile>(*view, indexPath, dataSource_, localizedString(kTitle));
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath&) override {
    auto view = this->collectionView();
    if (!view) return std::make_shared<NSView>();
    if (kind != NSCollectionElementKindSectionHeader) return std::make_shared<NSView>();
    return vl_studio::makeTitleHeader(localizedString(kTitle));
  }

  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (!item) return false;
    // A tile that is disabled or shows an error cannot be picked.
    if (select) return !item->showDisable() && !item->showError();
    // The selected tile refuses to be deselected, so a second click on it does not leave the row
    // without a choice.
    return !item->isSelected();
  }

  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    if (!selected) return;
    auto item = itemAt(indexPath);
    if (!item) return;
    // Only moustache picks are tracked. This comes before the wait below, so a pick counts even if
    // its data never arrives.
    if constexpr (kIsMoustache) vl_studio::track<Manager>(kMoustacheStyleInteraction, item->name());
    // When this returns true the item is already marked as selected but not stored. The save then
    // comes from onFaceMakeupDataDownloaded or from the prompt.
    if (vl_studio::pickWaitsForDownload<Manager>(*this, dataSource_, item)) return;
    // With None there is no style left to colour, so an open colour panel is closed before the
    // save.
    if (item->index() == -1)
      if (auto m = vl_studio::manager<Manager>()) m->closeColorPanelIfNeed();
    saveStudioEffectSettingWithItem(item);
    // The pages reload after the write so that they read the new record.
    vl_studio::reloadPagesIfNeed<Manager>();
  }

  void onFaceMakeupDataDownloaded(const NSNotification& note) {
    auto view = this->collectionView();
    if (!vl_studio::isWindowVisible(view)) return;
    VLSettingLog("%s", note.userInfo.dump().c_str());
    const auto& info = note.userInfo;
    // The result is tested before the category, so a result of 0 for another effect redraws this
    // row's tiles too. A missing result reads the same.
    if (vl_studio::noteNumber(info, "result") == 0) {
      if (view) view->reloadData();
      return;
    }
    if (vl_studio::noteNumber(info, "cate") != kNoteCate) return;
    auto type = vl_studio::noteNumber(info, "type"), index = vl_studio::noteNumber(info, "index");
    std::shared_ptr<ItemModel> found;
    // Type and index together identify a style. A note for type 1, index 4 does not match an item
    // of type 2, index 4.
    for (const auto& item : dataSource_)
      if (item->type() == type && item->index() == index) {
        found = item;
        break;
      }
    // Only the style the user still has selected is applied.
    bool apply = found && found->isSelected();
    if (vl_studio::isPinholeInstalled()) {
      if (apply) saveStudioEffectSettingWithItem(found);
      // The pages reload even when nothing was saved, since the finished download also changes
      // what the tiles report about their data.
      vl_studio::reloadPagesIfNeed<Manager>();
      return;
    }
    // The user has moved on to another style or the item is gone, so no prompt is raised for it.
    if (!apply) {
      vl_studio::reloadPagesIfNeed<Manager>();
      return;
    }
    // The save now depends on the prompt's success, and on the item still existing by then.
    vl_studio::promptThenSaveItem<Manager>(*this, found);
  }

  void onFaceMakeupThumbDownloaded(const NSNotification& note) {
    if (!vl_studio::isWindowVisible(this->collectionView())) return;
    VLSettingLog("%s", note.userInfo.dump().c_str());
    // An item without its thumbnail keeps no icon, so this reload lets it read the file that has
    // just arrived.
    if (vl_studio::noteNumber(note.userInfo, "cate") == kNoteCate) vl_studio::reloadPagesIfNeed<Manager>();
  }

 private:
  std::shared_ptr<ItemModel> itemAt(const NSIndexPath& indexPath) const {
    return vl_studio::itemAt(dataSource_, indexPath);
  }
  void observeNotes() {
    // Both blocks share one weak pointer, so neither keeps the section alive, and a note handed
    // over to the main thread checks again that the row still exists.
    auto weak = this->weakSelf(this);
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(this, vl_studio::kNoteDataDownloaded, nullptr, [weak](const NSNotification& note) {
      vl_studio::onMainThread(weak, note, &VLStudioEffectStyleSection::onFaceMakeupDataDownloaded);
    });
    center.addObserver(this, vl_studio::kNoteThumbDownloaded, nullptr, [weak](const NSNotification& note) {
      vl_studio::onMainThread(weak, note, &VLStudioEffectStyleSection::onFaceMakeupThumbDownloaded);
    });
  }

  // None comes first, then the styles in the backend's order. An index path's item number is a
  // position in this list, so with styles present item 1 is the first style.
  std::vector<std::shared_ptr<ItemModel>> dataSource_;
};

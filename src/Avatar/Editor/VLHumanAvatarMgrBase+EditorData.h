/*
 * Keeps the avatar being edited as maps from category to chosen item and turns them into a
 * Component for the preview. hasStartedPreview fills the maps from the stored or default avatar,
 * then shows the preview and the strip. Choosing a tab builds and caches its items, replacing the
 * map's entry with the matching listed item. For elements, selectElementDic_ holds the user's pick
 * and elementComponentDic_ what the preview shows, and the two can differ while a download runs.
 * Colours and effects use one map each for both.
 */
#pragma once

// The cartoon editor's data: the category strip, each tab's items, the
// choices and the live preview, and the element notes. Included by
// VLHumanAvatarMgrBase+Editor.h.

#include <algorithm>
#include <map>
#include <string>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/VLUtil.h"

namespace vl_human_avatar {
// One row of the editor's category strip, in strip order.
struct TabRow {
  const char* title;
  unsigned long type;
  // Each row sets just one of these and leaves the others 0. flag tells which one counts:
  // kShowColor goes with color, kShowEffect with effect, the other two with element.
  int element, color, effect;
  // kShowNone also puts a "none" item at the head of the tab's list, for parts an avatar can go
  // without.
  enum Flag { kNone, kShowNone, kShowColor, kShowEffect } flag;
};
// A row's position is the index the strip reports to selectTitleAtIndex, so reordering rows moves
// tabs. The type is the key of the item cache and has to stay unique. A colour row uses the number
// of the element it tints: 12 is both hair and hair colour, kept apart because elements and
// colours have separate maps.
inline constexpr TabRow kTabRows[] = {
    {"LN_Human_Avatar_Skin_351270", 1, 2, 0, 0, TabRow::kNone},
    {"LN_Human_Avatar_Face_351270", 2, 9, 0, 0, TabRow::kNone},
    {"LN_Human_Avatar_Hair_351270", 12, 12, 0, 0, TabRow::kShowNone},
    {"LN_Human_Avatar_Hair_Color_351270", 13, 0, 12, 0, TabRow::kShowColor},
    {"LN_Human_Avatar_Eyes_351270", 6, 4, 0, 0, TabRow::kNone},
    {"LN_Human_Avatar_Eye_Color_484361", 7, 18, 0, 0, TabRow::kNone},
    {"LN_Human_Avatar_Eyelashes_450413", 8, 17, 0, 0, TabRow::kShowNone},
    {"LN_Human_Avatar_Eyelash_Color_450413", 9, 0, 17, 0, TabRow::kShowColor},
    {"LN_Human_Avatar_Eyebrows_351270", 10, 3, 0, 0, TabRow::kNone},
    {"LN_Human_Avatar_Eyebrow_Color_351270", 11, 0, 3, 0, TabRow::kShowColor},
    {"LN_Human_Avatar_Nose_351270", 3, 6, 0, 0, TabRow::kNone},
    {"LN_Human_Avatar_Mouth_351270", 4, 7, 0, 0, TabRow::kNone},
    {"LN_Lip_Color_189569", 5, 8, 0, 0, TabRow::kShowNone},
    {"LN_Human_Avatar_Age_484361", 19, 0, 0, 20, TabRow::kShowEffect},
    {"LN_Human_Avatar_Facial_Hair_351270", 14, 10, 0, 0, TabRow::kShowNone},
    {"LN_Human_Avatar_Facial_Hair_Color_351270", 15, 0, 10, 0, TabRow::kShowColor},
    {"LN_Human_Avatar_Body_484361", 20, 0, 0, 21, TabRow::kShowEffect},
    {"LN_Human_Avatar_Clothing_351270", 16, 11, 0, 0, TabRow::kNone},
    {"LN_Human_Avatar_Head_Covering_464490", 17, 13, 0, 0, TabRow::kShowNone},
    {"LN_Human_Avatar_Glasses_351270", 18, 14, 0, 0, TabRow::kShowNone},
};
inline constexpr const char* kFlagOn = "1";
// Only the string "1" counts as on; a missing key or the number 1 reads as off.
inline bool flagOn(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_string() && it->get<std::string>() == kFlagOn;
}
// A missing or non-numeric entry reads as zero, which is how a row without a colour or effect key
// gets category 0.
template <class T>
T numberOf(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_number() ? it->get<T>() : T{};
}
// Both numbers count from 1, so type 3 with index 0 is not a valid element.
inline bool validElement(const velt_data::Custom3DAvatarElementId& id) { return id.type >= 1 && id.index >= 1; }
// An element entry without a valid id counts as absent.
inline std::map<std::int32_t, velt_data::Custom3DAvatarElementId> validElements(
    const std::map<std::int32_t, velt_data::Custom3DAvatarElementId>& elements) {
  std::map<std::int32_t, velt_data::Custom3DAvatarElementId> out;
  for (const auto& [category, id] : elements)
    if (validElement(id)) out.emplace(category, id);
  return out;
}
}  // namespace vl_human_avatar

template <class Copy>
std::vector<nlohmann::json> VLHumanAvatarMgrBase<Copy>::getSegmentViewData() {
  using vl_human_avatar::TabRow;
  std::vector<nlohmann::json> rows;
  for (const auto& r : vl_human_avatar::kTabRows) {
    // Every inner pair starts with a string, which makes nlohmann::json build an object here and
    // not an array.
    nlohmann::json row = {{"kHumanAvatarTitle", localizedString(r.title)},
                          {"kHumanAvatarType", r.type},
                          {"kHumanAvatarCategory", static_cast<unsigned>(r.element)}};
    if (r.flag == TabRow::kShowColor) row["kHumanAvatarCategoryColor"] = static_cast<unsigned>(r.color);
    if (r.flag == TabRow::kShowEffect) row["kHumanAvatarCategoryEffect"] = static_cast<unsigned>(r.effect);
    if (r.flag == TabRow::kShowNone) row["kHumanAvatarShowNone"] = vl_human_avatar::kFlagOn;
    if (r.flag == TabRow::kShowColor) row["kHumanAvatarShowColor"] = vl_human_avatar::kFlagOn;
    if (r.flag == TabRow::kShowEffect) row["kHumanAvatarShowEffect"] = vl_human_avatar::kFlagOn;
    rows.push_back(std::move(row));
  }
  return rows;
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::updateSegmentData() {
  using vl_human_avatar::flagOn;
  using vl_human_avatar::numberOf;
  std::vector<TitlePtr> records;
  for (const auto& row : getSegmentViewData()) {
    auto record = std::make_shared<TitleData>();
    record->setShowNoneItem(flagOn(row, "kHumanAvatarShowNone"));
    record->setShowColorItem(flagOn(row, "kHumanAvatarShowColor"));
    record->setShowEffectItem(flagOn(row, "kHumanAvatarShowEffect"));
    record->setAvatarType(numberOf<unsigned long>(row, "kHumanAvatarType"));
    record->setElementCategory(numberOf<int>(row, "kHumanAvatarCategory"));
    record->setColorCategory(numberOf<int>(row, "kHumanAvatarCategoryColor"));
    record->setEffectCategory(numberOf<int>(row, "kHumanAvatarCategoryEffect"));
    record->setTitle(row.value("kHumanAvatarTitle", std::string()));
    // Only when no tab has been chosen yet does the first row become the current one; an earlier
    // choice is left as it is.
    if (!selectTitleModel_) {
      record->setSelected(true);
      selectTitleModel_ = record;
    }
    records.push_back(std::move(record));
  }
  // Copied before the move below empties the local list.
  titleDataAry_ = records;
  if (viewController_) viewController_->updateTitleViewDatas(std::move(records));
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::hasStartedPreview() {
  VL_CHECK_MAIN_THREAD();
  // The maps have to be filled first, since updatePreview builds the look from them. The strip
  // comes last, and the tab search below needs the titleDataAry_ it fills.
  loadDefaultElementData();
  updatePreview();
  updateSegmentData();
  // The avatar the photo-generated screens just made opens on its clothes.
  if constexpr (Copy::kContentPhotoGenerated != 0) {
    // The position is searched for by type because types do not follow strip order: type 12, for
    // instance, stands third.
    if (isValid(avatarID_) && editPhotoCreteAvatar_ && viewController_)
      for (std::size_t i = 0; i < titleDataAry_.size(); ++i)
        if (titleDataAry_[i]->avatarType() == kClothingTab) {
          viewController_->selectIndex(static_cast<std::int64_t>(i));
          break;
        }
  }
}

// Makes bare items that carry only a category and an id or colour. They stand in for the choice
// until the tab's list is built and a listed item with the same values takes their place.
// Categories the component does not name keep whatever the maps already held.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::fillFromComponent(const Component& component) {
  for (const auto& [category, id] : component.elements) {
    auto item = std::make_shared<Model>();
    item->setElementCategory(category);
    item->setElementID(id);
    // Pick and preview start out as the same object, as nothing is waiting for a download yet.
    selectElementDic_[category] = item;
    elementComponentDic_[category] = item;
  }
  for (const auto& [category, rgb] : component.colors) {
    auto item = std::make_shared<Model>();
    item->setColorCategory(category);
    item->setBskRGBColor(rgb);
    item->setIsColorItem(true);
    colorComponentDic_[category] = item;
  }
  for (const auto& [category, id] : component.effects) {
    auto item = std::make_shared<Model>();
    item->setEffectCategory(category);
    item->setEffectID(id);
    item->setIsEffectItem(true);
    effectComponentDic_[category] = item;
  }
  // Not interpreted here; getSelectComponentData hands both values back so that they survive the
  // edit.
  autoGeneratedAdditionalDataString_ = component.additionalData.str();
  isAutoGenerated_ = component.autoGenerated != 0;
}

// An existing avatar starts from its record (an unknown one from nothing),
// a new one from the store's default.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::loadDefaultElementData() {
  auto& backend = Copy::backend();
  if (!backend.hasStore()) return;
  Component component;
  if (isValid(avatarID_)) {
    if (auto record = backend.avatarByID(editorID(avatarID_))) component = std::move(record->component);
  } else {
    component = backend.defaultComponent();
  }
  // Reached with an empty component when the id is unknown. A component without elements is passed
  // over whole, even if it has colours or effects.
  if (component.elements.empty()) return;
  fillFromComponent(component);
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::selectTitleAtIndex(std::int64_t index) {
  VL_CHECK_MAIN_THREAD();
  // The strip names only its own tabs; another index changes nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= titleDataAry_.size()) return;
  auto record = titleDataAry_[static_cast<std::size_t>(index)];
  record->setSelected(true);
  // Has to be set before the call below, which takes the current tab from it.
  selectTitleModel_ = record;
  updateElementWithCategoryTitleData();
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::updateElementWithCategoryTitleData() {
  auto title = selectTitleModel_;
  if (!title) return;
  updataHumanAvatarActiveLabel(title->editedCategory());
  // Without a store the getters return empty lists, and caching one would leave the tab blank
  // until the cache is cleared.
  if (!Copy::backend().hasStore()) return;
  // The cached list keeps its item objects, so selected marks and download states are still there
  // when the user comes back to a tab. humanAvatarElementDataUpdateSuccess empties the cache.
  auto cached = categoryElementDic_.find(title->avatarType());
  if (cached == categoryElementDic_.end()) {
    auto list = title->showColorItem()    ? getElementColorsDataAndUpdateSelectData(*title)
                : title->showEffectItem() ? getElementEffectDataAndUpdateSelectData(*title)
                                          : getElementsDataAndUpdateSelectData(*title);
    cached = categoryElementDic_.emplace(title->avatarType(), std::move(list)).first;
  }
  elementDataAry_ = cached->second;
  if (viewController_) viewController_->updateElementViewDatas(elementDataAry_);
}

// Builds an element tab's list and brings the choice in line with it. The former choice is matched
// by type and index, then replaced in both maps by the listed object. That replacement matters
// because the grid finds a cell by its record's address, so an item from fillFromComponent would
// find none.
template <class Copy>
auto VLHumanAvatarMgrBase<Copy>::getElementsDataAndUpdateSelectData(const TitleData& title) -> std::vector<ModelPtr> {
  auto& backend = Copy::backend();
  if (!backend.hasStore()) return {};
  int category = title.elementCategory();
  auto found = selectElementDic_.find(category);
  ModelPtr chosen = found == selectElementDic_.end() ? nullptr : found->second;
  auto count = backend.elementCount(category);
  // Leaves before the maps are touched, so a category the store has nothing for keeps its choice.
  if (count <= 0) return {};
  std::vector<ModelPtr> items;
  if (title.showNoneItem()) {
    auto none = Model::generateNoneItem();
    none->setElementCategory(category);
    none->setTypeTitle(title.title());
    // With no choice, or one whose id is not valid, "none" becomes the choice. Otherwise it is
    // listed unmarked.
    if (!chosen || !vl_human_avatar::validElement(chosen->elementID())) {
      none->setIsSelected(true);
      chosen = none;
    }
    items.push_back(none);
  }
  for (std::int32_t i = 0; i < count; ++i) {
    auto item = Model::itemWithAvatarElement(backend.elementAt(category, i));
    if (!item) continue;
    item->setElementCategory(category);
    item->setTypeTitle(title.title());
    // Numbered by place in the store: the entry at i = 2 under title T becomes "T 3", even if an
    // earlier entry was skipped.
    if (item->name().empty()) item->setName(title.title() + " " + std::to_string(i + 1));
    if (chosen && chosen->index() == item->index() && chosen->type() == item->type()) {
      item->setIsSelected(true);
      chosen = item;
    }
    items.push_back(std::move(item));
  }
  // A choice the store does not list is still kept, so the avatar does not lose the part; no cell
  // is marked for it. The entries are erased only when there was no choice and the tab has no
  // "none" item.
  if (chosen) {
    selectElementDic_[category] = chosen;
    elementComponentDic_[category] = chosen;
  } else {
    selectElementDic_.erase(category);
    elementComponentDic_.erase(category);
  }
  return items;
}

// The colour counterpart of getElementsDataAndUpdateSelectData. Colours are matched by RGB value,
// there is no "none" item, and the one map serves as both choice and preview.
template <class Copy>
auto VLHumanAvatarMgrBase<Copy>::getElementColorsDataAndUpdateSelectData(const TitleData& title)
    -> std::vector<ModelPtr> {
  auto& backend = Copy::backend();
  if (!backend.hasStore()) return {};
  int category = title.colorCategory();
  auto found = colorComponentDic_.find(category);
  ModelPtr chosen = found == colorComponentDic_.end() ? nullptr : found->second;
  auto count = backend.colorCount(category);
  if (count <= 0) return {};
  std::vector<ModelPtr> items;
  for (std::int32_t i = 0; i < count; ++i) {
    auto item = Model::itemWithAvatarElementColor(backend.colorAt(category, i));
    if (!item) continue;
    item->setColorCategory(category);
    item->setTypeTitle(title.title());
    if (item->name().empty()) item->setName(title.title() + " " + std::to_string(i + 1));
    if (chosen && chosen->bskRGBColor() == item->bskRGBColor()) {
      item->setIsSelected(true);
      chosen = item;
    }
    items.push_back(std::move(item));
  }
  if (chosen)
    colorComponentDic_[category] = chosen;
  else
    colorComponentDic_.erase(category);
  return items;
}

// Matches by type and index as elements do, but like colours has no "none" item and a single map.
template <class Copy>
auto VLHumanAvatarMgrBase<Copy>::getElementEffectDataAndUpdateSelectData(const TitleData& title)
    -> std::vector<ModelPtr> {
  auto& backend = Copy::backend();
  if (!backend.hasStore()) return {};
  int category = title.effectCategory();
  auto found = effectComponentDic_.find(category);
  ModelPtr chosen = found == effectComponentDic_.end() ? nullptr : found->second;
  auto count = backend.effectCount(category);
  if (count < 1) return {};
  std::vector<ModelPtr> items;
  for (std::int32_t i = 0; i < count; ++i) {
    auto item = Model::itemWithAvatarElementEffect(backend.effectAt(category, i));
    if (!item) continue;
    item->setEffectCategory(category);
    item->setTypeTitle(title.title());
    if (item->name().empty()) item->setName(title.title() + " " + std::to_string(i + 1));
    if (chosen && chosen->index() == item->index() && chosen->type() == item->type()) {
      item->setIsSelected(true);
      chosen = item;
    }
    items.push_back(std::move(item));
  }
  if (chosen)
    effectComponentDic_[category] = chosen;
  else
    effectComponentDic_.erase(category);
  return items;
}

// Clears the mark and refreshes the cell but leaves the maps alone, so
// elementViewDidSelectWithData can still compare the new pick with the former one.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::elementViewWillDeselectWithData(Model& data) {
  VL_CHECK_MAIN_THREAD();
  data.setIsSelected(false);
  updateElementItemWithData(std::dynamic_pointer_cast<Model>(data.shared_from_this()));
}

// The grid's choice is recorded at once; it reaches the look when its data
// is here, else once its download ends.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::elementViewDidSelectWithData(Model& data) {
  VL_CHECK_MAIN_THREAD();
  auto item = std::dynamic_pointer_cast<Model>(data.shared_from_this());
  item->setIsSelected(true);
  // Reads the former choice before overwriting it and returns it for the comparison below.
  auto record = [&](ModelMap& map, int category) {
    auto former = map.find(category);
    ModelPtr previous = former == map.end() ? nullptr : former->second;
    map[category] = item;
    return previous;
  };
  // Colours and effects go straight into the map the preview reads. An element goes only into
  // selectElementDic_, so the preview keeps the former element until updatePreviewData is called.
  ModelPtr previous = item->isColorItem()    ? record(colorComponentDic_, item->colorCategory())
                      : item->isEffectItem() ? record(effectComponentDic_, item->effectCategory())
                                             : record(selectElementDic_, item->elementCategory());
  if (item->isElementDataReady()) {
    if (item->isColorItem()) {
      // Picking what is already chosen does not render the same look again. For elements and
      // effects, type and index have to agree: type 4 index 2 after type 4 index 2 stops here.
      if (previous && previous->bskRGBColor() == item->bskRGBColor()) return;
    } else if (previous && previous->index() == item->index() && previous->type() == item->type()) {
      return;
    }
    updatePreviewData(item);
    return;
  }
  // A download already running is not started twice; its note will find this pick in
  // selectElementDic_. The cell is refreshed after the start so that it reads the new state.
  if (!item->isDownloading()) {
    item->startDownloadData();
    updateElementItemWithData(item);
  }
}

// Makes the item part of the look and redraws. It is called for a pick whose data is here, either
// at once or from the download note.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::updatePreviewData(const ModelPtr& item) {
  if (!item) return;
  // "None" is expressed by absence: with its entry erased, the component carries no element for
  // that category.
  if (item->isNoneItem())
    elementComponentDic_.erase(item->elementCategory());
  else if (item->isColorItem())
    colorComponentDic_[item->colorCategory()] = item;
  else if (item->isEffectItem())
    effectComponentDic_[item->effectCategory()] = item;
  else
    elementComponentDic_[item->elementCategory()] = item;
  updatePreview();
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::updatePreview() {
  if (viewController_) viewController_->updatePreviewWithComponent(getSelectComponentData());
}

// Builds the component afresh on each call. Elements come from elementComponentDic_, not
// selectElementDic_, so a new pick still downloading does not replace the element shown. Null
// entries are left out, and the item's own category is used as the key.
template <class Copy>
auto VLHumanAvatarMgrBase<Copy>::getSelectComponentData() const -> Component {
  Component component;
  for (const auto& [key, item] : elementComponentDic_)
    if (item) component.elements[item->elementCategory()] = item->elementID();
  for (const auto& [key, item] : colorComponentDic_)
    if (item) component.colors[item->colorCategory()] = item->bskRGBColor();
  for (const auto& [key, item] : effectComponentDic_)
    if (item) component.effects[item->effectCategory()] = item->effectID();
  component.autoGenerated = isAutoGenerated_ ? 1 : 0;
  component.additionalData = autoGeneratedAdditionalDataString_;
  return component;
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::updataHumanAvatarActiveLabel(int category) {
  if (viewController_) viewController_->updateHumanAvatarActiveLabel(category);
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::updateElementItemWithData(const ModelPtr& item) {
  if (item && viewController_) viewController_->updateElementItemWithData(item);
}

// Searches only the list of the tab on show and returns null when nothing matches. Type and index
// do not name a category, so the caller checks that the tab is the right one first.
template <class Copy>
auto VLHumanAvatarMgrBase<Copy>::fetchItemWithType(int type, int index) const -> ModelPtr {
  auto it = std::find_if(elementDataAry_.begin(), elementDataAry_.end(),
                         [&](const ModelPtr& item) { return item && item->type() == type && item->index() == index; });
  return it == elementDataAry_.end() ? nullptr : *it;
}

// A note lacking one of its numbers is ignored.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::humanAvatarElementDownloadSuccess(const nlohmann::json& userInfo) {
  VL_CHECK_MAIN_THREAD();
  if (!isCartoonAvatarEditorOnScreen()) return;
  NSJSONPayload note(userInfo);
  // Anything but a true result ends here, so a failed download leaves the pick recorded and the
  // look unchanged.
  if (note.boolean("result") != true) return;
  auto type = note.integer<std::int32_t>("type");
  auto index = note.integer<std::int32_t>("index");
  auto category = note.integer<std::int32_t>("category");
  if (!type || !index || !category) return;
  VLSettingLog("element %d/%d of %d downloaded", *type, *index, *category);
  // Only a cell of the tab on show needs a refresh. If the list has no such item, the null is
  // ignored by updateElementItemWithData.
  if (selectTitleModel_ && selectTitleModel_->elementCategory() == *category)
    updateElementItemWithData(fetchItemWithType(*type, *index));
  // Only the latest pick of the category reaches the look. If the user picks index 4 and then 7,
  // the note for 4 refreshes its cell but fails the comparison below, and the preview changes when
  // the note for 7 arrives.
  auto chosen = selectElementDic_.find(*category);
  if (chosen == selectElementDic_.end() || !chosen->second) return;
  const auto& item = chosen->second;
  if (item->elementCategory() == *category && item->type() == *type && item->index() == *index) updatePreviewData(item);
}

// Drops the cached lists of all tabs because the store's elements may have changed. The current
// tab is rebuilt at once if the editor is on screen, the others when they are next chosen. The
// choice maps are kept, and the getters match them to the new items by value.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::humanAvatarElementDataUpdateSuccess() {
  VL_CHECK_MAIN_THREAD();
  categoryElementDic_.clear();
  if (isCartoonAvatarEditorOnScreen()) updateElementWithCategoryTitleData();
}

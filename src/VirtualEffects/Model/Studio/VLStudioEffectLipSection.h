/*
 * Shows the lip colours as swatches and writes the chosen one to the stored lip record. reloadData
 * builds the swatches from that record and the backend's first lip style. A click passes
 * shouldChangeVLSelect, then changeVLSelected either saves or leaves the save to a download note
 * or the component prompt. Colours from the colour panel come in through onColorPanelChange and
 * take the same two ways. The stored record decides what is selected after a rebuild, so a save
 * has to come before reloadData.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSSlider.h"
#include "AppKit/NSWindowDelegate.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSNotificationCenter.h"
#include "Starling/NSView+VLShowing.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLContentSupplementaryView.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTypography.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorPanel.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorSection.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectPick.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectSectionSupport.h"

// The row shows these in table order. The applied one is found by its colour value, so two entries
// with the same value would both appear selected.
inline constexpr VLStudioEffectFixedColor kVLStudioEffectLipColors[] = {
    {0x730302, "LN_Ruby_189569"},         {0xE04370, "LN_Cotton_Candy_189569"}, {0xE22F19, "LN_Red_189569"},
    {0xBA0A20, "LN_Rouge_189569"},        {0x440E0C, "LN_Burgundy_189569"},     {0xEF605E, "LN_Coral_189569"},
    {0xF69398, "LN_Ivory_Pink_189569"},   {0xC7767D, "LN_Peony_189569"},        {0xAF4D5A, "LN_Lavender_189569"},
    {0x590651, "LN_Royal_Purple_189569"},
};

// The lip row: None, ten fixed lip colours and the user's own colour, all of
// the one lip style, with an opacity slider while a lip colour is applied.
// A colour picked before the style's data arrived waits in tempPickColor.
template <class Copy>
class VLStudioEffectLipSection : public Copy::SectionBase, public NSWindowDelegate {
 public:
  // Each copy's lines name the copy's section.
  static constexpr std::string_view kVLLogClassName = Copy::kLipSectionName;
  using Manager = typename Copy::Manager;
  using ColorItem = typename Copy::ColorItemModel;
  using Tile = typename Copy::ColorTile;
  using OpacityView = typename Copy::OpacityView;

  static std::shared_ptr<VLStudioEffectLipSection> create(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    auto section = std::make_shared<VLStudioEffectLipSection>(collectionView);
    // The observer holds the section weakly, so the registration does not keep it alive and a note
    // that comes after its end does nothing. A section made without create hears no notes.
    auto weak = section->weakSelf(section.get());
    NSNotificationCenter::defaultCenter().addObserver(
        section.get(), vl_studio::kNoteDataDownloaded, nullptr, [weak](const NSNotification& note) {
          vl_studio::onMainThread(weak, note, &VLStudioEffectLipSection::onFaceMakeupDataDownloaded);
        });
    return section;
  }
  using Copy::SectionBase::SectionBase;
  // The registration is keyed by this object's address, so it has to go before that address can be
  // reused.
  ~VLStudioEffectLipSection() override {
    NSNotificationCenter::defaultCenter().removeObserver(this, vl_studio::kNoteDataDownloaded);
  }

  static constexpr const char* kTitle = "LN_Lip_Color_189569";
  static constexpr std::int32_t kLipInteraction = 22;
  static constexpr std::int32_t kNoteCate = 4;
  static std::int32_t category() { return Copy::backend().studioCategory(VLStudioEffect::Lip); }

  const std::vector<std::shared_ptr<ColorItem>>& dataSource() const { return dataSource_; }
  const std::optional<NSColor>& tempPickColor() const { return tempPickColor_; }

  bool enable() override { return true; }
  std::string sectionName() const override { return "Lip"; }

  VLStudioEffectRecord currentStudioEffectSetting() const {
    return vl_studio::currentRecord<Copy>(VLStudioEffect::Lip);
  }
  // An index of -1 means no lip colour, whatever colour the record still holds, so the result is
  // empty and the flag false. The flag pointer may be null.
  std::optional<NSColor> getColorIsCustom(bool* isCustom) const {
    auto record = currentStudioEffectSetting();
    if (record.index == -1) {
      if (isCustom) *isCustom = false;
      return std::nullopt;
    }
    if (isCustom) *isCustom = record.isCustom != 0;
    return VLStudioEffectColorFromStored(record.color);
  }
  static std::uint64_t hexValueFromColor(const std::optional<NSColor>& color) { return VLStudioEffectHexValue(color); }

  void reloadData() override {
    dataSource_.clear();
    // A rebuild drops a colour that still waits for data, so call this only when that pick is
    // settled or may be lost.
    tempPickColor_.reset();
    bool isCustom = false;
    auto applied = getColorIsCustom(&isCustom);
    auto current = hexValueFromColor(applied);
    auto none = std::make_shared<ColorItem>();
    none->setIsNone(true);
    none->setType(-1);
    none->setIndex(-1);
    none->setName(localizedString(kVLStudioEffectNoneName));
    // None is selected exactly when no lip colour is applied: an own colour
    // of pure black must not select it too.
    none->setIsSelected(!applied.has_value());
    dataSource_.push_back(none);
    constexpr bool kNeedsConfContext = false;
    auto styles = Copy::backend().studioStyles(VLStudioEffect::Lip, kNeedsConfContext);
    // Without a style there is nothing a colour could be applied to, so the row is None alone and
    // its last item is not the own-colour swatch.
    if (!styles || styles->empty()) return;
    // The swatches all carry the first style's type and index, so picking another colour changes
    // the colour of the record but not its style.
    std::int32_t type = styles->front().type, index = styles->front().index;
    for (const auto& fixed : kVLStudioEffectLipColors) {
      auto item = makeSwatch(type, index);
      item->setColor(NSColorFromHex(fixed.hex));
      item->setName(localizedString(fixed.name));
      // Both sides go through the same colour conversion before they are compared. The custom flag
      // keeps the selection single: an own colour of 0x730302 selects the own swatch and not Ruby
      // as well.
      item->setIsSelected(!isCustom && applied && hexValueFromColor(item->color()) == current);
      dataSource_.push_back(item);
    }
    auto own = vl_studio::ownColorSwatch<ColorItem>(applied, isCustom);
    own->setType(type);
    own->setIndex(index);
    // The own swatch must stay last, because onColorPanelChange and the download handler reach it
    // with back().
    dataSource_.push_back(own);
  }

  void saveStudioEffectSettingWithItem(const std::shared_ptr<VLStudioEffectColorItemModelBase>& item) {
    // The style is written along with the colour. This is how None takes effect: its index of -1
    // lands in the record, where getColorIsCustom and showOpacitySlider look for it.
    constexpr bool kWithStyle = true;
    vl_studio::saveSwatch<Copy>(VLStudioEffect::Lip, item, kWithStyle);
  }

  bool showOpacitySlider() const {
    // An open 3D avatar hides the slider even while a lip colour is stored.
    if (vl_studio::avatarOpened<Manager>()) return false;
    return currentStudioEffectSetting().index != -1;
  }
  void onOpacitySlider(const NSSlider& slider) { vl_studio::saveOpacity<Copy>(VLStudioEffect::Lip, slider); }

  bool needCheckPinhole() override {
    // The first selected swatch decides. None, a disabled swatch or no selection at all needs no
    // check.
    for (const auto& item : dataSource_)
      if (item->isSelected()) return !item->isNone() && !item->showDisable();
    return false;
  }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(dataSource_.size()); }
  NSSize sizeForItemAtIndexPath(const NSIndexPath&) override {
    constexpr double kMinWidth = 38, kMaxWidth = 40;
    return this->dynamicItemSize(kMinWidth, kMaxWidth);
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override {
    constexpr double kHeaderHeight = 30;
    return {this->contentWidth(), kHeaderHeight};
  }
  NSSize referenceSizeForFooterInSection(std::int64_t) override {
    constexpr double kFooterHeight = 60;
    // The size and the footer view ask the same question and must agree: an index of -1 gives an
    // empty size and a plain view, an index of 0 gives a footer 60 high with the slider.
    return showOpacitySlider() ? NSSize{this->contentWidth(), kFooterHeight} : NSSize{};
  }

  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    auto view = this->collectionView();
    if (!view) return std::make_shared<NSCollectionViewItem>();
    return vl_studio::makeTile<Tile>(*view, indexPath, dataSource_, localizedString(kTitle));
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath&) override {
    auto view = this->collectionView();
    if (!view) return std::make_shared<NSView>();
    if (kind == NSCollectionElementKindSectionHeader) return vl_studio::makeTitleHeader(localizedString(kTitle));
    if (kind == NSCollectionElementKindSectionFooter && showOpacitySlider())
      return vl_studio::makeOpacityFooter<OpacityView>(*view, kind, currentStudioEffectSetting().opacity,
                                                       this->weakSelf(this),
                                                       localizedString("LN_Lip_Opacity_Acc_189569"));
    return std::make_shared<NSView>();
  }

  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (!item || item->showDisable()) return false;
    // The panel opens even when the answer below is false, so clicking the own swatch while it is
    // already selected brings the panel back.
    if (item->isCustomized()) showColorPanelAt(indexPath);
    if (!select) return false;
    // An own swatch without a colour has nothing to save. It is refused here, and its first colour
    // arrives through onColorPanelChange.
    return !item->isCustomized() || item->color().has_value();
  }

  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    if (!selected) return;
    auto item = itemAt(indexPath);
    if (!item) return;
    vl_studio::track<Manager>(kLipInteraction, item->name());
    // A new pick replaces a panel colour that was still waiting; otherwise the download note could
    // apply the old one over it.
    tempPickColor_.reset();
    // By now the item is the only selected one. When its data is missing,
    // onFaceMakeupDataDownloaded finds it by that selection and saves it; when the component is
    // missing, the prompt saves it.
    if (vl_studio::pickWaitsForDownload<Manager>(*this, dataSource_, item)) return;
    saveStudioEffectSettingWithItem(item);
    if (auto view = this->collectionView()) view->reloadData();
    if (item->isCustomized())
      showColorPanelAt(indexPath);
    else
      closeColorPanel();
  }

  void showColorPanel(const std::shared_ptr<NSView>& swatch) {
    if (!swatch || !vl_isShowing(*swatch)) return;
    if (!vl_studio::isPinholeInstalled()) {
      auto weak = this->weakSelf(this);
      // Once the component is installed the call starts again from the top, so the swatch is
      // tested for showing a second time. The block keeps the swatch alive but not the section.
      vl_studio::promptForPinhole(this->collectionView(), this->scene(), [weak, swatch](bool installed) {
        auto self = weak.lock();
        if (installed && self) self->showColorPanel(swatch);
      });
      return;
    }
    vl_studio_color_panel::showFor(*swatch, this->collectionView().get(), this->weakSelf(this));
  }
  void onColorPanelChange(const NSColorPanel& panel) {
    auto picked = vl_studio_color_panel::pickedColor(panel);
    // The panel can report a change when the row has no own swatch to take it, for example while
    // None is the only item.
    if (!picked || dataSource_.empty()) return;
    auto own = dataSource_.back();
    if (!own->isCustomized()) return;
    if (own->dataReady()) {
      own->setColor(picked);
      // Save first, then rebuild: reloadData reads the stored record to select the own swatch and
      // give it its colour.
      saveStudioEffectSettingWithItem(own);
      reloadData();
      if (auto view = this->collectionView()) view->reloadData();
      return;
    }
    own->startDownloadData();
    // Each further change before the data arrives overwrites this, so the last colour picked is
    // the one kept.
    tempPickColor_ = picked;
  }
  void closeColorPanel() { vl_studio_color_panel::close(); }
  void windowWillClose(const NSNotification&) override { vl_studio_color_panel::detach(); }

  void onFaceMakeupDataDownloaded(const NSNotification& note) {
    auto view = this->collectionView();
    // Notes are ignored while the row's window is hidden, so a pick waiting at that time is not
    // saved by them.
    if (!vl_studio::isWindowVisible(view)) return;
    VLSettingLog("%s", note.userInfo.dump().c_str());
    if (vl_studio::noteNumber(note.userInfo, "cate") != kNoteCate) return;
    // A missing result also reads as 0. The tiles are then redrawn and nothing is saved.
    if (vl_studio::noteNumber(note.userInfo, "result") == 0) {
      if (view) view->reloadData();
      return;
    }
    // A selected colour swatch is the pick that was waiting for this data. None does not count as
    // one.
    std::shared_ptr<ColorItem> apply;
    for (const auto& item : dataSource_)
      if (item->isSelected()) {
        if (!item->isNone()) apply = item;
        break;
      }
    // With no colour swatch selected, the colour left by onColorPanelChange is moved to the own
    // swatch. If none is waiting, the download was not for a pick in this row and nothing is
    // stored.
    if (!apply) {
      if (!tempPickColor_ || dataSource_.empty()) return;
      apply = dataSource_.back();
      apply->setColor(tempPickColor_);
      apply->setIsCustomized(true);
      tempPickColor_.reset();
    }
    // The data is there but the component is not, so the save moves to the prompt. That holds the
    // item weakly: if reloadData replaces the items meanwhile, nothing is saved.
    if (!vl_studio::isPinholeInstalled()) {
      vl_studio::promptThenSaveItem<Manager>(*this, apply);
      return;
    }
    saveStudioEffectSettingWithItem(apply);
    vl_studio::reloadPagesIfNeed<Manager>();
  }

 private:
  std::shared_ptr<ColorItem> makeSwatch(std::int32_t type, std::int32_t index) const {
    auto item = std::make_shared<ColorItem>();
    item->setType(type);
    item->setIndex(index);
    return item;
  }
  std::shared_ptr<ColorItem> itemAt(const NSIndexPath& indexPath) const {
    return vl_studio::itemAt(dataSource_, indexPath);
  }
  void showColorPanelAt(const NSIndexPath& indexPath) {
    auto view = this->collectionView();
    // The collection view has no tile for a path that is not on screen, and the panel then stays
    // closed.
    auto tile = view ? view->itemAtIndexPath(indexPath) : nullptr;
    if (tile) showColorPanel(tile->view());
  }

  std::vector<std::shared_ptr<ColorItem>> dataSource_;
  // Set by onColorPanelChange while the style's data is missing; cleared by a rebuild, by a new
  // pick, or when the download note uses it.
  std::optional<NSColor> tempPickColor_;
};

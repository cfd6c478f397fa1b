/*
 * Turns the stored studio-effect record into a row of swatches and writes each choice back to it.
 * reloadData() reads the record and builds the items; a click passes shouldChangeVLSelect() and
 * then changeVLSelected(), which saves and redraws. A pick in the colour panel arrives later
 * through onColorPanelChange(), which saves first and then rebuilds from the record. The effect is
 * a template argument, so the eyebrows and moustache versions differ only in labels, category and
 * tracking.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSSlider.h"
#include "AppKit/NSWindowDelegate.h"
#include "Foundation/VLClassName.h"
#include "Starling/VLContentSupplementaryView.h"
#include "Starling/VLHexColor.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorPanel.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectSectionSupport.h"

// A fixed colour of a colour row: its 0xRRGGBB value and name key.
struct VLStudioEffectFixedColor {
  std::uint32_t hex;
  const char* name;
};
// Listed in display order. The values also serve as keys: reloadData() finds the applied swatch by
// comparing hex values, so changing one here leaves records stored with the old value without a
// selected swatch.
inline constexpr VLStudioEffectFixedColor kVLStudioEffectBrowns[] = {
    {0x2D1A14, "LN_Dark_Brown_189569"}, {0x6C4037, "LN_Caramel_189569"}, {0x885C51, "LN_Soft_Brown_189569"},
    {0xA66956, "LN_Auburn_189569"},     {0xB2947C, "LN_Taupe_189569"},
};

// The colour row under the eyebrows or the moustache row, shown while a
// style is applied and no avatar is on: five fixed colours, the user's own
// colour from the shared colour panel, and an opacity slider. Every choice
// is stored at once; nothing is kept here.
template <class Copy, VLStudioEffect Effect>
class VLStudioEffectColorSection : public Copy::SectionBase, public NSWindowDelegate {
 public:
  using Manager = typename Copy::Manager;
  using ColorItem = typename Copy::ColorItemModel;
  using Tile = typename Copy::ColorTile;
  using OpacityView = typename Copy::OpacityView;

  static std::shared_ptr<VLStudioEffectColorSection> create(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return std::make_shared<VLStudioEffectColorSection>(collectionView);
  }
  using Copy::SectionBase::SectionBase;

  static constexpr bool kIsMoustache = Effect == VLStudioEffect::Moustache;
  static constexpr const char* kAccessibilityPrefix = kIsMoustache ? "moustache color" : "eyebrows color";
  static constexpr const char* kSliderLabel =
      kIsMoustache ? "LN_Moustache_Opacity_Acc_189569" : "LN_Eyebrow_Opacity_Acc_189569";
  static constexpr std::int32_t kMoustacheColorInteraction = 24;
  static std::int32_t category() { return Copy::backend().studioCategory(Effect); }

  const std::vector<std::shared_ptr<ColorItem>>& dataSource() const { return dataSource_; }
  std::string sectionName() const override { return kIsMoustache ? "Moustache colours" : "Eyebrow colours"; }

  VLStudioEffectRecord currentStudioEffectSetting() const { return vl_studio::currentRecord<Copy>(Effect); }
  // The flag is optional: pass null when only the colour matters.
  NSColor getColorIsCustom(bool* isCustom) const {
    auto record = currentStudioEffectSetting();
    if (isCustom) *isCustom = record.isCustom != 0;
    return VLStudioEffectColorFromStored(record.color);
  }
  static std::uint64_t hexValueFromColor(const std::optional<NSColor>& color) { return VLStudioEffectHexValue(color); }

  bool enable() override {
    // A negative index means no style is applied, so -1 hides the row without asking for the
    // manager; 0 and above go on to the avatar check.
    if (currentStudioEffectSetting().index < 0) return false;
    return !vl_studio::avatarOpened<Manager>();
  }

  void reloadData() override {
    dataSource_.clear();
    bool isCustom = false;
    auto applied = getColorIsCustom(&isCustom);
    auto current = hexValueFromColor(applied);
    for (const auto& fixed : kVLStudioEffectBrowns) {
      auto item = std::make_shared<ColorItem>();
      item->setColor(NSColorFromHex(fixed.hex));
      item->setName(localizedString(fixed.name));
      // A custom record selects none of the fixed swatches, even if its colour equals one of them.
      // A record of 0x6C4037 without the custom flag selects the second swatch.
      item->setIsSelected(!isCustom && hexValueFromColor(item->color()) == current);
      dataSource_.push_back(item);
    }
    // The user's own colour comes last, as the sixth item, and receives the applied colour
    // together with the custom flag.
    dataSource_.push_back(vl_studio::ownColorSwatch<ColorItem>(applied, isCustom));
  }

  void saveStudioEffectSettingWithItem(const std::shared_ptr<VLStudioEffectColorItemModelBase>& item) {
    constexpr bool kWithStyle = false;
    vl_studio::saveSwatch<Copy>(Effect, item, kWithStyle);
  }

  void onOpacitySlider(const NSSlider& slider) { vl_studio::saveOpacity<Copy>(Effect, slider); }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(dataSource_.size()); }
  NSSize sizeForItemAtIndexPath(const NSIndexPath&) override {
    constexpr double kSwatch = 40;
    return {kSwatch, kSwatch};
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override { return {this->contentWidth(), 1}; }
  NSSize referenceSizeForFooterInSection(std::int64_t) override {
    constexpr double kFooterHeight = 60;
    return {this->contentWidth(), kFooterHeight};
  }

  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    auto view = this->collectionView();
    // The view can be gone when the callback runs; an empty item stands in, so the result is never
    // null here.
    if (!view) return std::make_shared<NSCollectionViewItem>();
    return vl_studio::makeTile<Tile>(*view, indexPath, dataSource_, kAccessibilityPrefix);
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath&) override {
    auto view = this->collectionView();
    if (!view) return std::make_shared<NSView>();
    if (kind == NSCollectionElementKindSectionHeader) {
      auto header = VLContentSupplementaryView::make();
      header->setIdentifier(VLClassName<VLContentSupplementaryView>);
      header->showTitle("");
      // The header has an empty title and is 1 point high, so it is kept out of the accessibility
      // tree.
      header->setAccessibilityElement(false);
      return header;
    }
    if (kind == NSCollectionElementKindSectionFooter)
      return vl_studio::makeOpacityFooter<OpacityView>(*view, kind, currentStudioEffectSetting().opacity,
                                                       this->weakSelf(this), localizedString(kSliderLabel));
    return std::make_shared<NSView>();
  }

  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto item = itemAt(indexPath);
    if (!item) return false;
    // This comes before the checks below because the own-colour swatch may have no colour yet.
    // Clicking it then opens the panel and returns false; the later pick is what stores and
    // selects the colour. A deselecting click opens the panel as well.
    if (item->isCustomized()) showColorPanelAt(indexPath);
    if (!select) return false;
    if (item->showDisable()) return false;
    return !item->isCustomized() || item->color().has_value();
  }

  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    if (!selected) return;
    auto item = itemAt(indexPath);
    if (!item) return;
    if constexpr (kIsMoustache) vl_studio::track<Manager>(kMoustacheColorInteraction, item->name());
    // Items are compared by pointer, so exactly the clicked one ends up selected. The flags are
    // set by hand because dataSource_ is not rebuilt on this path.
    for (const auto& other : dataSource_) other->setIsSelected(other == item);
    saveStudioEffectSettingWithItem(item);
    if (auto view = this->collectionView()) view->reloadData();
    // Choosing a fixed colour closes the panel, so a later pick there cannot replace that choice.
    if (item->isCustomized())
      showColorPanelAt(indexPath);
    else
      closeColorPanel();
  }

  void showColorPanel(const NSView& swatch) {
    // The panel gets a weak reference, so leaving it open does not keep the row alive.
    vl_studio_color_panel::showFor(swatch, this->collectionView().get(), this->weakSelf(this));
  }
  void onColorPanelChange(const NSColorPanel& panel) {
    auto picked = vl_studio_color_panel::pickedColor(panel);
    // The panel can stay open while the style is removed or an avatar is applied, so the row's
    // state is checked again and a pick that comes too late is dropped.
    if (!picked || !enable()) return;
    // A temporary item that only carries the pick into the save path; it never enters dataSource_.
    auto item = std::make_shared<ColorItem>();
    item->setIsCustomized(true);
    item->setColor(picked);
    saveStudioEffectSettingWithItem(item);
    // Must follow the save, since it rebuilds the swatches from the stored record, and precede the
    // view's reload, which draws them.
    reloadData();
    if (auto view = this->collectionView()) view->reloadData();
  }
  void closeColorPanel() { vl_studio_color_panel::close(); }
  void windowWillClose(const NSNotification&) override { vl_studio_color_panel::detach(); }

 private:
  std::shared_ptr<ColorItem> itemAt(const NSIndexPath& indexPath) const {
    return vl_studio::itemAt(dataSource_, indexPath);
  }
  void showColorPanelAt(const NSIndexPath& indexPath) {
    auto view = this->collectionView();
    auto tile = view ? view->itemAtIndexPath(indexPath) : nullptr;
    // Without a view or a tile at this path there is no swatch to place the panel beside, so
    // nothing opens.
    if (tile) showColorPanel(*tile->view());
  }

  // Empty until the first reloadData(), then six items: the five fixed colours and the user's own.
  std::vector<std::shared_ptr<ColorItem>> dataSource_;
};

/*
 * Reads and works the Appearance tile through one set of templates, whichever of its two classes
 * the caller holds. The variant keeps the concrete tile, std::visit hands it to a generic lambda,
 * and rowOf and sliderOf turn a row name into that tile's views. Actions check that the control
 * could be used by hand and answer with a refusal otherwise, while a state read lays the tile out
 * first and then copies what the views hold.
 */
#include "testing/Effects/AppearanceTileTestApi.h"

#include <string>
#include <utility>

#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "testing/Effects/VideoTabTileLayout.h"

namespace velt_testing {

namespace {

// Fixes the order of the rows in a state read. A new AppearanceRow value has to be added here as
// well as in rowOf, or state() leaves it out.
constexpr AppearanceRow kRows[] = {AppearanceRow::TouchUp, AppearanceRow::LowLight, AppearanceRow::PortraitLighting,
                                   AppearanceRow::AutoFraming, AppearanceRow::PoseCorrection};

// A template because the two tile classes are reached only through accessors of the same names.
// Null comes back only for a value outside the enum, and callers dereference the result unchecked,
// so each row needs its own case.
template <class Tile>
std::shared_ptr<VLVEVideoSettingItem> rowOf(Tile& tile, AppearanceRow row) {
  switch (row) {
    case AppearanceRow::TouchUp:
      return tile.touchUpItem();
    case AppearanceRow::LowLight:
      return tile.lightAdaptionItem();
    case AppearanceRow::PortraitLighting:
      return tile.portraitLightingItem();
    case AppearanceRow::AutoFraming:
      return tile.autoFrameItem();
    case AppearanceRow::PoseCorrection:
      return tile.poseCorrectionItem();
  }
  return nullptr;
}

// Null is a normal answer here: portrait lighting and auto framing have no slider, so callers must
// test the result before using it.
template <class Tile>
std::shared_ptr<PVLSliderView> sliderOf(Tile& tile, AppearanceRow row) {
  switch (row) {
    case AppearanceRow::TouchUp:
      return tile.touchUpSlider();
    case AppearanceRow::LowLight:
      return tile.lightAdaptionSlider();
    case AppearanceRow::PoseCorrection:
      return tile.poseCorrectionSlider();
    case AppearanceRow::PortraitLighting:
    case AppearanceRow::AutoFraming:
      break;
  }
  return nullptr;
}

template <class Tile>
AppearanceTileState read(Tile& tile, double height) {
  // Layout comes first so that the stacked height and the hidden flags read below belong to the
  // height asked for.
  layOutVideoTabTile(tile, height);
  AppearanceTileState s;
  for (auto name : kRows) {
    auto& row = *rowOf(tile, name);
    // The fields are filled by position, so their order must match AppearanceRowState. The help
    // text stays empty while the help button is hidden, even if the button holds a string.
    AppearanceRowState r{name,
                         row.titleLabel()->stringValue(),
                         !row.isHidden(),
                         row.enabled(),
                         row.toggleView()->boolValue(),
                         row.helpButton()->isHidden() ? std::string() : row.helpButton()->helpString(),
                         std::nullopt};
    // A row without a slider keeps nullopt, which differs from a slider that exists but is hidden:
    // that one is reported with its first flag false.
    if (auto slider = sliderOf(tile, name))
      r.slider = AppearanceSlider{!slider->isHidden(), slider->isEnabled(), slider->intValue()};
    s.rows.push_back(std::move(r));
  }
  auto& popUp = *tile.lightAdaptionPopUpButton();
  s.mode = {!popUp.isHidden(), popUp.isEnabled(), popUp.titleOfSelectedItem(), popUp.cell().hMenu->config().appearance};
  s.stacked = tile.stackedHeight();
  s.height = height;
  return s;
}

}  // namespace

AppearanceTileTestApi::AppearanceTileTestApi(std::shared_ptr<VLVECollectionViewAppearanceItem> tile)
    : tile_(std::move(tile)) {}
AppearanceTileTestApi::AppearanceTileTestApi(std::shared_ptr<VLSTVirtualEffectsCollectionViewAppearanceItem> tile)
    : tile_(std::move(tile)) {}

Result<AppearanceTileTestApi> AppearanceTileTestApi::of(const std::shared_ptr<NSCollectionViewItem>& item) {
  // A null item fails both casts and ends in the refusal, so callers may pass on a lookup that
  // found nothing.
  if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionViewAppearanceItem>(item))
    return AppearanceTileTestApi(std::move(main));
  if (auto meeting = std::dynamic_pointer_cast<VLVECollectionViewAppearanceItem>(item))
    return AppearanceTileTestApi(std::move(meeting));
  return Result<AppearanceTileTestApi>::refused("no Appearance tile on screen");
}

Result<> AppearanceTileTestApi::toggle(Row name) {
  return std::visit(
      [name](const auto& tile) {
        auto row = rowOf(*tile, name);
        // The toggle's own enabled flag decides here, not the row's enabled() that a state read
        // reports.
        if (row->isHidden() || !row->toggleView()->isEnabled())
          return Result<>::refused("the row's toggle cannot be flipped");
        row->toggleView()->toggleForTesting();
        return Result<>::done();
      },
      tile_);
}

Result<> AppearanceTileTestApi::slide(Row name, double value) {
  return std::visit(
      [name, value](const auto& tile) {
        auto slider = sliderOf(*tile, name);
        // The null test has to precede the other checks, since two of the five rows give no slider
        // at all.
        if (!slider) return Result<>::refused("no such slider");
        if (slider->isHidden() || !slider->isEnabled()) return Result<>::refused("the slider cannot be moved");
        slider->moveForTesting(value, true);
        return Result<>::done();
      },
      tile_);
}

Result<> AppearanceTileTestApi::setLowLight(LowLightMode mode) {
  return std::visit(
      [mode](const auto& tile) {
        auto& popUp = *tile->lightAdaptionPopUpButton();
        if (popUp.isHidden()) return Result<>::refused("the low-light mode is not shown");
        // The menu item is picked by its localized title, so the lookup works in the language the
        // tile is shown in. Choosing can still fail after the visibility check, and that gets a
        // refusal of its own.
        if (!popUp.chooseItemForTesting(localizedString(mode == LowLightMode::Auto ? "LN_Auto_114898" : "Manual")))
          return Result<>::refused("the low-light mode cannot be chosen");
        return Result<>::done();
      },
      tile_);
}

AppearanceTileState AppearanceTileTestApi::state(double height) {
  return std::visit([height](const auto& tile) { return read(*tile, height); }, tile_);
}

}  // namespace velt_testing

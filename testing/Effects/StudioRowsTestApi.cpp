#include "testing/Effects/StudioRowsTestApi.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "AppKit/NSSlider.h"
#include "Starling/VLContentSupplementaryView.h"
#include "VirtualEffects/View/Studio/VLStudioEffectTiles.h"

namespace velt_testing {

namespace {

std::shared_ptr<NSSlider> sliderOf(const std::shared_ptr<NSView>& footer) {
  auto opacity = std::dynamic_pointer_cast<VLStudioEffectOpacityView>(footer);
  return opacity ? opacity->opacitySlider() : nullptr;
}

std::optional<StudioTile> tileOf(const std::shared_ptr<NSCollectionViewItem>& item) {
  auto tile = std::dynamic_pointer_cast<VLStudioEffectTileBase>(item);
  auto d = tile ? tile->describe() : nlohmann::json();
  if (!d.is_object()) return std::nullopt;
  StudioTile out{d["name"].get<std::string>(),
                 std::nullopt,
                 d["selected"].get<bool>(),
                 d["disabled"].get<bool>(),
                 d["downloading"].get<bool>(),
                 d["tip"].get<std::string>(),
                 d["accessibility"].get<std::string>()};
  if (d.contains("color")) out.color = d["color"].get<std::string>();
  return out;
}

}  // namespace

std::optional<std::int64_t> StudioRowsTestApi::tileCalled(std::int64_t section, const std::string& wanted) const {
  for (std::int64_t i = 0; i < page_.page().collectionView()->numberOfItemsInSection(section); ++i) {
    auto item = page_.itemOrFresh({section, i});
    if (!std::dynamic_pointer_cast<VLStudioEffectTileBase>(item)) continue;
    auto tile = tileOf(item);
    if ((tile && tile->name == wanted) || wanted == std::to_string(i + 1)) return i;
  }
  return std::nullopt;
}

std::vector<std::string> StudioRowsTestApi::tileNames(std::int64_t section) const {
  std::vector<std::string> names;
  for (std::int64_t i = 0; i < page_.page().collectionView()->numberOfItemsInSection(section); ++i)
    if (auto tile = tileOf(page_.itemOrFresh({section, i}))) names.push_back(tile->name);
  return names;
}

Result<long> StudioRowsTestApi::click(std::int64_t section, std::int64_t item) {
  // Clicked where it shows.
  auto tile = std::dynamic_pointer_cast<VLStudioEffectTileBase>(page_.reachItem({section, item}));
  if (!tile) return Result<long>::refused("no tile " + std::to_string(item + 1) + " on screen");
  tile->click();
  return static_cast<long>(item + 1);
}

Result<long> StudioRowsTestApi::slide(std::int64_t section, double value) {
  auto slider =
      section < 0 ? nullptr : sliderOf(page_.reachSupplementary(NSCollectionElementKindSectionFooter, section));
  if (!slider) return Result<long>::refused("no slider");
  // A user's hand cannot take the slider past its ends.
  if (value < slider->minValue() || value > slider->maxValue())
    return Result<long>::refused("the slider goes from " + std::to_string(std::lround(slider->minValue())) + " to " +
                                 std::to_string(std::lround(slider->maxValue())));
  slider->moveToForTesting(value);
  return static_cast<long>(slider->integerValue());
}

StudioRow StudioRowsTestApi::row(std::int64_t section) const {
  auto& page = page_.page();
  StudioRow out{EffectsPageTestApi::sectionName(*page.sections()[static_cast<std::size_t>(section)]),
                std::nullopt,
                {},
                std::nullopt};
  if (auto header = std::dynamic_pointer_cast<VLContentSupplementaryView>(
          page_.supplementaryOrFresh(NSCollectionElementKindSectionHeader, section)))
    out.header = header->title();
  for (std::int64_t i = 0; i < page.collectionView()->numberOfItemsInSection(section); ++i)
    out.tiles.push_back(tileOf(page_.itemOrFresh({section, i})));
  if (auto slider = sliderOf(page_.supplementaryOrFresh(NSCollectionElementKindSectionFooter, section)))
    out.slider = StudioSlider{static_cast<long>(slider->integerValue()), slider->accessibilityLabel()};
  return out;
}

StudioPage StudioRowsTestApi::rows() const {
  StudioPage out{page_.page().scene(), page_.page().isOnScreen(), {}};
  for (std::int64_t s = 0; s < page_.page().numberOfSections(); ++s) out.sections.push_back(row(s));
  return out;
}

}  // namespace velt_testing

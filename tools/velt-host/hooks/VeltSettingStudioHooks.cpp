// Developer-hook operations on the Background & Effects page's sections, by
// the sections' names: "page" describes the sections in order (built
// first with "reload" when it has none), "click"
// clicks a tile as the collection view does, "slider" moves a footer's slider.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSSlider.h"
#include "Starling/VLContentSupplementaryView.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/Studio/VLStudioEffectTiles.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {

// The page of the scene asked for; without one, the stand-alone window's,
// else the first the manager keeps.
std::shared_ptr<VLVirtualEffectsPage> pageFor(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  constexpr std::int64_t kWindowScene = 2;
  if (request.contains("scene") && request["scene"].is_number_integer())
    return manager.pageForScene(request["scene"].get<std::int64_t>());
  if (auto page = manager.pageForScene(kWindowScene)) return page;
  auto pages = manager.pages();
  return pages.empty() ? nullptr : pages.begin()->second;
}

std::shared_ptr<NSSlider> sliderOf(const std::shared_ptr<NSView>& footer) {
  auto opacity = std::dynamic_pointer_cast<VLStudioEffectOpacityView>(footer);
  return opacity ? opacity->opacitySlider() : nullptr;
}

// Printed as the list would show it, without moving the list.
nlohmann::json describeSection(VLVirtualEffectsPage& page, std::int64_t section) {
  auto view = page.collectionView();
  nlohmann::json out = {{"name", VeltSettingEffectsSectionName(*page.sections()[static_cast<std::size_t>(section)])}};
  if (auto header = std::dynamic_pointer_cast<VLContentSupplementaryView>(
          VeltSettingEffectsSupplementaryOrFresh(page, NSCollectionElementKindSectionHeader, section)))
    out["header"] = header->title();
  nlohmann::json tiles = nlohmann::json::array();
  for (std::int64_t i = 0; i < view->numberOfItemsInSection(section); ++i) {
    auto tile = std::dynamic_pointer_cast<VLStudioEffectTileBase>(VeltSettingEffectsItemOrFresh(page, {section, i}));
    tiles.push_back(tile ? tile->describe() : nlohmann::json());
  }
  out["tiles"] = tiles;
  if (auto slider = sliderOf(VeltSettingEffectsSupplementaryOrFresh(page, NSCollectionElementKindSectionFooter, section)))
    out["slider"] = {{"value", slider->integerValue()}, {"label", slider->accessibilityLabel()}};
  return out;
}

nlohmann::json describePage(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  auto page = pageFor(manager, request);
  if (!page) return {{"error", "no page"}};
  // The page's own controller builds it as it first appears; the host asks for that here.
  if (request.value("reload", false) && page->numberOfSections() == 0) page->reloadData();
  nlohmann::json sections = nlohmann::json::array();
  for (std::int64_t s = 0; s < page->numberOfSections(); ++s) sections.push_back(describeSection(*page, s));
  return {{"scene", page->scene()}, {"onScreen", page->isOnScreen()}, {"sections", sections}};
}

nlohmann::json click(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  auto page = pageFor(manager, request);
  if (!page) return {{"error", "no page"}};
  auto name = request.value("section", std::string());
  auto section = VeltSettingEffectsSectionNamed(*page, name);
  // A miss lists what there is, as a menu's does.
  if (section < 0) {
    std::string names;
    for (const auto& shown : page->sections()) names += (names.empty() ? "" : ", ") + VeltSettingEffectsSectionName(*shown);
    return {{"error", "no section " + name + " on the page (sections: " + names + ")"}};
  }
  // A tile by its name, or by its position from 1.
  auto wanted = request.value("tile", std::string());
  auto view = page->collectionView();
  std::string names;
  for (std::int64_t i = 0; i < view->numberOfItemsInSection(section); ++i) {
    auto tile = std::dynamic_pointer_cast<VLStudioEffectTileBase>(VeltSettingEffectsItemOrFresh(*page, {section, i}));
    if (!tile) continue;
    auto description = tile->describe();
    bool byName = description.is_object() && description.value("name", std::string()) == wanted;
    if (description.is_object()) names += (names.empty() ? "" : ", ") + description.value("name", std::string());
    if (byName || wanted == std::to_string(i + 1)) {
      // Clicked where it shows.
      tile = std::dynamic_pointer_cast<VLStudioEffectTileBase>(VeltSettingEffectsReachItem(*page, {section, i}));
      if (!tile) break;
      tile->click();
      return {{"clicked", i + 1}};
    }
  }
  return {{"error", "no tile " + wanted + " in " + name + " (tiles: " + (names.empty() ? "none" : names) + ")"}};
}

nlohmann::json slide(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  auto page = pageFor(manager, request);
  if (!page) return {{"error", "no page"}};
  auto section = VeltSettingEffectsSectionNamed(*page, request.value("section", std::string()));
  auto slider =
      section < 0 ? nullptr : sliderOf(VeltSettingEffectsReachSupplementary(*page, NSCollectionElementKindSectionFooter, section));
  if (!slider) return {{"error", "no slider"}};
  // A user's hand cannot take the slider past its ends.
  auto value = request.value("value", 0.0);
  if (value < slider->minValue() || value > slider->maxValue())
    return {{"error", "the slider goes from " + std::to_string(std::lround(slider->minValue())) + " to " +
                          std::to_string(std::lround(slider->maxValue()))}};
  slider->moveToForTesting(value);
  return {{"value", slider->integerValue()}};
}

const bool kPageOps = VeltSettingRegisterEffectsOp("page", describePage) && VeltSettingRegisterEffectsOp("click", click) &&
                      VeltSettingRegisterEffectsOp("slider", slide);

}  // namespace

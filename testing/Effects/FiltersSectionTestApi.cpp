#include "testing/Effects/FiltersSectionTestApi.h"

#include <cstdint>
#include <type_traits>
#include <utility>

#include "AppKit/NSWindow.h"
#include "Kestrel/VLAlertPanel.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "testing/Effects/EffectsSectionClicks.h"

namespace velt_testing {

namespace {

constexpr const char* kNoTile = "no such filter shown";

}  // namespace

Result<FiltersSectionTestApi> FiltersSectionTestApi::of(const std::shared_ptr<VLVirtualEffectsPage>& page) {
  if (auto meeting = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page))
    return FiltersSectionTestApi(std::move(meeting));
  if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsViewController>(page))
    return FiltersSectionTestApi(std::move(main));
  return Result<FiltersSectionTestApi>::refused("no effects page");
}

FiltersState FiltersSectionTestApi::state() const {
  return std::visit(
      [](const auto& page) {
        auto& section = *page->filterSection();
        FiltersState s;
        s.enabled = section.enable();
        for (const auto& item : section.dataSource())
          s.tiles.push_back({item->name(), item->isSelected(), item->isEffective(), item->showDownload(),
                             item->showDisable(), item->disableTip()});
        s.applyToAll = section.footer()->roundSwitch()->state() == 1;
        return s;
      },
      page_);
}

Result<bool> FiltersSectionTestApi::click(const std::string& name) {
  return std::visit(
      [&](const auto& page) -> Result<bool> {
        auto& section = *page->filterSection();
        auto i = sectionTileNamed(section, name);
        if (i < 0) return Result<bool>::refused("no such filter");
        return clickSectionTile(section, i);
      },
      page_);
}

void FiltersSectionTestApi::flipSwitch() {
  std::visit([](const auto& page) { flipSectionSwitch(*page->filterSection()); }, page_);
}

std::optional<NSIndexPath> FiltersSectionTestApi::placeOf(const std::string& name) const {
  return std::visit(
      [&](const auto& page) -> std::optional<NSIndexPath> {
        auto* section = page->filterSection().get();
        for (std::int64_t at = 0; at < page->numberOfSections(); ++at) {
          if (page->sections()[static_cast<std::size_t>(at)].get() != section) continue;
          if (auto i = sectionTileNamed(*section, name); i >= 0) return NSIndexPath{at, i};
        }
        return std::nullopt;
      },
      page_);
}

Result<std::optional<std::string>> FiltersSectionTestApi::remove(const std::shared_ptr<NSCollectionViewItem>& reached,
                                                                 const std::string& answer, bool dontAsk) {
  using Answer = Result<std::optional<std::string>>;
  return std::visit(
      [&](const auto& page) -> Answer {
        using Tile = typename std::remove_reference_t<decltype(*page->filterSection())>::Tile;
        auto tile = std::dynamic_pointer_cast<Tile>(reached);
        if (!tile) return Answer::refused(kNoTile);
        tile->setVLHovered(true);
        if (tile->closeButton()->isHidden()) return Answer::refused("the tile offers no remove button");
        tile->closeButton()->performClick();
        auto alert = tile->alertRemoveItem();
        if (!alert || !alert->view()->window()) return std::optional<std::string>();
        std::optional<std::string> asked = alert->messageText();
        if (answer.empty()) return asked;
        alert->checkBox()->setState(dontAsk ? NSControlStateValueOn : NSControlStateValueOff);
        if (!alert->pressButtonForTesting(answer)) return Answer::refused("no such button on the confirmation");
        return asked;
      },
      page_);
}

}  // namespace velt_testing

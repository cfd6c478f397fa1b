/*
 * Reads and works the animal avatars section of a virtual effects page, whichever of two page
 * classes hosts it. of picks the section by the page's type and section_ holds it as a variant, so
 * the other methods visit it and run the same template code for both.
 */
#include "testing/Effects/AnimalAvatarsTestApi.h"

#include <cstdint>

#include "Starling/VLContentSupplementaryView.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "testing/Effects/EffectsSectionClicks.h"

namespace velt_testing {

namespace {

template <class Section>
AnimalAvatarsState stateOf(Section& section) {
  AnimalAvatarsState out;
  // The index serves both the data source and the tile's path in section 0, so the two must keep
  // the same order.
  for (std::size_t i = 0; i < section.dataSource().size(); ++i) {
    const auto& item = *section.dataSource()[i];
    // Asks the section for the tile as a collection view would. The cast gives null for another
    // tile type, and reads is then empty.
    auto tile = std::dynamic_pointer_cast<typename Section::Tile>(
        section.itemForRepresentedObjectAtIndexPath({0, static_cast<std::int64_t>(i)}));
    AnimalAvatarTile t;
    // Anything but the none type counts as an animal.
    t.kind = item.itemType() == kVLVEAvatarNone ? "none" : "animal";
    t.name = item.name();
    t.selected = item.isSelected();
    t.effective = item.isEffective();
    t.lastUsed = item.showIcon();
    t.dataReady = item.dataReady();
    t.downloading = item.showDownload();
    t.disabled = item.showDisable();
    t.tip = item.disableTip();
    t.reads = tile ? tile->vlAccessibilityValue() : std::string();
    out.tiles.push_back(std::move(t));
  }
  auto header = section.header();
  out.enabled = section.enable();
  out.header = header->title();
  out.headerLabel = header->titleLabel()->accessibilityLabel();
  out.headerHeight = section.referenceSizeForHeaderInSection(0).height;
  out.keepForAllMeetings = section.get3DAvatarSettingPersist();
  return out;
}

}  // namespace

// The casts give null for a null page as well as for a page of another class, so both end in
// nullopt.
std::optional<AnimalAvatarsTestApi> AnimalAvatarsTestApi::of(const std::shared_ptr<VLVirtualEffectsPage>& page) {
  if (auto meeting = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page))
    return AnimalAvatarsTestApi(meeting->animalAvatarSection());
  if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsViewController>(page))
    return AnimalAvatarsTestApi(main->animalAvatarSection());
  return std::nullopt;
}

AnimalAvatarsState AnimalAvatarsTestApi::state() const {
  return std::visit([](const auto& section) { return stateOf(*section); }, section_);
}

Result<bool> AnimalAvatarsTestApi::click(const std::string& name) {
  return std::visit(
      [&](const auto& section) -> Result<bool> {
        auto i = sectionTileNamed(*section, name);
        // A negative index means no tile has the name. That is a refusal, apart from the bool,
        // which is clickSectionTile's own answer for a tile that was found.
        if (i < 0) return Result<bool>::refused("no such animal avatar");
        return clickSectionTile(*section, i);
      },
      section_);
}

void AnimalAvatarsTestApi::flipSwitch() {
  std::visit([](const auto& section) { flipSectionSwitch(*section); }, section_);
}

}  // namespace velt_testing

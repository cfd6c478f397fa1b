// The animal avatars section of the effects page on screen (the stand-alone
// window's, else the first live page's), as operations of the effects hook:
// {"op": "animal-avatars"} answers its tiles, header and switch;
// "animal-avatars-click" (name) and "animal-avatars-switch" act as the user
// would and answer it again.
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Starling/VLContentSupplementaryView.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"

namespace {

// Finds the animal avatars section of the shown effects page and hands it to work, whose JSON
// becomes the answer. The lambdas take auto parameters because the page and section types are
// settled by the helper, not here.
template <class F>
nlohmann::json withAnimals(VLVirtualEffectsMgrCore& m, F&& work) {
  return VeltSettingWithShownEffectsSection(
      m, [](auto& page) { return page.animalAvatarSection(); }, [&](auto&, auto& section) { return work(section); });
}

template <class Section>
nlohmann::json describe(Section& section) {
  nlohmann::json tiles = nlohmann::json::array();
  for (std::size_t i = 0; i < section.dataSource().size(); ++i) {
    const auto& item = section.dataSource()[i];
    // The tile is asked for by section 0 and the item's index, the same index used on the data
    // source, so both describe one avatar. If the cast to the section's own tile type fails, the
    // entry is still listed, with an empty "reads".
    auto tile = std::dynamic_pointer_cast<typename Section::Tile>(
        section.itemForRepresentedObjectAtIndexPath({0, static_cast<std::int64_t>(i)}));
    // Only the item type kVLVEAvatarNone is labelled "none"; every other type in this section is
    // labelled "animal".
    auto described = VeltSettingDescribeAvatarTile(*item, item->itemType() == kVLVEAvatarNone ? "none" : "animal");
    described["reads"] = tile ? tile->vlAccessibilityValue() : std::string();
    tiles.push_back(std::move(described));
  }
  auto header = section.header();
  return {{"enabled", section.enable()},
          {"header", header->title()},
          {"headerLabel", header->titleLabel()->accessibilityLabel()},
          {"headerHeight", section.referenceSizeForHeaderInSection(0).height},
          {"tiles", tiles},
          {"keepForAllMeetings", section.get3DAvatarSettingPersist()}};
}

// Registers the three operations in turn during static initialisation; a registration that returns
// false keeps the later ones from being tried.
const bool kAnimalAvatarOps =
    VeltSettingRegisterEffectsOp("animal-avatars",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withAnimals(m, [](auto& s) { return describe(s); });
                                 }) &&
    VeltSettingRegisterEffectsOp(
        "animal-avatars-click",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withAnimals(m, [&](auto& s) -> nlohmann::json {
            // A negative index means that no tile bears the name. A request without "name"
            // searches for an empty string.
            auto i = VeltSettingEffectsTileNamed(s, request.value("name", std::string()));
            if (i < 0) return {{"error", "no such animal avatar"}};
            // A click that does not select is not an error: the full description still comes back,
            // with "refused" true. The description is taken after the click, so it shows the
            // resulting state.
            bool selected = VeltSettingClickEffectsTile(s, i);
            auto answer = describe(s);
            answer["refused"] = !selected;
            return answer;
          });
        }) &&
    VeltSettingRegisterEffectsOp("animal-avatars-switch", [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
      return withAnimals(m, [](auto& s) {
        VeltSettingFlipEffectsSwitch(s);
        return describe(s);
      });
    });

}  // namespace

// The animal avatars section of the effects page on screen (the stand-alone
// window's, else the first live page's), as operations of the effects hook:
// {"op": "animal-avatars"} answers its tiles, header and switch;
// "animal-avatars-click" (name) and "animal-avatars-switch" act as the user
// would and answer it again.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Starling/VLContentSupplementaryView.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

namespace {

// Returns null when no page is live, which withAnimals turns into its error answer.
std::shared_ptr<VLVirtualEffectsPage> shownPage(VLVirtualEffectsMgrCore& m) {
  if (auto page = m.pageForScene(VLVirtualEffectsMgrCore::kSceneWindow)) return page;
  auto pages = m.pages();
  return pages.empty() ? nullptr : pages.begin()->second;
}

// The two page classes have sections of different types, so work is a generic callable
// instantiated once for each; whatever it uses must exist in both. A null page fails both casts
// and falls through to the error.
template <class F>
nlohmann::json withAnimals(VLVirtualEffectsMgrCore& m, F&& work) {
  auto page = shownPage(m);
  if (auto meeting = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page))
    return work(*meeting->animalAvatarSection());
  if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsViewController>(page))
    return work(*main->animalAvatarSection());
  return {{"error", "no effects page"}};
}

// Section must name its tile class as Section::Tile, because the cast below needs it.
template <class Section>
nlohmann::json describe(Section& section) {
  nlohmann::json tiles = nlohmann::json::array();
  for (std::size_t i = 0; i < section.dataSource().size(); ++i) {
    const auto& item = section.dataSource()[i];
    // Asks the section for the tile as a collection view would, with section 0 first and the item
    // second. The "reads" value thus comes from the tile itself while the other values come from
    // the data item; a tile of another class gives an empty text.
    auto tile = std::dynamic_pointer_cast<typename Section::Tile>(
        section.itemForRepresentedObjectAtIndexPath({0, static_cast<std::int64_t>(i)}));
    // Each item type other than kVLVEAvatarNone is reported as "animal".
    tiles.push_back({{"kind", item->itemType() == kVLVEAvatarNone ? "none" : "animal"},
                     {"name", item->name()},
                     {"selected", item->isSelected()},
                     {"effective", item->isEffective()},
                     {"lastUsed", item->showIcon()},
                     {"dataReady", item->dataReady()},
                     {"downloading", item->showDownload()},
                     {"disabled", item->showDisable()},
                     {"tip", item->disableTip()},
                     {"reads", tile ? tile->vlAccessibilityValue() : std::string()}});
  }
  auto header = section.header();
  return {{"enabled", section.enable()},
          {"header", header->title()},
          {"headerLabel", header->titleLabel()->accessibilityLabel()},
          {"headerHeight", section.referenceSizeForHeaderInSection(0).height},
          {"tiles", tiles},
          {"keepForAllMeetings", section.get3DAvatarSettingPersist()}};
}

// The initializer of this constant does the registering. The calls are joined by &&, so one that
// returns false keeps the later ones from running.
const bool kAnimalAvatarOps =
    VeltSettingRegisterEffectsOp("animal-avatars",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withAnimals(m, [](auto& s) { return describe(s); });
                                 }) &&
    VeltSettingRegisterEffectsOp(
        "animal-avatars-click",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          // The return type is spelled out because one path returns a braced list, from which a
          // lambda cannot deduce it.
          return withAnimals(m, [&](auto& s) -> nlohmann::json {
            // A request without a name looks for an empty one. With duplicate names the first item
            // is taken.
            auto wanted = request.value("name", std::string());
            for (std::size_t i = 0; i < s.dataSource().size(); ++i) {
              if (s.dataSource()[i]->name() != wanted) continue;
              auto at = NSIndexPath::indexPathForItem(static_cast<std::int64_t>(i), 0);
              // Permission is asked first and the selection is made only if it is granted. The
              // answer is built afterwards, so it shows the state after the click, and "refused"
              // tells a denied click from one that changed nothing.
              bool selected = s.shouldChangeVLSelect(true, at);
              if (selected) s.changeVLSelected(true, at);
              auto answer = describe(s);
              answer["refused"] = !selected;
              return answer;
            }
            return {{"error", "no such animal avatar"}};
          });
        }) &&
    VeltSettingRegisterEffectsOp("animal-avatars-switch", [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
      return withAnimals(m, [](auto& s) {
        auto footer = s.footer();
        // The state is written before the click is sent: 1 becomes 0, and every other value
        // becomes 1.
        footer->roundSwitch()->setState(footer->roundSwitch()->state() == 1 ? 0 : 1);
        footer->roundSwitch()->performClick();
        return describe(s);
      });
    });

}  // namespace

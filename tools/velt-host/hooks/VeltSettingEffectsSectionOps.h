#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "testing/Effects/EffectsPageTestApi.h"

// What the effects hook's section operations share.

// The effects page on screen: the stand-alone window's, else the first live page's.
inline std::shared_ptr<VLVirtualEffectsPage> VeltSettingShownEffectsPage(VLVirtualEffectsMgrCore& m) {
  auto page = velt_testing::EffectsPageTestApi::of(m);
  return page ? page->shared() : nullptr;
}

// Hands work the page on screen and the section pick takes of it, whichever
// copy the page is.
template <class Pick, class F>
nlohmann::json VeltSettingWithShownEffectsSection(VLVirtualEffectsMgrCore& m, Pick&& pick, F&& work) {
  auto page = VeltSettingShownEffectsPage(m);
  if (auto meeting = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page))
    return work(*meeting, *pick(*meeting));
  if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsViewController>(page)) return work(*main, *pick(*main));
  return {{"error", "no effects page"}};
}

// The tile's place by name in the section, -1 when it has none of that name.
template <class Section>
std::int64_t VeltSettingEffectsTileNamed(Section& section, const std::string& name) {
  for (std::size_t i = 0; i < section.dataSource().size(); ++i)
    if (section.dataSource()[i]->name() == name) return static_cast<std::int64_t>(i);
  return -1;
}

// Picks a tile as a click does; false when the section refuses it.
template <class Section>
bool VeltSettingClickEffectsTile(Section& section, std::int64_t item) {
  auto at = NSIndexPath::indexPathForItem(item, 0);
  if (!section.shouldChangeVLSelect(true, at)) return false;
  section.changeVLSelected(true, at);
  return true;
}

// Flips the section footer's switch as a click does.
template <class Section>
void VeltSettingFlipEffectsSwitch(Section& section) {
  auto footer = section.footer();
  footer->roundSwitch()->setState(footer->roundSwitch()->state() == 1 ? 0 : 1);
  footer->roundSwitch()->performClick();
}

// What an avatar tile shows; kind names the tile to the caller.
template <class Item>
nlohmann::json VeltSettingDescribeAvatarTile(const Item& item, const char* kind) {
  return {{"kind", kind},
          {"name", item.name()},
          {"selected", item.isSelected()},
          {"effective", item.isEffective()},
          {"lastUsed", item.showIcon()},
          {"dataReady", item.dataReady()},
          {"downloading", item.showDownload()},
          {"disabled", item.showDisable()},
          {"tip", item.disableTip()}};
}

#pragma once

// What the effects page's typed hooks say when a section or tile is not
// there: what there is, as a menu's miss does.

#include <string>
#include <vector>

#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "testing/Effects/EffectsPageTestApi.h"

inline std::string VeltSettingEffectsListed(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

inline std::string VeltSettingEffectsNoSection(VLVirtualEffectsPage& page, const std::string& section) {
  std::vector<std::string> names;
  for (const auto& shown : page.sections()) names.push_back(velt_testing::EffectsPageTestApi::sectionName(*shown));
  return "no section " + section + " on the page (sections: " + VeltSettingEffectsListed(names) + ")";
}

inline std::string VeltSettingEffectsNoTile(const std::string& tile, const std::string& section,
                                            const std::vector<std::string>& names) {
  auto listed = VeltSettingEffectsListed(names);
  return "no tile " + tile + " in " + section + " (tiles: " + (listed.empty() ? "none" : listed) + ")";
}

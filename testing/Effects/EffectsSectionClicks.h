#pragma once

// A section of the effects page worked as a click works it, for either
// process's copy of the section: its tiles by name, a tile picked, the
// footer's switch flipped.

#include <cstdint>
#include <string>

#include "AppKit/NSIndexPath.h"

namespace velt_testing {

// The tile's place by name in the section, -1 when it has none of that name.
template <class Section>
std::int64_t sectionTileNamed(Section& section, const std::string& name) {
  for (std::size_t i = 0; i < section.dataSource().size(); ++i)
    if (section.dataSource()[i]->name() == name) return static_cast<std::int64_t>(i);
  return -1;
}

// Picks a tile as a click does; false when the section refuses it.
template <class Section>
bool clickSectionTile(Section& section, std::int64_t item) {
  auto at = NSIndexPath::indexPathForItem(item, 0);
  if (!section.shouldChangeVLSelect(true, at)) return false;
  section.changeVLSelected(true, at);
  return true;
}

// Flips the section footer's switch as a click does.
template <class Section>
void flipSectionSwitch(Section& section) {
  auto footer = section.footer();
  footer->roundSwitch()->setState(footer->roundSwitch()->state() == 1 ? 0 : 1);
  footer->roundSwitch()->performClick();
}

}  // namespace velt_testing

#pragma once

// What the velt-host commands of the effects sections share: settling what
// a section started, reading offers, and a section's part in the page-wide
// commands.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostParts.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "ps/Controls.h"

// A part's share of effects-page, effects-click and effects-switch
// (VeltHostEffectsPageCommands.cpp): after the Backgrounds part, effects-page
// prints every part in rank order (args as effects-page was given them, and
// the scene they name); a click on a tile, or a flip of the switch, of a
// section a part owns is the part's. The rest are the Backgrounds part's.
// Each function may be left empty.
struct VeltHostEffectsSectionPart {
  std::function<bool(const std::string& section)> owns;
  std::function<bool(const std::vector<std::string>& args, long scene)> print;
  std::function<bool(const std::string& section, const std::string& tile)> click;
  std::function<bool()> flip;
};

// Runs what the section started until nothing is left: the service's
// thread, the pool, then the main run loop, twice as each can start the other.
inline void VeltHostSettleEffects() {
  for (int i = 0; i < 2; ++i) {
    ps_controls::drainServiceThread();
    DispatchWaitForPoolIdle();
    NSRunLoop::mainRunLoop().runUntilIdle();
  }
}

// "type:index:name"; false when the two numbers are not there.
inline bool VeltHostReadOffer(const std::string& offer, std::int32_t& type, std::int32_t& index, std::string& name) {
  auto first = offer.find(':'), second = offer.find(':', first == std::string::npos ? first : first + 1);
  long t, i;
  if (second == std::string::npos || !velt_host::toInt(offer.substr(0, first), t) ||
      !velt_host::toInt(offer.substr(first + 1, second - first - 1), i))
    return false;
  type = static_cast<std::int32_t>(t);
  index = static_cast<std::int32_t>(i);
  name = offer.substr(second + 1);
  return true;
}

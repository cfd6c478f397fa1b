#pragma once

// What the velt-host commands of the effects sections share: asking the
// effects hook, printing its refusals and tiles, reading offers, and a
// section's part in the page-wide commands.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostLegacyHooks.h"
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

// Asks the effects hook and answers what it says, running nothing after.
inline nlohmann::json VeltHostAskEffects(const nlohmann::json& request) {
  return VeltHostProcess::ask(VeltHostLegacyHooks().virtualEffects, request);
}

// Prints the answer's error; true when there was one.
inline bool VeltHostPrintedEffectsError(const nlohmann::json& answer) {
  if (!answer.contains("error")) return false;
  VeltHostProcess::out() << "  " << answer["error"].get<std::string>() << "\n";
  return true;
}

inline nlohmann::json VeltHostAskEffectsSettled(const nlohmann::json& request) {
  auto answer = VeltHostAskEffects(request);
  VeltHostSettleEffects();
  return answer;
}

// Acts, then prints the section as describeOp answers it afterwards; an
// act's error is printed instead.
template <class Print>
bool VeltHostActThenPrintEffects(const nlohmann::json& request, const char* describeOp, Print print) {
  auto acted = VeltHostAskEffectsSettled(request);
  if (acted.contains("error")) return print(acted);
  return print(VeltHostAskEffectsSettled({{"op", describeOp}}));
}

// Prints the answer's error or refusal; false when there was an error.
inline bool VeltHostPrintEffectsRefusal(const nlohmann::json& answer) {
  auto& out = VeltHostProcess::out();
  if (answer.contains("error")) {
    out << "  " << answer["error"].get<std::string>() << "\n";
    return false;
  }
  if (answer.value("refused", false)) out << "  the tile refused the click\n";
  return true;
}

// An avatar tile's kind, name and the flags it has, on one unfinished line.
template <class Flags>
void VeltHostPrintAvatarTile(const nlohmann::json& t, const Flags& flags) {
  auto& out = VeltHostProcess::out();
  out << "    " << t["kind"].get<std::string>() << " \"" << t["name"].get<std::string>() << "\"";
  for (const char* flag : flags)
    if (t[flag].get<bool>()) out << " " << (std::string(flag) == "effective" ? "applied" : flag);
  if (!t["dataReady"].get<bool>()) out << " data-missing";
  if (t["disabled"].get<bool>() && !t["tip"].get<std::string>().empty())
    out << " tip \"" << t["tip"].get<std::string>() << "\"";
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

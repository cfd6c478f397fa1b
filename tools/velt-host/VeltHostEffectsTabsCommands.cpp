// velt-host commands for the Background & Effects page's tab strip and
// scrolling list, and the host's own scene-3 page.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

constexpr auto effects = VeltHostAskEffects;

constexpr auto failed = VeltHostPrintedEffectsError;

void printRect(const char* what, const nlohmann::json& r) {
  out() << what << " (" << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << ")";
}

bool printStrip(const nlohmann::json& answer) {
  if (failed(answer)) return false;
  out() << "  tabs of the scene-" << answer["scene"] << " page:\n";
  for (const auto& t : answer["tabs"]) {
    out() << "    " << (t["selected"].get<bool>() ? "* " : "  ") << "tag " << t["tag"];
    if (!t["title"].get<std::string>().empty()) out() << " \"" << t["title"].get<std::string>() << "\"";
    if (t.contains("notice")) {
      const auto& n = t["notice"];
      out() << " notice \"" << n["content"].get<std::string>() << "\", link \"" << n["linkText"].get<std::string>()
            << "\" to \"" << n["link"].get<std::string>() << "\"";
    }
    out() << "\n";
  }
  return true;
}

bool printEffectsFrames(long scene) {
  auto answer = effects({{"op", "frames"}, {"scene", scene}});
  if (failed(answer)) return false;
  out() << "  ";
  printRect("preview", answer["preview"]);
  out() << ", ";
  printRect("strip", answer["strip"]);
  out() << ", ";
  printRect("list", answer["list"]);
  out() << "\n  list " << answer["content"] << " high, scrolled to " << answer["scrolled"] << ", strip on tab "
        << answer["selectedTag"] << "\n";
  for (const auto& s : answer["sections"]) {
    if (s["header"].is_null()) continue;
    auto name = s["name"].get<std::string>();
    out() << "    header of " << (name.empty() ? "a section" : name) << " at " << s["header"][1] << "\n";
  }
  return true;
}

VeltHostCommandList commands() {
  return {
      {"effects-tabs",
       {"effects-tabs [scene]", "prints the effects page's tab strip (titles, tags, notices, the selected tab)",
        [](auto& a) {
          long scene = 2;
          if (a.size() > 1 || (a.size() == 1 && !velt_host::toInt(a[0], scene))) return false;
          return printStrip(effects({{"op", "tabs"}, {"scene", scene}}));
        }}},
      {"effects-tab",
       {"effects-tab <title|tag>", "clicks a tab of the window's page as the user does; the list scrolls to it",
        [](auto& a) {
          auto tab = velt_host::joinedName(a);
          if (tab.empty()) return false;
          if (!printStrip(effects({{"op", "tab-click"}, {"tab", tab}}))) return false;
          return printEffectsFrames(2);
        }}},
      {"effects-scroll",
       {"effects-scroll <y>", "scrolls the window page's list to y; the strip follows 0.1 s after (advance 0.1)",
        [](auto& a) {
          long y;
          if (a.size() != 1 || !velt_host::toInt(a[0], y)) return false;
          if (failed(effects({{"op", "scroll"}, {"y", y}}))) return false;
          return printEffectsFrames(2);
        }}},
      {"effects-embed",
       {"effects-embed", "the host makes its own scene-3 page in a window of its own and prints it", [](auto& a) {
          if (!a.empty()) return false;
          if (failed(effects({{"op", "embed"}}))) return false;
          NSRunLoop::mainRunLoop().runUntilIdle();
          return printStrip(effects({{"op", "tabs"}, {"scene", 3}})) && printEffectsFrames(3);
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2700, commands());

// Last: the page's frames.
const bool kSectionPart = VeltHostParts<VeltHostEffectsSectionPart>::add(
    500, {{}, [](const std::vector<std::string>&, long scene) { return printEffectsFrames(scene); }, {}, {}});

}  // namespace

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
#include "hooks/IVeltHostEffectsPageHooks.h"

namespace {

// Commands that read or drive the effects page through its hooks area and print what comes back.
// Each lambda checks its words first and returns false on a bad one, then calls the hooks. Answers
// arrive as a Result that holds either a value or a refusal; printStrip and printEffectsFrames
// both print a refusal and return false, so a command can chain them and stop at the first
// failure. The same frames printer also serves as this file's part in effects-page, for whatever
// scene that command names.
std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostEffectsPageHooks& effectsPage() { return VeltHostProcess::hooks().area<IVeltHostEffectsPageHooks>(); }

// As the page's hook printed numbers before it was typed.
std::string jsonNumber(double value) { return nlohmann::json(value).dump(); }

// Ends without a newline so that several frames share a line. A list frame of 0, 10.5, 200, 40
// prints as "list (0.0, 10.5, 200.0, 40.0)", since a whole double keeps its ".0" in JSON.
void printRect(const char* what, const velt_testing::Frame& r) {
  out() << what << " (" << jsonNumber(r.x) << ", " << jsonNumber(r.y) << ", " << jsonNumber(r.width) << ", "
        << jsonNumber(r.height) << ")";
}

// Prints the refusal; true when it was one.
template <class T>
bool refused(const velt_testing::Result<T>& answer) {
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

bool printStrip(const velt_testing::Result<velt_testing::EffectsStrip>& answer) {
  if (refused(answer)) return false;
  const auto& strip = answer.value();
  out() << "  tabs of the scene-" << strip.scene << " page:\n";
  for (const auto& t : strip.tabs) {
    out() << "    " << (t.selected ? "* " : "  ") << "tag " << t.tag;
    if (!t.title.empty()) out() << " \"" << t.title << "\"";
    if (t.notice)
      out() << " notice \"" << t.notice->content << "\", link \"" << t.notice->linkText << "\" to \"" << t.notice->link
            << "\"";
    out() << "\n";
  }
  return true;
}

bool printEffectsFrames(long scene) {
  auto answer = effectsPage().frames(scene);
  if (refused(answer)) return false;
  const auto& f = answer.value();
  out() << "  ";
  printRect("preview", f.preview);
  out() << ", ";
  printRect("strip", f.strip);
  out() << ", ";
  printRect("list", f.list);
  out() << "\n  list " << jsonNumber(f.content) << " high, scrolled to " << jsonNumber(f.scrolled) << ", strip on tab "
        << f.selectedTag << "\n";
  for (const auto& s : f.sections) {
    // The header is optional, and its position is read below, so a section without one is left out
    // of the output.
    if (!s.header) continue;
    out() << "    header of " << (s.name.empty() ? "a section" : s.name) << " at " << jsonNumber(s.header->y) << "\n";
  }
  return true;
}

VeltHostCommandList commands() {
  return {
      {"effects-tabs",
       {"effects-tabs [scene]", "prints the effects page's tab strip (titles, tags, notices, the selected tab)",
        [](auto& a) {
          // Stays 2 when no scene is given: "effects-tabs" reads scene 2 and "effects-tabs 3"
          // reads scene 3.
          long scene = 2;
          if (a.size() > 1 || (a.size() == 1 && !velt_host::toInt(a[0], scene))) return false;
          return printStrip(effectsPage().tabs(scene));
        }}},
      {"effects-tab",
       {"effects-tab <title|tag>", "clicks a tab of the window's page as the user does; the list scrolls to it",
        [](auto& a) {
          auto tab = velt_host::joinedName(a);
          if (tab.empty()) return false;
          // A refused click is printed here and ends the command, so no frames follow a click that
          // did not happen.
          if (!printStrip(effectsPage().clickTab(tab))) return false;
          return printEffectsFrames(2);
        }}},
      {"effects-scroll",
       {"effects-scroll <y>", "scrolls the window page's list to y; the strip follows 0.1 s after (advance 0.1)",
        [](auto& a) {
          long y;
          if (a.size() != 1 || !velt_host::toInt(a[0], y)) return false;
          if (refused(effectsPage().scroll(static_cast<double>(y)))) return false;
          return printEffectsFrames(2);
        }}},
      {"effects-embed",
       {"effects-embed", "the host makes its own scene-3 page in a window of its own and prints it",
        [](auto& a) {
          if (!a.empty()) return false;
          if (refused(effectsPage().embed())) return false;
          // Work that making the page posted to the main queue has to run before the tabs and
          // frames are read.
          NSRunLoop::mainRunLoop().runUntilIdle();
          return printStrip(effectsPage().tabs(3)) && printEffectsFrames(3);
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2700, commands());

// Last: the page's frames.
const bool kSectionPart = VeltHostParts<VeltHostEffectsSectionPart>::add(
    500, {{}, [](const std::vector<std::string>&, long scene) { return printEffectsFrames(scene); }, {}, {}});

}  // namespace

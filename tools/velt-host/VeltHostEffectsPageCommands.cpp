// velt-host commands for the Background & Effects page of the process
// velt-host plays: its sections as the user sees them, and the user's
// clicks, switches, menu choices and open-panel choices.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostLegacyHooks.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "ps/Controls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

const char* yesNo(bool on) { return on ? "yes" : "no"; }

// A tile's second line: its marks and what a screen reader is told.
void printLooks(const nlohmann::json& l) {
  if (l.is_null()) return;
  out() << "     ";
  if (l.contains("badge")) out() << " badge " << yesNo(l["badge"].get<bool>()) << ", remove button " << yesNo(l["remove"].get<bool>()) << ",";
  if (l.contains("mask")) {
    out() << " mask " << yesNo(l["mask"].get<bool>()) << ", gradient fill " << yesNo(l["gradient"]["fill"].get<bool>())
          << " border " << yesNo(l["gradient"]["border"].get<bool>()) << ",";
  }
  auto text = [](const nlohmann::json& v) { return "\"" + v.get<std::string>() + "\""; };
  out() << " role " << text(l["role"]) << ", label " << text(l["label"]) << ", value " << text(l["value"]) << ", help "
        << text(l["help"]) << "\n";
}

// The tile's picture: what its layer shows and the marks drawn over it.
void printContents(const nlohmann::json& c) {
  out() << "      shows " << c["contents"].get<std::string>() << " (" << c["gravity"].get<std::string>() << ")";
  if (c["veil"].get<bool>()) out() << ", download veil";
  if (c["errorVeil"].get<bool>()) out() << ", error veil";
  if (c["spinner"].get<bool>()) out() << ", spinner";
  if (c["errorIcon"].get<bool>()) out() << ", error icon";
  out() << ", alpha " << c["alpha"].get<double>() << "\n";
}

using Parts = VeltHostParts<VeltHostEffectsSectionPart>;

// The part whose section it is; nil for the Backgrounds part's own.
const VeltHostEffectsSectionPart* partOwning(const std::string& section) {
  for (const auto& [rank, part] : Parts::byRank())
    if (part.owns && part.owns(section)) return &part;
  return nullptr;
}

bool printPage(const nlohmann::json& request) {
  auto answer = VeltHostProcess::ask(VeltHostLegacyHooks().virtualEffects, request);
  if (answer.contains("error")) {
    out() << "  " << answer["error"].get<std::string>() << "\n";
    return false;
  }
  if (answer.contains("clicked")) out() << "  " << (answer["clicked"].get<bool>() ? "selected" : "not selected") << "\n";
  out() << "  page " << answer["copy"].get<std::string>() << "\n";
  out() << "  page scene " << answer["scene"] << ", " << answer["createRequests"] << " create-background requests\n";
  if (!answer["componentPrompt"].is_null())
    out() << "  the media-processing component is missing: the page offers prompt kind " << answer["componentPrompt"] << "\n";
  for (const auto& s : answer["sections"]) {
    // A name of two words is printed as a script writes it, in quotes.
    auto name = s["section"].get<std::string>();
    out() << "  section " << (name.find(' ') == std::string::npos ? name : "\"" + name + "\"");
    if (!s["header"].get<std::string>().empty()) out() << " \"" << s["header"].get<std::string>() << "\"";
    out() << ", footer " << s["footer"] << "\n";
    if (!s["videoHeader"].is_null()) {
      const auto& h = s["videoHeader"];
      auto help = h["help"].get<std::string>();
      for (auto at = help.find('\n'); at != std::string::npos; at = help.find('\n', at)) help.replace(at, 1, " / ");
      out() << "    header \"" << h["title"].get<std::string>() << "\", \"" << h["line"].get<std::string>()
            << "\", help \"" << help << "\" links to \"" << h["link"].get<std::string>() << "\"\n";
    }
    for (const auto& t : s["tiles"]) {
      out() << "    " << t["kind"].get<std::string>() << " \"" << t["name"].get<std::string>() << "\""
            << (t["selected"].get<bool>() ? " selected" : "") << (t["disabled"].get<bool>() ? " disabled" : "");
      if (!t["tip"].get<std::string>().empty()) out() << " tip \"" << t["tip"].get<std::string>() << "\"";
      if (!t["accessibility"].get<std::string>().empty())
        out() << " reads \"" << t["accessibility"].get<std::string>() << "\"";
      out() << " (" << t["position"].get<std::string>() << ")\n";
      printLooks(t["looks"]);
      if (t["looks"].contains("contents")) printContents(t["looks"]["contents"]);
    }
    if (!s["switch"].is_null()) {
      const auto& w = s["switch"];
      out() << "    switch \"" << w["title"].get<std::string>() << "\" on " << yesNo(w["on"].get<bool>()) << ", enabled "
            << yesNo(w["enabled"].get<bool>()) << ", help icon " << yesNo(w["helpIcon"].get<bool>());
      if (!w["toolTip"].get<std::string>().empty()) out() << ", tip \"" << w["toolTip"].get<std::string>() << "\"";
      auto help = w["help"].get<std::string>();
      for (auto at = help.find('\n'); at != std::string::npos; at = help.find('\n', at)) help.replace(at, 1, " / ");
      if (!help.empty()) out() << ", help \"" << help << "\"";
      out() << "\n";
    }
  }
  return true;
}

VeltHostCommandList commands() {
  return {
      {"effects-page",
       {"effects-page [scene]", "prints the Background & Effects page's sections (scene 2, the window, by default), the Filters section and the alerts shown",
        [](auto& a) {
          long scene = 2;
          if (a.size() > 1 || (a.size() == 1 && !velt_host::toInt(a[0], scene))) return false;
          if (!printPage({{"op", "backgrounds-page"}, {"scene", scene}})) return false;
          for (const auto& [rank, part] : Parts::byRank())
            if (part.print && !part.print(a, scene)) return false;
          return true;
        }}},
      {"effects-click",
       {"effects-click <section> <tile>",
        "clicks a tile of a section as the collection view does (a name of two words in double quotes)",
        [](auto& a) {
          if (a.size() < 2) return false;
          std::size_t rest = 0;
          auto section = velt_host::leadingName(a, rest);
          auto tile = velt_host::joinedName(a, rest);
          // The studio colour rows also come without quotes ("Eyebrow colours 6").
          if (a[0].front() != '"' && a.size() >= 3 && a[1] == "colours" && partOwning(a[0] + " colours")) {
            section = a[0] + " " + a[1];
            tile = velt_host::joinedName(a, 2);
          }
          if (section.empty() || tile.empty()) return false;
          if (auto* part = partOwning(section); part && part->click) return part->click(section, tile);
          return printPage({{"op", "backgrounds-click"}, {"section", section}, {"tile", tile}});
        }}},
      {"effects-switch",
       {"effects-switch <section>", "flips the switch in a section's footer", [](auto& a) {
          auto section = velt_host::joinedName(a);
          if (section.empty()) return false;
          if (auto* part = partOwning(section); part && part->flip) return part->flip();
          return printPage({{"op", "backgrounds-switch"}, {"section", section}});
        }}},
      {"effects-menu",
       {"effects-menu <item>", "chooses an item of the Backgrounds add menu", [](auto& a) {
          if (a.empty()) return false;
          return printPage({{"op", "backgrounds-menu"}, {"item", velt_host::joinedName(a)}});
        }}},
      {"effects-answer",
       {"effects-answer <query> <value>", "the backends' answer to a query (IsVideoVirtualBkgndEnabled 1)",
        [](auto& a) {
          long value;
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          ps_controls::setAnswer(a[0], value);
          egret_controls::setAnswer(a[0], value);
          return true;
        }}},
      {"video-note",
       {"video-note <thumb-ready|thumb-error|play-error> <path> [code]", "plays the host's note about a video",
        [](auto& a) {
          long code = 0;
          if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && !velt_host::toInt(a[2], code))) return false;
          return printPage({{"op", "backgrounds-video-note"}, {"kind", a[0]}, {"path", a[1]}, {"code", code}});
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(2500, commands());

}  // namespace

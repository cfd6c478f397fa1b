// velt-host commands for the Background & Effects page of the process
// velt-host plays: its sections as the user sees them, and the user's
// clicks, switches, menu choices and open-panel choices.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"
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

// The avatar banner, or that the Avatars section offers none.
bool printBanner() {
  auto answer = nlohmann::json::parse(VeltHostProcess::hooks().virtualEffects(R"({"op": "avatar-banner"})"));
  if (answer.contains("error")) return true;  // no page: the avatars' own line said so
  const auto& b = answer["banner"];
  if (b.is_null()) {
    out() << "  avatar banner: not offered\n";
    return true;
  }
  out() << "  avatar banner \"" << b["title"].get<std::string>() << "\", " << b["width"] << " wide, arrow at "
        << b["arrow"] << "\n";
  return true;
}

bool printPage(const nlohmann::json& request) {
  auto answer = VeltHostProcess::ask(VeltHostProcess::hooks().virtualEffects, request);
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

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::effectsPageCommands() {
  // Each section's own commands click its tiles; the rest are the Backgrounds part's.
  auto clickTile = [](const std::string& section, const std::string& tile) {
    if (section == "Animal avatars") return clickAnimalAvatar(tile);
    if (section == "Filters") return clickFilter(tile);
    if (section == "Avatars") return clickAvatar(tile);
    if (isStudioRow(section.substr(0, section.find(' ')))) return clickStudio(section, tile);
    return printPage({{"op", "backgrounds-click"}, {"section", section}, {"tile", tile}});
  };
  return {
      {"effects-page",
       {"effects-page [scene]", "prints the Background & Effects page's sections (scene 2, the window, by default), the Filters section and the alerts shown",
        [](auto& a) {
          long scene = 2;
          if (a.size() > 1 || (a.size() == 1 && !toInt(a[0], scene))) return false;
          return printPage({{"op", "backgrounds-page"}, {"scene", scene}}) && VeltHostScript::printAvatars() &&
                 printBanner() && VeltHostScript::printAnimalAvatars() &&
                 VeltHostScript::printFiltersAndAlerts(true) &&
                 VeltHostScript::printStudioPage(a) && VeltHostScript::printEffectsFrames(scene);
        }}},
      {"effects-click",
       {"effects-click <section> <tile>",
        "clicks a tile of a section as the collection view does (a name of two words in double quotes)",
        [clickTile](auto& a) {
          if (a.size() < 2) return false;
          std::size_t rest = 0;
          auto section = leadingName(a, rest);
          auto tile = joinedName(a, rest);
          // The studio colour rows also come without quotes ("Eyebrow colours 6").
          if (a[0].front() != '"' && a.size() >= 3 && a[1] == "colours" && VeltHostScript::isStudioRow(a[0])) {
            section = a[0] + " " + a[1];
            tile = joinedName(a, 2);
          }
          if (section.empty() || tile.empty()) return false;
          return clickTile(section, tile);
        }}},
      {"effects-switch",
       {"effects-switch <section>", "flips the switch in a section's footer", [](auto& a) {
          auto section = joinedName(a);
          if (section.empty()) return false;
          if (section == "Animal avatars") return VeltHostScript::switchAnimalAvatars();
          if (section == "Filters") return VeltHostScript::switchFilters();
          if (section == "Avatars") return VeltHostScript::switchAvatars();
          return printPage({{"op", "backgrounds-switch"}, {"section", section}});
        }}},
      {"effects-menu",
       {"effects-menu <item>", "chooses an item of the Backgrounds add menu", [](auto& a) {
          if (a.empty()) return false;
          return printPage({{"op", "backgrounds-menu"}, {"item", joinedName(a)}});
        }}},
      {"effects-answer",
       {"effects-answer <query> <value>", "the backends' answer to a query (IsVideoVirtualBkgndEnabled 1)",
        [](auto& a) {
          long value;
          if (a.size() != 2 || !toInt(a[1], value)) return false;
          ps_controls::setAnswer(a[0], value);
          egret_controls::setAnswer(a[0], value);
          return true;
        }}},
      {"video-note",
       {"video-note <thumb-ready|thumb-error|play-error> <path> [code]", "plays the host's note about a video",
        [](auto& a) {
          long code = 0;
          if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && !toInt(a[2], code))) return false;
          return printPage({{"op", "backgrounds-video-note"}, {"kind", a[0]}, {"path", a[1]}, {"code", code}});
        }}},
  };
}

// velt-host commands for the realistic-avatar flow's photo preview, photo
// error, generating, ready and creation-failed pages of the process
// velt-host plays, each shown alone in a plain window until the wizard
// shows them (VeltSettingRealisticAvatarPagesOps.cpp): open a page, hand it
// what the flow would, click its buttons by name, play the host's signals
// and print what the page shows.

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

bool printPage(const nlohmann::json& answer) {
  if (!VeltHostPrintEffectsRefusal(answer)) return false;
  for (const auto& line : answer["lines"]) out() << "  " << line.get<std::string>() << "\n";
  return true;
}

std::string joined(const std::vector<std::string>& a, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < a.size(); ++i) text += (i > from ? " " : "") + a[i];
  return text;
}

// "<w>x<h>" or "none".
bool photoOf(const std::string& word, nlohmann::json& request) {
  if (word == "none") return true;
  auto x = word.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  double w = std::strtod(word.c_str(), &end), h = std::strtod(word.c_str() + x + 1, nullptr);
  if (end != word.c_str() + x || w <= 0 || h <= 0) return false;
  request["photo"] = {w, h};
  return true;
}

bool set(const std::vector<std::string>& a) {
  nlohmann::json request = {{"op", "ra-set-h71"}};
  std::size_t at = 0;
  if (!a.empty() && (a[0] == "taken" || a[0] == "uploaded")) request["source"] = a[at++];
  if (at >= a.size() || !photoOf(a[at], request)) return false;
  if (a.size() > at + 1 && !(a.size() == at + 2 && a[at + 1] == "nil")) request["text"] = joined(a, at + 1);
  return printPage(VeltHostAskEffectsSettled(request));
}

bool host(const std::vector<std::string>& a) {
  nlohmann::json request = {{"op", "ra-host-h71"}};
  if (a.size() == 1 && a[0] == "preview-ready") {
    request["event"] = "preview-ready";
  } else if (a.size() == 2 && a[0] == "force-update") {
    char* end = nullptr;
    auto flags = std::strtoull(a[1].c_str(), &end, 0);
    if (*end) return false;
    request.update({{"event", "force-update"}, {"flags", flags}});
  } else if (a.size() == 2 && a[0] == "frame-size") {
    char* end = nullptr;
    auto scene = std::strtoul(a[1].c_str(), &end, 10);
    if (*end) return false;
    request.update({{"event", "frame-size"}, {"scene", scene}});
  } else {
    return false;
  }
  return printPage(VeltHostAskEffectsSettled(request));
}

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::raPagesCommands() {
  return {
      {"ra-page-h71",
       {"ra-page-h71 <3|4|7|8|9>",
        "shows this process's realistic-avatar page of that step alone in a 684-point window (3 photo error, 4 "
        "photo preview, 7 generating, 8 ready, 9 creation failed) and prints it",
        [](auto& a) {
          if (a.size() != 1) return false;
          return printPage(VeltHostAskEffectsSettled({{"op", "ra-page-h71"}, {"step", std::atoi(a[0].c_str())}}));
        }}},
      {"ra-h71",
       {"ra-h71", "prints the page ra-page-h71 shows: photo, tip (text, icon, hidden), buttons, the generating "
                  "animation, the ready veil, and what it reported to the flow",
        [](auto& a) { return a.empty() && printPage(VeltHostAskEffectsSettled({{"op", "ra-h71"}})); }}},
      {"ra-set-h71",
       {"ra-set-h71 [taken|uploaded] <WxH|none> [text...|nil]",
        "hands the page what the flow would: a taken or uploaded photo (photo preview), the refused photo and its "
        "message (photo error), the failure message (creation failed)",
        [](auto& a) { return set(a); }}},
      {"ra-click-h71",
       {"ra-click-h71 <Back|Continue|Try again|Apply>", "clicks the page's button of that title",
        [](auto& a) {
          if (a.empty()) return false;
          return printPage(VeltHostAskEffectsSettled({{"op", "ra-click-h71"}, {"button", joined(a, 0)}}));
        }}},
      {"ra-host-h71",
       {"ra-host-h71 <preview-ready | force-update <flags> | frame-size <scene>>",
        "the host's signal that the ready preview was redrawn (meeting: a force update with bit 21; main: a "
        "frame-size report of scene 1), or the raw events",
        [](auto& a) { return host(a); }}},
      {"ra-width-h71",
       {"ra-width-h71 <width>", "makes the page's window that wide and prints the page",
        [](auto& a) {
          if (a.size() != 1) return false;
          return printPage(VeltHostAskEffectsSettled({{"op", "ra-width-h71"}, {"width", std::atof(a[0].c_str())}}));
        }}},
  };
}

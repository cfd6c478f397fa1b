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
#include "VeltHostRAPages.h"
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
  nlohmann::json request = {{"op", "ra-pages-set"}};
  std::size_t at = 0;
  if (!a.empty() && (a[0] == "taken" || a[0] == "uploaded")) request["source"] = a[at++];
  if (at >= a.size() || !photoOf(a[at], request)) return false;
  if (a.size() > at + 1 && !(a.size() == at + 2 && a[at + 1] == "nil")) request["text"] = joined(a, at + 1);
  return printPage(VeltHostAskEffectsSettled(request));
}

bool host(const std::vector<std::string>& a) {
  nlohmann::json request = {{"op", "ra-pages-host"}};
  if (a.empty() || (a[0] != "preview-ready" && a[0] != "force-update" && a[0] != "frame-size")) return false;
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

bool VeltHostRAPagesShow(int step) {
  return printPage(VeltHostAskEffectsSettled({{"op", "ra-pages-show"}, {"step", step}}));
}
bool VeltHostRAPagesPrint() { return printPage(VeltHostAskEffectsSettled({{"op", "ra-pages"}})); }
bool VeltHostRAPagesSet(const std::vector<std::string>& a) { return set(a); }
bool VeltHostRAPagesWidth(double width) {
  return printPage(VeltHostAskEffectsSettled({{"op", "ra-pages-width"}, {"width", width}}));
}
bool VeltHostRAPagesHostFact(const std::vector<std::string>& a) { return host(a); }

// The folded commands (ra, ra-page, ra-click, ra-set, ra-host) reach these pages.
std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::raPagesCommands() { return {}; }

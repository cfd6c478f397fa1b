// velt-host commands for the realistic-avatar creation flow of the process
// velt-host plays: print it, close it, play a page's report or the
// service's result, and show one step's page alone.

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

bool printFlow(const nlohmann::json& a) {
  if (!VeltHostPrintEffectsRefusal(a)) return false;
  const auto& f = a["flow"];
  if (f.is_null()) {
    out() << "  no creation flow";
    const auto& last = a["lastPhoto"];
    if (!last.is_null())
      out() << "; its last photo " << last["name"].get<std::string>() << (last["exists"].get<bool>() ? "" : " (gone)");
    out() << "\n";
    return true;
  }
  const auto& bar = f["bar"];
  out() << "  " << f["class"].get<std::string>() << " (" << f["copy"].get<std::string>() << " process): step "
        << f["step"] << ", \"" << f["title"].get<std::string>() << "\", bar stage " << bar["index"] << " state "
        << bar["state"] << (bar["hidden"].get<bool>() ? " hidden" : "") << "\n  page "
        << f["page"].get<std::string>() << ", style " << f["style"] << "\n  photo ";
  const auto& photo = f["photo"];
  if (photo.is_null()) {
    out() << "none";
  } else {
    out() << photo["name"].get<std::string>() << (photo["exists"].get<bool>() ? "" : " (gone)");
    if (photo.contains("format"))
      out() << ", " << photo["format"].get<std::string>() << " " << photo["size"].get<std::string>();
  }
  out() << "\n  generated " << f["generated"][0] << "/" << f["generated"][1] << ", failed from step "
        << f["failedFromStep"] << "\n  service calls:";
  if (f["calls"].empty()) out() << " none";
  out() << "\n";
  for (const auto& c : f["calls"]) out() << "    " << c.get<std::string>() << "\n";
  return true;
}

bool ask(const nlohmann::json& request) { return printFlow(VeltHostAskEffectsSettled(request)); }
// Acts, lets what it started run, then prints the flow.
bool act(const nlohmann::json& request) { return VeltHostActThenPrintEffects(request, "ra", printFlow); }

std::int32_t number(const std::string& word) { return static_cast<std::int32_t>(std::strtol(word.c_str(), nullptr, 10)); }

}  // namespace

// "ra-host generated <result> [type index]", from the facade's host facts.
bool VeltHostScript::playRealisticAvatarGenerated(const std::vector<std::string>& a) {
  if (a.size() != 2 && a.size() != 4) return false;
  nlohmann::json request = {{"op", "ra-generated"}, {"result", number(a[1])}};
  if (a.size() == 4) request.update({{"type", number(a[2])}, {"index", number(a[3])}});
  return act(request);
}

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::realisticAvatarFlowCommands() {
  return {
      {"ra",
       {"ra [open]",
        "the realistic-avatar creation flow shown in this process: step, title, bar, page, the saved photo, the "
        "generated id and the service calls; open shows one in a window of its own when none is shown",
        [](auto& a) {
          if (a.size() > 1 || (a.size() == 1 && a[0] != "open")) return false;
          return ask({{"op", "ra"}, {"action", a.empty() ? "" : a[0]}});
        }}},
      {"ra-click",
       {"ra-click Close", "clicks the flow's close button", [](auto& a) {
          if (a.size() != 1) return false;
          return act({{"op", "ra-click"}, {"name", a[0]}});
        }}},
      {"ra-key",
       {"ra-key escape", "presses Escape in the flow's window", [](auto& a) {
          if (a.size() != 1) return false;
          return act({{"op", "ra-key"}, {"key", a[0]}});
        }}},
      {"ra-report",
       {"ra-report <callback> [image file|-] [message...]",
        "plays a page's report to the flow (uploadPhotoViewControllerDidTakePhoto, "
        "photoPreviewViewControllerDidContinue, chooseOutfitViewControllerDidConfirmWithOutfitModel (Use Photo), "
        "readyViewControllerDidSave, ...), with the photo read from the file",
        [](auto& a) {
          if (a.empty()) return false;
          nlohmann::json request = {{"op", "ra-report"}, {"callback", a[0]}};
          if (a.size() > 1 && a[1] != "-") request["image"] = a[1];
          std::string message;
          for (std::size_t i = 2; i < a.size(); ++i) message += (i > 2 ? " " : "") + a[i];
          request["message"] = message;
          return act(request);
        }}},
      {"ra-page",
       {"ra-page <step>", "shows the page of one step (1 to 9) alone in a window", [](auto& a) {
          if (a.size() != 1) return false;
          auto answer = VeltHostAskEffectsSettled({{"op", "ra-page"}, {"step", std::strtoul(a[0].c_str(), nullptr, 10)}});
          if (!VeltHostPrintEffectsRefusal(answer)) return false;
          const auto& p = answer["page"];
          bool shown = p["shown"];
          std::string name = p["class"];
          out() << "  " << name << " (step " << p["step"] << ")" << (shown ? " shown alone" : " not shown") << "\n";
          return true;
        }}},
  };
}

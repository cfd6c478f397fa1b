// velt-host commands for the realistic-avatar creation flow of the process
// velt-host plays: print it, close it, play a page's report or the
// service's result, and show one step's page alone.

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostWords.h"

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

bool act(const nlohmann::json& request);

std::int32_t number(const std::string& word) { return static_cast<std::int32_t>(std::strtol(word.c_str(), nullptr, 10)); }

}  // namespace

bool VeltHostRAFlowGenerated(const std::vector<std::string>& a) {
  if (a.size() != 2 && a.size() != 4) return false;
  nlohmann::json request = {{"op", "ra-generated"}, {"result", number(a[1])}};
  if (a.size() == 4) request.update({{"type", number(a[2])}, {"index", number(a[3])}});
  return act(request);
}

namespace {

// Which file knows a page: by its class, or the step of one shown alone.
enum class Kind { None, Steps, Photo, Verify, Pages };
Kind kindOfClass(const std::string& name) {
  if (name.empty()) return Kind::None;
  if (name.find("ChooseAvatar") != std::string::npos || name.find("ChooseOutfit") != std::string::npos)
    return Kind::Steps;
  if (name.find("UploadPhoto") != std::string::npos) return Kind::Photo;
  if (name.find("VerifyIdentity") != std::string::npos) return Kind::Verify;
  return Kind::Pages;
}
Kind kindOfStep(long step) {
  switch (step) {
    case 1: case 6: return Kind::Steps;
    case 2: return Kind::Photo;
    case 5: return Kind::Verify;
    case 3: case 4: case 7: case 8: case 9: return Kind::Pages;
    default: return Kind::None;
  }
}
// The page ra-page shows alone, as the hook answers "ra".
Kind aloneKind(const nlohmann::json& flow) {
  const auto& a = flow.contains("alone") ? flow["alone"] : nlohmann::json();
  return a.is_object() ? kindOfStep(a["step"].get<long>()) : Kind::None;
}
bool isWizard(const nlohmann::json& flow) { return flow.contains("flow") && flow["flow"].is_object(); }

// The page on screen: the wizard's, else the one shown alone.
Kind shownKind(const nlohmann::json& flow) {
  if (isWizard(flow)) return kindOfClass(flow["flow"]["page"].get<std::string>());
  return aloneKind(flow);
}

bool printPage(Kind kind) {
  switch (kind) {
    case Kind::Steps: return VeltHostRAStepsPrint();
    case Kind::Photo: return VeltHostRAPhotoPrint();
    case Kind::Verify: return VeltHostRAVerifyPrint();
    case Kind::Pages: return VeltHostRAPagesPrint();
    case Kind::None: return true;
  }
  return true;
}

// The wizard, then the page it shows in that page's own printout.
bool printAll(const nlohmann::json& request) {
  auto flow = VeltHostAskEffectsSettled(request);
  // A page shown alone prints alone, then what it reported to its recorder.
  if (!isWizard(flow) && aloneKind(flow) != Kind::None) {
    if (!printPage(aloneKind(flow))) return false;
    const auto& reported = flow["alone"]["reported"];
    out() << "  reported:";
    if (reported.empty()) out() << " nothing";
    for (const auto& r : reported) out() << " " << r.get<std::string>() << ";";
    out() << "\n";
    return true;
  }
  if (!printFlow(flow)) return false;
  return printPage(shownKind(flow));
}
bool printAll() { return printAll({{"op", "ra"}}); }

// Sends a hook's operation; prints only a refusal.
bool send(const nlohmann::json& request) {
  auto answer = VeltHostAskEffectsSettled(request);
  if (answer.contains("error")) return VeltHostPrintEffectsRefusal(answer);
  return true;
}

// Acts, lets what it started run, then prints the flow and its page.
bool act(const nlohmann::json& request) { return send(request) && printAll(); }

bool click(const std::string& name) {
  auto flow = VeltHostAskEffectsSettled({{"op", "ra"}});
  bool wizard = isWizard(flow);
  bool acted = false;
  if (name == "Close" && wizard) {
    acted = send({{"op", "ra-click"}, {"name", name}});
  } else {
    switch (shownKind(flow)) {
      case Kind::Steps: acted = send({{"op", "ra-steps-click"}, {"name", name}}); break;
      case Kind::Photo: acted = send({{"op", "ra-photo-click"}, {"name", name}}); break;
      case Kind::Verify: acted = send({{"op", "ra-verify"}, {"action", "click"}, {"button", name}}); break;
      case Kind::Pages: acted = send({{"op", "ra-pages-click"}, {"button", name}}); break;
      case Kind::None: out() << "  no creation flow or page is shown\n"; return false;
    }
  }
  return acted && printAll();
}

bool key(const std::string& name) {
  auto flow = VeltHostAskEffectsSettled({{"op", "ra"}});
  bool wizard = isWizard(flow);
  bool sent = name == "escape" && wizard ? send({{"op", "ra-key"}, {"key", name}})
                                         : send({{"op", "ra-steps-key"}, {"key", name}});
  return sent && printAll();
}

// "<w>x<h>" or "none".
bool photoSize(const std::string& word, nlohmann::json& request) {
  if (word == "none") return true;
  auto x = word.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  double w = std::strtod(word.c_str(), &end), h = std::strtod(word.c_str() + x + 1, nullptr);
  if (end != word.c_str() + x || w <= 0 || h <= 0) return false;
  request["size"] = {w, h};
  return true;
}

// What the flow would hand a page: [taken|uploaded] <WxH|none> [text...|nil]
// for steps 3, 4 and 9, [realistic|stylized] [photo file] for step 6.
bool handOver(long step, const std::vector<std::string>& a, nlohmann::json& request) {
  std::size_t at = 0;
  if (step == 6) {
    if (a.size() > 2) return false;
    if (!a.empty()) {
      if (a[0] != "realistic" && a[0] != "stylized") return false;
      request["style"] = a[0] == "stylized" ? 1 : 0;
    }
    if (a.size() > 1) request["photo"] = a[1];
    return true;
  }
  if (a.empty()) return true;
  if (step != 3 && step != 4 && step != 9) return false;
  if (a[0] == "taken" || a[0] == "uploaded") request["source"] = a[at++];
  if (at >= a.size() || !photoSize(a[at], request)) return false;
  if (a.size() > at + 1 && !(a.size() == at + 2 && a[at + 1] == "nil")) {
    std::string text;
    for (std::size_t i = at + 1; i < a.size(); ++i) text += (i > at + 1 ? " " : "") + a[i];
    request["text"] = text;
  }
  return true;
}

// One step's page alone, a recorder in the flow's place.
bool page(const std::vector<std::string>& a) {
  if (a.empty()) return false;
  if (a.size() == 1 && a[0] == "close") return send({{"op", "ra-page"}, {"step", 0}}) && printAll();
  long step = 0;
  if (!velt_host::toInt(a[0], step) || kindOfStep(step) == Kind::None) {
    out() << "  no step " << a[0] << " (1 to 9)\n";
    return false;
  }
  nlohmann::json request = {{"op", "ra-page"}, {"step", step}};
  if (!handOver(step, std::vector<std::string>(a.begin() + 1, a.end()), request)) return false;
  return send(request) && printAll();
}

// Hands the page shown alone what the flow would.
bool set(const std::vector<std::string>& a) {
  auto flow = VeltHostAskEffectsSettled({{"op", "ra"}});
  const auto& alone = flow.contains("alone") ? flow["alone"] : nlohmann::json();
  if (!alone.is_object()) {
    out() << "  no page is shown alone (ra-page <step>)\n";
    return false;
  }
  nlohmann::json request = {{"op", "ra-page"}, {"set", true}};
  if (!handOver(alone["step"].get<long>(), a, request) || a.empty()) return false;
  return send(request) && printAll();
}

VeltHostCommandList commands() {
  return {
      {"ra",
       {"ra [open | width <points>]",
        "the realistic-avatar creation flow shown in this process (step, title, bar, page, the saved photo, the "
        "generated id, the service calls) and the page it shows, or the page ra-page shows alone; open shows a flow "
        "in a window of its own when none is shown; width makes the window of a page of steps 3, 4, 7, 8 or 9 that "
        "wide",
        [](auto& a) {
          if (a.size() == 2 && a[0] == "width") return VeltHostRAPagesWidth(std::atof(a[1].c_str()));
          if (a.size() > 1 || (a.size() == 1 && a[0] != "open")) return false;
          return printAll({{"op", "ra"}, {"action", a.empty() ? "" : a[0]}});
        }}},
      {"ra-click",
       {"ra-click <Close | control>",
        "clicks the flow's close button, or a control of the page shown by its name: Realistic, Stylized, Cartoon, "
        "Continue (1); camera, settings, Upload photo, Take photo (2); Try again (3, 9); Back, Continue (4); Start, "
        "Back, Continue, Try again (5); Create avatar (6); Apply (7, 8); then prints as ra does",
        [](auto& a) { return !a.empty() && click(velt_host::joinedName(a)); }}},
      {"ra-key",
       {"ra-key <escape|left|right|up|down|tab>",
        "Escape in the flow's window, or a key in the window of the page shown; then prints as ra does",
        [](auto& a) { return a.size() == 1 && key(a[0]); }}},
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
       {"ra-page <1 | 2 | 5 | 7 | 8 | 6 [realistic|stylized] [photo file] | 3|4|9 [[taken|uploaded] <WxH|none> "
        "[text...|nil]] | close>",
        "shows one step's page alone in a window, a recorder in the flow's place, handed what the flow would (step "
        "6 the style and the photo; 3, 4 and 9 a photo and a message), and prints it and what it reported; close "
        "takes it away as the flow does",
        [](auto& a) { return page(a); }}},
      {"ra-set",
       {"ra-set [taken|uploaded] <WxH|none> [text...|nil] | [realistic|stylized] [photo file]",
        "hands the page ra-page shows alone what the flow would: a taken or uploaded photo (4), the refused photo "
        "and its message (3), the failure message (9), the style and photo (6)",
        [](auto& a) { return set(a); }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3600, commands());

}  // namespace

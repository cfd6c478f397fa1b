// velt-host commands for the realistic-avatar facade of the process velt-host
// plays: its switch, what it answers, the video model's download, and the
// host facts behind it.

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRAPages.h"
#include "VeltHostRAStepsHost.h"
#include "VeltHostRAVerifyIdentity.h"
#include "VeltHostRealisticAvatar.h"
#include "ps/Controls.h"
#include "ps/RealisticAvatarControls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }

// Reports whether the word was understood, not what it says: "no" returns true with on set to
// false. Any other word returns false and leaves on as the caller had it.
bool yesNo(const std::string& word, bool& on) {
  if (word != "yes" && word != "no") return false;
  on = word == "yes";
  return true;
}
const char* yes(bool flag) { return flag ? "yes" : "no"; }
IVeltHostRealisticAvatarHooks& hooks() { return VeltHostRAHooks(); }

// The refusal check has to come first, because answer.value() may only be read once it has
// returned true. After a refusal the function returns false and the command fails without printing
// any state. The other printers here follow the same pattern.
bool printFacade(const velt_testing::Result<velt_testing::RAFacadeState>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& a = answer.value();
  out() << "  " << a.facade << " (" << a.copy << " process): enabled " << yes(a.enabled) << ", device support "
        << yes(a.deviceSupport) << ", video model " << a.model << "\n"
        << "  avatars " << a.avatars << (a.limitReached ? ", limit reached" : ", under the limit") << ", ready";
  for (const auto& id : a.ready) out() << " " << id;
  if (a.ready.empty()) out() << " none";
  out() << "\n  garments " << a.garments << ", default preview \"" << a.defaultPreview.fileId << "\" "
        << a.defaultPreview.file << "\n"
        << "  current avatar " << a.currentType << "/" << a.currentIndex;
  // The third part of the current avatar's id is printed for the meeting process only; the other
  // process gets the type and index alone.
  if (isMeeting()) out() << " (" << a.currentThird << ")";
  out() << ", virtual camera in use " << yes(a.virtualCameraInUse) << "\n";
  return true;
}

// An empty list counts as a successful answer: it prints "no garments" and returns true, so a
// false result is left for a refusal.
bool printGarments(const velt_testing::Result<std::vector<velt_testing::RAGarment>>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  if (answer.value().empty()) out() << "  no garments\n";
  for (const auto& g : answer.value())
    out() << "    \"" << g.name << "\" thumbnail " << g.thumbnail << ", preview " << g.preview << " \""
          << g.config.fileId << "\" " << g.config.file << "\n";
  return true;
}

// The tip's own line gives its icon only when there is one. What was asked to be announced, with
// its delay, and what was spoken are listed apart, so an announcement still waiting shows up in
// the first list and not yet in the second.
bool printTip(const velt_testing::Result<velt_testing::RATipState>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  const auto& a = answer.value();
  out() << "  " << a.className << (a.hidden ? " hidden" : " shown") << ", " << a.form;
  if (!a.icon.empty()) out() << " " << a.icon;
  out() << ", \"" << a.text << "\" at " << VeltHostRANumber(a.x) << "," << VeltHostRANumber(a.y) << " "
        << VeltHostRANumber(a.width) << " x " << VeltHostRANumber(a.height) << "\n  announcements asked:";
  for (const auto& [text, delay] : a.asked) out() << " \"" << text << "\" after " << VeltHostRANumber(delay) << " s;";
  out() << "\n  spoken:";
  for (const auto& text : a.spoken) out() << " \"" << text << "\";";
  out() << "\n";
  return true;
}

// Turns the words into an action, an icon and an optional text, then makes a single hook call.
// Without words the action stays None, so the call only fetches the tip's state for printing.
// "show - Look here" becomes Show with an empty icon and the text "Look here".
bool tip(const std::vector<std::string>& a) {
  auto iconOf = [](const std::string& word) { return word == "-" ? std::string() : word; };
  auto action = VeltHostRATipAction::None;
  std::string icon;
  std::optional<std::string> text;
  if (a.size() >= 2 && a[0] == "show") {
    std::string words;
    // Joins the words from the third on with single spaces. The separator is skipped at i == 2, so
    // "Look" and "here" give "Look here" with no leading space.
    for (std::size_t i = 2; i < a.size(); ++i) words += (i > 2 ? " " : "") + a[i];
    action = VeltHostRATipAction::Show;
    icon = iconOf(a[1]);
    // With no text word, or with nil, the optional stays unset. The hook can therefore tell "no
    // text" from a text that happens to be empty.
    if (a.size() > 2 && a[2] != "nil") text = words;
  } else if (a.size() == 2 && a[0] == "update") {
    action = VeltHostRATipAction::Update;
    icon = iconOf(a[1]);
  } else if (a.size() == 1 && a[0] == "hide") {
    action = VeltHostRATipAction::Hide;
  } else if (!a.empty()) {
    // Only a non-empty list that fits none of the forms is rejected; the empty list falls through
    // with the action None.
    return false;
  }
  // The words are checked before the hook is called, so a list that can't be sent changes nothing
  // in the tip.
  if (!VeltHostProcess::sendable(a)) return false;
  return printTip(VeltHostRASettled(hooks().tip(action, icon, text)));
}

bool printOutfits(const velt_testing::Result<velt_testing::RAStripState>& answer) {
  if (!VeltHostRAPrintRefusal(answer)) return false;
  out() << "  outfit strip (" << answer.value().copy << " process):\n";
  for (const auto& e : answer.value().entries) {
    out() << "    \"" << e.name << "\" thumbnail " << e.thumbnail << " (" << e.shown << "), preview " << e.preview;
    if (!e.path.empty()) out() << " " << e.path;
    // The frame value is printed for a selected entry only; for the others it is left out, not
    // shown as zero.
    if (e.selected) out() << ", selected (frame " << VeltHostRANumber(e.frame) << ")";
    if (e.caption) out() << ", caption";
    if (e.veil) out() << ", veil";
    if (e.spinner) out() << ", spinner";
    out() << "; VoiceOver \"" << e.voiceOver << "\"\n";
  }
  return true;
}

// Without words this lists the strip with entry 0 and the action List. The three verbs need
// exactly one entry number, and each of them prints the whole strip afterwards, so the effect on
// the neighbouring entries is visible too.
bool outfits(const std::vector<std::string>& a) {
  auto action = VeltHostRAOutfitAction::List;
  long entry = 0;
  if (a.size() == 2 && (a[0] == "download" || a[0] == "refresh" || a[0] == "select")) {
    // strtol yields 0 for a word that doesn't start with a number, and the number is passed on
    // without a range check here; whether the entry exists is for the hook to answer.
    entry = std::strtol(a[1].c_str(), nullptr, 10);
    // The last branch can stand for "select" because the condition above admits just these three
    // verbs. A fourth verb needs its own branch here as well as a place in that condition.
    action = a[0] == "download"  ? VeltHostRAOutfitAction::Download
             : a[0] == "refresh" ? VeltHostRAOutfitAction::Refresh
                                 : VeltHostRAOutfitAction::Select;
  } else if (!a.empty()) {
    return false;
  }
  return printOutfits(VeltHostRASettled(hooks().outfits(action, entry)));
}

// A garment preview's download ends as the service reports it.
bool finishPreview(const std::string& type, const std::string& index, bool ok) {
  // The words are read as decimal numbers and narrowed to the 32-bit type and index of the element
  // id, in that order: "preview 2 5 ok" ends the download of type 2, index 5.
  velt_data::Custom3DAvatarElementId id{static_cast<std::int32_t>(std::strtol(type.c_str(), nullptr, 10)),
                                        static_cast<std::int32_t>(std::strtol(index.c_str(), nullptr, 10))};
  // Each process has its own copy of the controls, so the call must go to the one being played.
  // Both take 1 for a finished download and 0 for a failed one.
  if (isMeeting())
    egret_controls::finishGarmentPreviewDownload(id, ok ? 1 : 0);
  else
    ps_controls::finishGarmentPreviewDownload(id, ok ? 1 : 0);
  return true;
}

// The seed form both services read (Plover/RealisticAvatarSeed.h), from a file.
bool seed(const std::string& path) {
  // A file that can't be opened reads as empty input. The parser is told not to throw, so that
  // case and malformed text both come back as a discarded value and are reported as "not JSON".
  std::ifstream file(path);
  auto json = nlohmann::json::parse(file, nullptr, false);
  std::string error = "not JSON";
  // The discarded check short-circuits, so a service is handed parsed JSON only. The error text
  // set beforehand covers the parse failure, and the seeding call may replace it with its own
  // reason.
  bool seeded = !json.is_discarded() && (isMeeting() ? egret_controls::seedRealisticAvatars(json, &error)
                                                     : ps_controls::seedRealisticAvatars(json, &error));
  if (!seeded) out() << "  " << path << " not seeded: " << error << "\n";
  return seeded;
}

// Tries the handlers of the other steps first and stops at the first that returns true. Words that
// none of them takes are matched here by their first word and their count, and false at the end
// means that nobody knew them.
bool hostFact(const std::vector<std::string>& a) {
  if (VeltHostRAVerifyHostFact(a) || VeltHostRAStepsHostFact(a) || VeltHostRAPagesHostFact(a)) return true;
  // Returned directly whatever the number of words, since VeltHostRAFlowGenerated checks the count
  // itself and also prints the flow afterwards.
  if (!a.empty() && a[0] == "generated") return VeltHostRAFlowGenerated(a);
  if (a.size() == 2 && a[0] == "seed") return seed(a[1]);
  if (a.size() == 2 && a[0] == "face") return VeltHostRAPhotoFaceFinding(a[1]);
  // The last word is held to ok or fail here, so finishPreview can take a plain bool and a
  // misspelt result doesn't pass as a failure.
  if (a.size() == 4 && a[0] == "preview" && (a[3] == "ok" || a[3] == "fail"))
    return finishPreview(a[1], a[2], a[3] == "ok");
  bool on = false;
  // yesNo stands last in the condition, so on is written only after the count and the name have
  // matched. The same variable can then serve the next test.
  if (a.size() == 3 && a[0] == "virtual-camera" && yesNo(a[2], on)) {
    if (isMeeting())
      egret_controls::setVirtualCamera(a[1], on);
    else
      ps_controls::setVirtualCamera(a[1], on);
    return true;
  }
  if (a.size() == 2 && (a[0] == "device-support" || a[0] == "model-download") && yesNo(a[1], on)) {
    // The device question goes by a different name in each process, while the download question
    // shares one. For example, "device-support yes" in the meeting process sets the answer of
    // CanSupportPhotorealisticAvatar to true. A wrong name here would leave the real question's
    // answer unchanged.
    const char* query = a[0] == "model-download" ? "DownloadVideoModel"
                        : isMeeting()            ? "CanSupportPhotorealisticAvatar"
                                                 : "IsSupportPhotorealisticAvatar";
    if (isMeeting())
      egret_controls::setAnswer(query, on);
    else
      ps_controls::setAnswer(query, on);
    return true;
  }
  return false;
}

// Every handler returns false when its words don't fit, before a hook is reached. Those that act
// go through VeltHostRASettled, so what gets printed is the state after the started work has run.
VeltHostCommandList commands() {
  return {
      {"realistic",
       {"realistic <on|off>", "opens or closes realistic avatars in this process's facade (closed in this build)",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          return printFacade(VeltHostRASettled(hooks().setEnabled(a[0] == "on")));
        }}},
      {"ra-facade",
       {"ra-facade [garments]", "what the realistic-avatar facade of this process answers, or its garments",
        [](auto& a) {
          if (a.size() > 1 || (a.size() == 1 && a[0] != "garments")) return false;
          if (a.empty()) return printFacade(VeltHostRASettled(hooks().facade()));
          return printGarments(VeltHostRASettled(hooks().garments()));
        }}},
      {"ra-model-download",
       {"ra-model-download", "the facade asks for the realistic avatars' video model",
        [](auto& a) {
          if (!a.empty()) return false;
          auto answer = VeltHostRASettled(hooks().modelDownload());
          if (!VeltHostRAPrintRefusal(answer)) return false;
          // Two kinds of "no" are kept apart. If the hook refuses, the command has already failed
          // above; if the service declines the download, that is a valid answer, printed as
          // "refused" with the command succeeding.
          out() << "  video model download " << (answer.value() ? "accepted" : "refused") << "\n";
          return true;
        }}},
      {"ra-host",
       {"ra-host <virtual-camera <id> yes|no | device-support yes|no | model-download yes|no | seed <file> | "
        "preview <type> <index> ok|fail | garment <type> <index> <result> | style-preview <result> | "
        "elements-updated | upload-done yes|no | verify <status> | verify-error <code> | "
        "verify-refuse enable|update|disable | moderation <state> | generated <result> [type index] | "
        "face pass|fail|no_face|single_face|no_face_obstruction|face_in_rect|good_face_pose | preview-ready | "
        "force-update <flags> | frame-size <scene>>",
        "whether a camera is another maker's virtual camera, the machine runs realistic avatars, the service "
        "accepts the video model's download; the service's avatars and garments from a seed file; a garment "
        "preview's download ends; for the flow's steps a garment's or the style's preview ends with a result, "
        "the element store changes, the photo's upload ends; the likeness check's status or internal error as "
        "the host posts it, its next enable, update or disable refused, the photo's moderation state; a "
        "generation ends with the result, for the flow's id or the one given; what the next face checks of a "
        "photo find; the ready page's preview redrawn (meeting: a force update with bit 21; main: a frame-size "
        "report of scene 1), or those raw events",
        [](auto& a) { return hostFact(a); }}},
      {"ra-tip",
       {"ra-tip [show <icon|-> <text...|nil> | update <icon|-> | hide]",
        "the wizard's tip of this process over a 600 x 400 box: shows a text (with an SVG icon, or - for none), "
        "changes the icon, hides it through its animator; prints it and its announcements",
        [](auto& a) { return tip(a); }}},
      {"ra-outfits",
       {"ra-outfits [download|refresh|select <entry>]",
        "the outfit strip of this process: \"Use Photo\" and the garments with their tiles (remade without an "
        "argument, as the step reloads); asks for an entry's preview, reads its state again or selects it",
        [](auto& a) { return outfits(a); }}},
  };
}

// The initialiser runs during static initialisation, so the commands are registered before main
// starts and no other code has to call into this unit. The constant itself is not read here.
const bool kRegistered = VeltHostRegisterCommands(3400, commands());

}  // namespace

// velt-host commands for the effects manager of the process velt-host plays:
// the stand-alone Background & Effects window, the manager's pages and
// answers, and the host's camera start.

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/SimulatedHost.h"
#include "AppKit/NSView.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostEffectsHooks.h"
#include "ps/Controls.h"

namespace {

// Asks the effects hooks of the played process to act, then prints what came of it. A hook answers
// with a value or a refusal, and the handlers pass that through a common check that prints the
// refusal and ends the command. Where the interesting result is what other parts were told, a
// command notes the length or a copy of a call log first, acts, and prints the entries added
// since. Work left on queues is drained before such answers or tiles are read, so the order of
// note, act, drain and print matters.
std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostEffectsHooks& effects() { return VeltHostProcess::hooks().area<IVeltHostEffectsHooks>(); }

// As the effects hook printed values before it was typed.
std::string jsonNumber(double value) { return nlohmann::json(value).dump(); }

// The text keeps the type visible: a whole count of 24 prints as 24, a double of 24 as 24.0. An
// alternative other than flag, count or size prints as null.
std::string answerText(const VeltHostEffectsAnswer& answer) {
  if (const auto* flag = std::get_if<bool>(&answer)) return *flag ? "true" : "false";
  if (const auto* count = std::get_if<std::int64_t>(&answer)) return std::to_string(*count);
  if (const auto* size = std::get_if<double>(&answer)) return jsonNumber(*size);
  return "null";
}

// Prints the refusal; true when it was one.
template <class T>
bool refused(const velt_testing::Result<T>& answer) {
  // Handlers call this before value(), so a refused answer is not unwrapped.
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

void printPage(const VeltHostEffectsPage& page, const char* indent) {
  std::string sections;
  // The first entry opens the bracket and the print below closes it: enabled then disabled gives
  // ["enabled","disabled"]. A page without sections prints none, not an empty pair of brackets.
  for (bool enabled : page.sectionsEnabled)
    sections += std::string(sections.empty() ? "[" : ",") + (enabled ? "\"enabled\"" : "\"disabled\"");
  out() << indent << "page scene " << page.scene << (page.onScreen ? " on screen" : " hidden") << ", tab " << page.tab
        << ", " << page.reloads << " reloads, " << page.previewUpdates
        << " preview updates, sections: " << (sections.empty() ? "none" : sections + "]") << ", strip on tab "
        << page.strip << "\n";
}

void printWindow(const std::optional<VeltHostEffectsWindow>& window) {
  // Having no window is a valid answer and not a refusal, so the command that prints it still
  // succeeds.
  if (!window) {
    out() << "  no effects window\n";
    return;
  }
  const auto& f = window->frame;
  out() << "  effects window " << (window->visible ? "visible" : "hidden") << ", frame (" << jsonNumber(f.x) << ", "
        << jsonNumber(f.y) << ", " << jsonNumber(f.width) << ", " << jsonNumber(f.height) << ")\n";
  // std::hex stays set on a stream, and this one is shared with the other commands, so std::dec
  // puts it back for the numbers printed later.
  out() << "  title \"" << window->title << "\", close button \"" << window->closeButton << "\", level "
        << window->level << ", collection behaviour 0x" << std::hex << window->collectionBehavior << std::dec << "\n";
  if (window->page) printPage(*window->page, "  ");
}

// The None action has no word here; effects-window uses it itself to read the window back.
std::optional<VeltHostEffectsWindowAction> windowActionOf(const std::string& word) {
  using Action = VeltHostEffectsWindowAction;
  static const std::map<std::string, Action> kActions = {{"show", Action::Show},      {"close", Action::Close},
                                                         {"vb", Action::Backgrounds}, {"filters", Action::Filters},
                                                         {"avatar", Action::Avatar},  {"effects", Action::Effects}};
  auto it = kActions.find(word);
  return it == kActions.end() ? std::nullopt : std::optional(it->second);
}

// What the in-meeting apps were told since the count of calls was `before`.
void printAppAnswers(std::size_t before) {
  // The pool is emptied first, because its tasks may post to the main loop. In the other order
  // those posts would still be waiting when the calls are read.
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
  auto calls = app_controls::meetingHostCalls();
  // `before` is a count used as an index: with 3 calls noted and 5 now, entries 3 and 4 are
  // printed.
  for (auto i = before; i < calls.size(); ++i) out() << "  app told: " << calls[i] << "\n";
  if (calls.size() == before) out() << "  no answer to the app\n";
}

// The meeting's own camera runs in a render of a view velt-host keeps.
void bindRenderView() {
  // The render objects take the view as a raw pointer, so the static keeps it alive after this
  // function returns.
  static const auto view = std::make_shared<NSView>();
  // Other kinds of process get no render view from here.
  if (VeltHostProcess::kind() != VeltHostProcess::Kind::Meeting) return;
  // The selected camera wins, then the first one in the catalogue. With neither, the view is bound
  // with an empty camera id.
  auto camera = egret_controls::selectedDevice("camera");
  if (camera.empty()) {
    auto cameras = device_catalogue::current().cameras;
    if (!cameras.empty()) camera = cameras.front().id;
  }
  egret_controls::setRenderObjects({{view.get(), true, 0, camera}});
}

// Gives the entries added to a log, going by length and not by content: 4 before and 6 after gives
// the last two. The min keeps the start within the new log, so a log that has become shorter, say
// 2 entries after 4, gives an empty list and not an iterator past the end.
template <class Calls>
std::vector<std::string> since(const Calls& before, const Calls& after) {
  return {after.begin() + static_cast<long>(std::min(before.size(), after.size())), after.end()};
}

// A refusal becomes an empty list, so callers that need its text ask the hook directly, as
// effects-backgrounds does.
std::vector<VeltHostBackgroundTile> backgroundTiles() {
  auto answer = effects().backgrounds();
  return answer ? answer.value() : std::vector<VeltHostBackgroundTile>();
}

// The simulated backends know a background by its path while the command names its GUID, so this
// translates. The first tile with the GUID wins; no match, or a refused list, gives nullopt.
std::optional<std::string> pathOfGuid(const std::string& guid) {
  for (const auto& tile : backgroundTiles())
    if (tile.guid == guid) return tile.path;
  return std::nullopt;
}

// The marks are independent of each other, so one tile can carry several on its line, and an empty
// tip is left out.
void printBackgrounds(const std::vector<VeltHostBackgroundTile>& tiles) {
  for (const auto& t : tiles) {
    out() << "  " << t.kind << " \"" << t.name << "\"";
    if (t.selected) out() << " selected";
    if (t.disabled) out() << " disabled";
    if (t.deletable) out() << " deletable";
    if (t.downloading) out() << " downloading";
    if (t.downloadFailed) out() << " download failed";
    if (!t.disableTip.empty()) out() << " (" << t.disableTip << ")";
    if (!t.descriptionTip.empty()) out() << " [" << t.descriptionTip << "]";
    out() << "\n";
  }
}

// The host's background request the words name; a refusal for none. A
// selection without an event id prints whether it took.
velt_testing::Result<> askHostBackground(const std::vector<std::string>& a) {
  // Reads the first word unchecked and, for select, the second too. host-vb makes sure beforehand
  // that the list is not empty and that select has one or two words after it.
  if (a[0] == "none") return effects().removeBackground();
  if (a[0] == "blur") return effects().blurBackground();
  if (a[0] == "last") return effects().selectLastBackground();
  if (a[0] != "select") return velt_testing::Result<>::refused("no such action");
  // With an event id the outcome goes to the app, and the caller prints it from the app's call
  // log.
  if (a.size() == 3) return effects().selectBackground(a[1], a[2]);
  auto selected = effects().selectBackground(a[1]);
  // A refusal is handed on for the caller to print and fails the command, whereas an answer of
  // false prints "not selected" and counts as done.
  if (!selected) return velt_testing::Result<>::refused(selected.refusal());
  out() << "  " << (selected.value() ? "selected" : "not selected") << "\n";
  return velt_testing::Result<>::done();
}

VeltHostCommandList commands() {
  return {
      {"effects-window",
       {"effects-window <show|close|vb|filters|avatar|effects>",
        "shows or closes the stand-alone Background & Effects window and prints it",
        [](auto& a) {
          if (a.size() != 1) return false;
          auto action = windowActionOf(a[0]);
          if (!action) {
            out() << "  no such action\n";
            return false;
          }
          // The first call acts and its window is ignored. The second, with None, reads the window
          // once the main loop has run, so changes queued by the action are in what is printed.
          if (refused(effects().window(*action))) return false;
          NSRunLoop::mainRunLoop().runUntilIdle();
          auto answer = effects().window(VeltHostEffectsWindowAction::None);
          if (refused(answer)) return false;
          printWindow(answer.value());
          return true;
        }}},
      {"effects-state",
       {"effects-state", "prints the effects manager's pages by scene and its answers",
        [](auto& a) {
          if (!a.empty()) return false;
          auto answer = effects().state();
          if (refused(answer)) return false;
          const auto& state = answer.value();
          out() << "  " << state.manager << "\n";
          if (state.pages.empty()) out() << "  no pages\n";
          for (const auto& page : state.pages) printPage(page, "  ");
          for (const auto& [query, value] : state.answers) out() << "  " << query << " = " << answerText(value) << "\n";
          return true;
        }}},
      {"camera-started",
       {"camera-started <run-type>", "plays the host's camera start and prints what was re-applied",
        [](auto& a) {
          long runType;
          if (a.size() != 1 || !velt_host::toInt(a[0], runType)) return false;
          // The view is bound before the logs are copied, so anything the binding itself logs is
          // not taken for something the camera start re-applied.
          bindRenderView();
          auto meetingBefore = egret_controls::calls();
          auto serviceBefore = ps_controls::events();
          auto answer = effects().cameraStarted(static_cast<std::int32_t>(runType), "");
          if (refused(answer)) return false;
          // The meeting's entries come first and the service's after them, so the printed order
          // does not tell which of the two logs was written to earlier.
          auto applied = since(meetingBefore, egret_controls::calls());
          for (const auto& e : since(serviceBefore, ps_controls::events())) applied.push_back(e);
          out() << "  render view " << (answer.value().renderView ? "bound" : "none") << "\n";
          bool any = false;
          // Entries that contain "Rotat" anywhere, or that are exactly "RefreshEffects", are
          // printed. Other calls are passed over, so "nothing re-applied" can appear although
          // something was logged.
          for (const auto& call : applied)
            if (call.find("Rotat") != std::string::npos || call == "RefreshEffects") {
              out() << "  applied: " << call << "\n";
              any = true;
            }
          if (!any) out() << "  nothing re-applied\n";
          for (const auto& page : answer.value().pages) printPage(page, "  ");
          return true;
        }}},
      {"effects-backgrounds",
       {"effects-backgrounds", "prints the Backgrounds grid as the page would show it",
        [](auto& a) {
          if (!a.empty()) return false;
          auto answer = effects().backgrounds();
          if (refused(answer)) return false;
          printBackgrounds(answer.value());
          return true;
        }}},
      {"effects-delete",
       {"effects-delete <name>", "deletes the background of that name as its tile's delete button does",
        [](auto& a) {
          if (a.empty()) return false;
          // The words are joined again, so a background name with spaces can be given. An answer
          // of false is printed as "not removed" and the command still succeeds.
          auto answer = effects().deleteBackground(velt_host::joinedName(a));
          if (refused(answer)) return false;
          out() << "  " << (answer.value() ? "removed" : "not removed") << "\n";
          return true;
        }}},
      {"host-vb",
       {"host-vb <none|blur|last|select GUID [event-id]>",
        "plays the host's background requests; with an event id, an in-meeting app's, and prints its answer",
        [](auto& a) {
          if (a.empty() || (a[0] == "select" && a.size() != 2 && a.size() != 3)) return false;
          bool forApp = a[0] == "select" && a.size() == 3;
          // Set up ahead of the count below, so that calls logged by the set-up are not printed as
          // the app's answer.
          if (forApp) app_controls::installVappConf();
          auto before = app_controls::meetingHostCalls().size();
          if (refused(askHostBackground(a))) return false;
          if (forApp) printAppAnswers(before);
          return true;
        }}},
      {"vapp-vb",
       {"vapp-vb <path> [name] [event-id]", "an in-meeting app hands in a file; prints the answer it gets",
        [](auto& a) {
          if (a.empty() || a.size() > 3) return false;
          auto before = app_controls::meetingHostCalls().size();
          app_controls::installVappConf();
          // A path alone is sent with an empty name and the event id "app-1"; to give an event id,
          // a name has to come before it.
          auto answer = effects().appBackground(a[0], a.size() > 1 ? a[1] : "", a.size() > 2 ? a[2] : "app-1");
          if (refused(answer)) return false;
          printAppAnswers(before);
          return true;
        }}},
      {"service-vb-download",
       {"service-vb-download <guid> <result>", "finishes the download of a background's original",
        [](auto& a) {
          long result;
          if (a.size() != 2 || !velt_host::toInt(a[1], result)) return false;
          auto found = pathOfGuid(a[0]);
          if (!found) {
            out() << "  no background " << a[0] << "\n";
            return false;
          }
          // The backend that finishes the download depends on the process: the meeting's own in a
          // meeting, the service's elsewhere. The effects hook is then told the same path and
          // result, and its answer is dropped because the tiles printed below show the outcome.
          if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting)
            egret_controls::finishVirtualBackgroundDownload(*found, static_cast<std::int32_t>(result));
          else
            ps_controls::finishVirtualBackgroundDownload(*found, static_cast<std::int32_t>(result));
          (void)effects().downloadResult(*found, result);
          NSRunLoop::mainRunLoop().runUntilIdle();
          // The tiles are fetched again here, after the loop has run, so their download marks are
          // current.
          printBackgrounds(backgroundTiles());
          return true;
        }}},
  };
}

// Building the table creates the handlers without running them, so the hooks are first reached
// when a command is called and not during start-up.
const bool kRegistered = VeltHostRegisterCommands(2200, commands());

}  // namespace

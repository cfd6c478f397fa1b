// velt-host commands that work the Audio page's devices and noise suppression
// through the settings service, as its user would, plug and unplug devices
// on the simulated service, report device changes as the host and the
// service would, and switch devices as another module would.

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/AudioHostControls.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Curlew/CSettingDataModelBase.h"
#include "Curlew/Controls.h"
#include "Curlew/SettingPanelNode.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dunlin/Controls.h"
#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostAudio.h"
#include "VeltHostClickCommand.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostRecordCommand.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAudioHooks.h"
#include "hooks/IVeltHostTabsHooks.h"
#include "ps/Controls.h"
#include "ps/IPSAudioDeviceMgrSink.h"
#include "ps/PSTypes.h"

namespace {

// Drives the audio devices from several sides: as the Audio page's user through the hooks, as the
// settings service and host through their control functions, and as another module through the
// router. A command typically acts, lets the service thread or main run loop finish, then prints
// what each side recorded. Those records are shared between commands and some are cleared as they
// are printed, so the order of acting, draining, printing and clearing matters. The same list also
// holds the panel clicks, the dialog's buttons and the simulated machine's devices.
std::ostream& out() { return VeltHostProcess::out(); }

// Looks the hooks up on each call. In the click command a local bool of the same name hides this
// function.
IVeltHostAudioHooks& audio() { return VeltHostProcess::hooks().area<IVeltHostAudioHooks>(); }

// Prints the reason and gives false, so a handler can end with a single return.
bool refused(const std::string& why) {
  out() << "  " << why << "\n";
  return false;
}

// Rebuilds a name that was split at its spaces: the words usb1, Desk, Mic joined from 1 give "Desk
// Mic". A start past the last word gives an empty text.
std::string joined(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// One line per device, Same as System first for microphones, the selected one marked.
bool printDevices(const std::vector<velt_testing::AudioDevice>& devices) {
  // An empty list still prints a line and counts as success, as there was an answer to show.
  if (devices.empty()) out() << "  none\n";
  for (const auto& d : devices) {
    out() << "  " << (d.selected ? "* " : "  ") << d.name;
    // The Same as System entry is printed by name alone; the other devices show the id that
    // pick-mic and pick-speaker take.
    if (!d.sameAsSystem) out() << " [" << d.id << "]";
    out() << "\n";
  }
  return true;
}

// Each key and its value as JSON, in key order.
bool printFields(const nlohmann::json& fields) {
  // Values are dumped as JSON, so a text keeps its quotes and a missing value reads null. The
  // order is that of the sorted keys, not the order in which the caller listed them.
  for (const auto& [key, value] : fields.items()) out() << "  " << key << ": " << value.dump() << "\n";
  return true;
}

// Prints the refusal as plain text, or the picked value as a field.
bool printPicked(const velt_testing::Result<std::string>& picked) {
  if (!picked) return refused(picked.refusal());
  return printFields({{"picked", picked.value()}});
}

bool printNoiseSuppression(std::int32_t mode) { return printFields({{"noiseSuppressMode", mode}}); }

// What the Audio page heard since the last command, after the service thread ran.
bool printHeard() {
  // The service thread is drained before the records are read, so that what the last act queued
  // there is included.
  ps_controls::drainServiceThread();
  auto heard = audio().heard();
  // A microphone that was not heard of is printed as null, which keeps the field in the output in
  // both cases.
  return printFields({{"heard", heard.heard},
                      {"microphone", heard.microphone ? nlohmann::json(*heard.microphone) : nlohmann::json(nullptr)},
                      {"defaultMicDeviceNotExisted", heard.defaultMicDeviceNotExisted}});
}

// An empty list reads "nothing" on the title's line; otherwise each entry follows on a line of its
// own, indented further.
void printLines(const char* title, const std::vector<std::string>& lines) {
  out() << "  " << title << ":";
  if (lines.empty()) out() << " nothing";
  out() << "\n";
  for (const auto& l : lines) out() << "    " << l << "\n";
}

// Who heard a device change: the calling module, the camera listeners (the
// notification centre and VLVideoEventProtocol) and the service's echo
// cancellation, after the service thread ran.
bool printDeviceReceivers() {
  // The service thread goes first, then the main loop, so work the first hands to the second has
  // run before anything is printed.
  ps_controls::drainServiceThread();
  NSRunLoop::mainRunLoop().runUntilIdle();
  printLines("calling module", app_controls::callingModuleCalls());
  // Cleared once printed, so the next report does not repeat these calls.
  app_controls::clearAudioHostRecords();
  printLines("camera listeners", audio().cameraHeard());
  // Three cases: no value means echo cancellation was not applied, which differs from it having
  // been applied as off.
  auto aec = ps_controls::echoCancellation();
  out() << "  echo cancellation: " << (aec ? (*aec ? "on" : "off") : "not applied") << "\n";
  return true;
}

// Sets the machine's devices beside what the service and the meeting each hold, marking every
// device with the sides that hold it. A device can carry both marks or neither.
bool printDevicesOfBothSides() {
  auto catalogue = device_catalogue::current();
  auto service = audio().selections();
  // The kind serves both as the heading and as the key for the meeting's selection, so camera,
  // microphone and speaker must stay spelled as the meeting's controls know them.
  auto print = [&](const char* kind, const std::optional<std::string>& selected,
                   const std::vector<device_catalogue::Device>& list) {
    out() << "  " << kind << "s:\n";
    auto meeting = egret_controls::selectedDevice(kind);
    // No selection at all becomes "-", while a selection that is present but empty is printed
    // below as "system".
    auto held = selected.value_or("-");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& d = list[i];
      // When the meeting names no device, the first one in the list is taken as the one it holds.
      // With devices A and B and no name, A gets the meeting mark; with B named, only B does.
      bool meetingHolds = meeting.empty() ? i == 0 : meeting == d.id;
      out() << "    " << d.id << " \"" << d.name << "\"";
      if (d.channels) out() << " channels " << d.channels;
      if (held == d.id) out() << " [service]";
      if (meetingHolds) out() << " [meeting]";
      out() << "\n";
    }
    out() << "    service default: " << (held.empty() ? "system" : held) << "\n";
  };
  print("camera", service.camera, catalogue.cameras);
  // The cameras the meeting lists in place of the machine's (meeting-camera).
  if (auto listed = egret_controls::cameraRecords()) {
    // The current camera is optional, and the mark needs both a value and an equal id. Null
    // entries in the list are skipped.
    auto current = egret_controls::currentCameraId();
    out() << "    the meeting lists:" << (listed->empty() ? " none" : "");
    for (const auto& d : *listed)
      if (d)
        out() << " " << d->deviceID.str() << " \"" << d->deviceName.str() << "\""
              << (current && *current == d->deviceID.str() ? " (current)" : "");
    out() << "\n";
  }
  print("microphone", service.microphone, catalogue.microphones);
  print("speaker", service.speaker, catalogue.speakers);
  return true;
}

// Gathers what an act on the Audio panel left behind: the data model's calls, the last scroll and
// the audio features' calls. Nothing is cleared here, so asking twice repeats the lines.
bool printAudioState() {
  printLines("data model", CAudioPanelDataModel::GetInstance()->callsForTesting());
  auto requests = dunlin_controls::scrollRequests();
  auto tops = dunlin_controls::scrolledToTop();
  out() << "  last scroll: ";
  // A recorded scroll to a view is preferred; a scroll to the top is shown only when there is no
  // such request.
  if (!requests.empty())
    out() << requests.back().scrollView << " to " << requests.back().viewId << "\n";
  else if (!tops.empty())
    out() << tops.back() << " to the top\n";
  else
    out() << "none\n";
  printLines("audio features", app_controls::audioFeatureCalls());
  return true;
}

// The recording state as one line of JSON.
std::string recordingJSON() {
  // Takes the recording state from the tabs hooks and keeps it on one line.
  auto recording = VeltHostProcess::hooks().area<IVeltHostTabsHooks>().recording();
  return nlohmann::json{{"transcoderSuite", recording.transcoderSuite}, {"keepTempFiles", recording.keepTempFiles}}
      .dump();
}

// The shown page's panel; every built one while no page shows.
bool printPanels() {
  auto shown = VeltHostProcess::hooks().area<IVeltHostTabsHooks>().shownPage();
  // A native page has no declarative panel to list, so this is reported as a success and the built
  // panels are not printed.
  if (shown.native) {
    out() << "  the shown page is native\n";
    return true;
  }
  auto panels = SettingPanelNode::livePanels();
  // With a shown panel, those of other names are dropped; without one, every live panel stays in
  // the list.
  if (shown.panel) std::erase_if(panels, [&](const auto& p) { return p->panelName() != *shown.panel; });
  if (panels.empty()) out() << "  no declarative panel is built\n";
  for (const auto& p : panels) {
    out() << "  " << p->panelName() << "\n";
    // A control prints its name and kind, then only the parts it has: an event id if it raises
    // one, its argument, and its present value if it is bound to a state.
    for (const auto& c : p->controls()) {
      out() << "    " << c.name << " (" << c.kind;
      if (c.raisesEvent) out() << ", event " << c.eventId;
      if (!c.argument.empty()) out() << " " << c.argument;
      out() << ")";
      if (!c.state.empty()) out() << " = " << p->controlValue(c).dump();
      out() << "\n";
    }
    out() << "    redraws: " << p->redrawCount() << "\n";
  }
  return true;
}

// The voice-print and microphone calls the module made on the service since the last look.
void printVoicePrintCalls() {
  // Keeps the events that begin with one of the five names; rfind from position 0 matches only at
  // the start, so arguments after the name do no harm.
  std::vector<std::string> calls;
  for (const auto& e : ps_controls::events())
    for (const char* name :
         {"StartMicRecord", "StopMicRecord", "StartRecordVoicePrint", "StopRecordVoicePrint", "PlayVoicePrint"})
      if (e.rfind(name, 0) == 0) calls.push_back(e);
  // This empties the service's whole event record, including events that were not printed, so
  // another look shows only later calls.
  ps_controls::clearEvents();
  printLines("service calls", calls);
}

bool printDialog() {
  // The hook answers with one of two dialog states, voice print or input channels, and refuses
  // when it has neither to give.
  auto shown = audio().channelsDialog();
  if (!shown) return refused(shown.refusal());
  // get_if gives null when the other state is held, which leads on to the channels dialog below.
  if (const auto* voicePrint = std::get_if<velt_testing::VoicePrintDialogState>(&shown.value())) {
    out() << "  state: " << voicePrint->state << "\n";
    out() << "  record: " << voicePrint->record << "\n";
    out() << "  tip: " << (voicePrint->tip ? voicePrint->tip->title + " / " + voicePrint->tip->information : "none")
          << "\n";
    out() << "  meter: " << voicePrint->meter << "\n";
    // Printing this dialog also uses up the recorded service calls, so printing it twice in a row
    // shows them once.
    printVoicePrintCalls();
    return true;
  }
  const auto& dialog = std::get<velt_testing::ChannelsDialogState>(shown.value());
  out() << "  " << dialog.device << "\n";
  for (const auto& row : dialog.channels) out() << "    " << (row.ticked ? "[x] " : "[ ] ") << row.title << "\n";
  out() << "  counter: " << dialog.counter << "\n";
  out() << "  select all: " << dialog.selectAll << "\n";
  out() << "  save: " << (dialog.saveEnabled ? "enabled" : "disabled") << "\n";
  out() << "  banner: " << dialog.banner.value_or("hidden") << "\n";
  return true;
}

// Performs one button or key of the dialog and then prints it again. The row matters to Tick; the
// other callers leave it at 0.
bool actOnDialog(VeltHostChannelsAction action, long row = 0) {
  auto done = audio().actOnChannels(action, row);
  if (!done) return refused(done.refusal());
  // Save and Cancel end here with a fixed line, because the reprint below is for a dialog that
  // stays open.
  if (action == VeltHostChannelsAction::Save || action == VeltHostChannelsAction::Cancel) {
    out() << "  dialog closed\n";
    return true;
  }
  return printDialog();
}

// Tests for an answer first, since a refusal holds no state to look into.
bool voicePrintShown() {
  auto shown = audio().channelsDialog();
  return shown && std::holds_alternative<velt_testing::VoicePrintDialogState>(shown.value());
}

// Another module switches a device through the router.
bool switchDevice(const std::string& kind, const std::string& id, const std::string& name) {
  // Rejects other kinds before the choice below, which would take every word but mic for a
  // speaker.
  if (kind != "mic" && kind != "speaker") return refused("no such device kind");
  auto done = audio().switchDevice(
      kind == "mic" ? VeltHostAudioDeviceKind::Microphone : VeltHostAudioDeviceKind::Speaker, id, name);
  if (!done) return refused(done.refusal());
  return printFields({{"switched", kind}});
}

// Builds the commands, each with a handler that checks its words before acting. Many use && so
// that the act runs only when the words are right.
VeltHostCommandList commands() {
  return {
      {"mics",
       {"mics", "lists the microphones the Audio page offers (Same as System first)",
        [](auto& a) { return a.empty() && printDevices(audio().microphones()); }}},
      {"speakers",
       {"speakers", "lists the speakers the Audio page offers",
        [](auto& a) { return a.empty() && printDevices(audio().speakers()); }}},
      {"pick-mic",
       {"pick-mic <id|same>", "picks a microphone on the Audio page",
        [](auto& a) {
          if (a.size() != 1) return false;
          // The && keeps an unsendable id from reaching the page.
          bool ok = VeltHostProcess::sendable(a[0]) && printPicked(audio().pickMicrophone(a[0] == "same" ? "" : a[0]));
          // printHeard stands on the left so that it runs even when the pick was refused; the
          // command still fails then.
          return printHeard() && ok;
        }}},
      {"pick-speaker",
       {"pick-speaker <id>", "picks a speaker on the Audio page",
        [](auto& a) {
          if (a.size() != 1) return false;
          bool ok = VeltHostProcess::sendable(a[0]) && printPicked(audio().pickSpeaker(a[0]));
          return printHeard() && ok;
        }}},
      {"plug-mic",
       {"plug-mic <id> <name>", "plugs a microphone into the simulated machine",
        [](auto& a) {
          if (a.size() < 2) return false;
          // Everything after the id is the name, so it may contain spaces. The closing true
          // selects microphones, as it does for unplug-mic.
          ps_controls::plugAudioDevice({a[0], joined(a, 1), "", 0}, true);
          return printHeard();
        }}},
      {"unplug-mic",
       {"unplug-mic <id>", "unplugs a microphone from the simulated machine",
        [](auto& a) {
          if (a.size() != 1) return false;
          if (!ps_controls::unplugAudioDevice(a[0], true)) {
            out() << "  no such microphone\n";
            return false;
          }
          return printHeard();
        }}},
      {"panel",
       {"panel", "prints the built declarative panels and their controls",
        [](auto& a) { return a.empty() && printPanels(); }}},
      {"click",
       {"click <control> [value] [second value] [from-meeting]",
        "the user acts on a control of a built panel; from-meeting as a meeting's settings page raises it",
        [](auto& args) {
          // Works on a copy, because the trailing from-meeting is taken off before the words are
          // counted. For example "click Volume 40 from-meeting" leaves the control Volume and the
          // value 40.
          auto a = args;
          bool fromMeeting = !a.empty() && a.back() == "from-meeting";
          if (fromMeeting) a.pop_back();
          if (a.empty() || a.size() > 3) return false;
          // A value that was not given stays empty as an optional, which is different from one
          // given as an empty text.
          auto value = a.size() >= 2 ? std::optional<std::string>(a[1]) : std::nullopt;
          auto second = a.size() == 3 ? std::optional<std::string>(a[2]) : std::nullopt;
          // Only a control of the Audio panel has the controller's records started and printed
          // around its click.
          bool audio = curlew_controls::controlPanelName(a[0]) == "SettingPanelAudio";
          // Must come before the click, since starting clears the records that the click is about
          // to fill.
          if (audio) velt_host::startAudioRecords();
          switch (curlew_controls::clickControlWithValues(a[0], value, second, fromMeeting)) {
            case curlew_controls::ClickResult::Delivered:
              // The click's queued work runs first, so the records printed next include it.
              NSRunLoop::mainRunLoop().runUntilIdle();
              return !audio || velt_host::printAudioRecords();
            case curlew_controls::ClickResult::BadValue:
              out() << "  " << a[0] << " takes no such value\n";
              break;
            case curlew_controls::ClickResult::NoHandler:
              out() << "  no event handler is installed\n";
              break;
            case curlew_controls::ClickResult::NoControl:
              // A native page's button by its property name.
              if (a.size() <= 2 && !fromMeeting) {
                // The native parts are asked in rank order, and the first that holds an answer
                // decides, even if that answer is false. A second value or from-meeting rules them
                // out, as a part takes one value only.
                for (const auto& [rank, part] : VeltHostParts<VeltHostClickPart>::byRank())
                  if (auto clicked = part.click(a[0], a.size() == 2 ? a[1] : "")) return *clicked;
              }
              out() << "  no built panel has " << a[0] << "\n";
              break;
          }
          return false;
        }}},
      {"state",
       {"state <audio|model>",
        "prints the Audio panel's data-model calls, the last scroll and the features released; or a panel "
        "data model's activations (by class name)",
        [](auto& a) {
          if (a.size() != 1) return false;
          if (a[0] == "audio") return printAudioState();
          if (a[0] == "recording") out() << "  " << recordingJSON() << "\n";
          auto* model = curlew_controls::dataModelNamed(curlew_controls::dataModelClassName(a[0]));
          if (!model) {
            out() << "  no data model " << a[0] << "\n";
            return false;
          }
          auto described = model->describe();
          // The states are taken out of the description so that each gets its own line below the
          // rest; a model without any prints only the first line.
          auto states = described.value("states", nlohmann::json::object());
          described.erase("states");
          out() << "  " << described.dump() << "\n";
          for (const auto& [name, value] : states.items()) out() << "    " << name << ": " << value.dump() << "\n";
          return true;
        }}},
      {"device-event",
       {"device-event <cmd> <param> <handle>", "the host reports a device command",
        [](auto& a) {
          long cmd, param, handle;
          if (a.size() != 3 || !velt_host::toInt(a[0], cmd) || !velt_host::toInt(a[1], param) ||
              !velt_host::toInt(a[2], handle))
            return false;
          // Listening starts and the old records are cleared before the event is posted, so the
          // report holds what this event caused.
          audio().listen();
          app_controls::clearAudioHostRecords();
          app_controls::postDeviceStatus(static_cast<std::int32_t>(cmd), static_cast<std::uint32_t>(param),
                                         static_cast<std::uint32_t>(handle));
          return printDeviceReceivers();
        }}},
      {"ps-default",
       {"ps-default <mic|speaker|camera> <id> [scene]", "the settings service changes a default device",
        [](auto& a) {
          // The scene is 1 unless a third word gives another.
          long scene = 1;
          // The third word is parsed only when it is there, so the default survives a call with
          // two.
          if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && !velt_host::toInt(a[2], scene))) return false;
          if (a[0] != "mic" && a[0] != "speaker" && a[0] != "camera") return false;
          // As with device-event, listeners are in place and old records gone before the default
          // changes.
          audio().listen();
          app_controls::clearAudioHostRecords();
          auto psScene = static_cast<std::int32_t>(scene);
          if (a[0] == "camera") {
            ps_controls::changeDefaultCamera(a[1], psScene);
          } else {
            ps_controls::changeDefaultAudioDevice(a[0] == "mic", a[1], psScene);
          }
          return printDeviceReceivers();
        }}},
      {"switch",
       {"switch <mic|speaker> <id> <name>", "another module switches the device through the router",
        [](auto& a) {
          if (a.size() < 3) return false;
          // The name is all words from the third on, and it is checked together with the kind and
          // the id before the router is called.
          auto name = joined(a, 2);
          bool ok = VeltHostProcess::sendable({a[0], a[1], name}) && switchDevice(a[0], a[1], name);
          // The listing comes first in the expression so both sides are shown after a refused
          // switch too.
          return printDevicesOfBothSides() && ok;
        }}},
      {"devices",
       {"devices", "lists the machine's devices and which one the service and the meeting hold",
        [](auto& a) { return a.empty() && printDevicesOfBothSides(); }}},
      {"record",
       {"record [<entry> <combo>]",
        "presses the voice-print dialog's record button; with an entry and a combination, records a shortcut",
        [](auto& a) {
          // Two words mean a shortcut to record, none means the dialog's button, and one or more
          // than two fail. For a shortcut the first part that answers decides; if none does, the
          // command fails without a line of its own.
          if (a.size() == 2) {
            for (const auto& [rank, part] : VeltHostParts<VeltHostRecordPart>::byRank())
              if (auto recorded = part.record(a[0], a[1])) return *recorded;
            return false;
          }
          if (!a.empty()) return false;
          auto done = audio().record();
          if (!done) return refused(done.refusal());
          return printDialog();
        }}},
      {"verdict",
       {"verdict <yes|no>", "the settings service's analysis of the voice print",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return false;
          // The verdict is sent only while the voice-print dialog is up; the channels dialog is
          // answered by the same hook but does not count.
          if (!voicePrintShown()) return refused("no voice-print dialog is shown");
          std::int32_t value = a[0] == "yes" ? 1 : 0;
          // The value is captured by copy and sent to each sink of this type: yes sends 1, no
          // sends 0.
          ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>(
              [value](auto& sink) { sink.OnManualSpkEmbStatusChanged(value); });
          // The main loop runs before the dialog is looked for, so a closing that the verdict
          // queued has taken place.
          NSRunLoop::mainRunLoop().runUntilIdle();
          if (!audio().channelsDialog()) {
            out() << "  dialog closed\n";  // a success closes it
            return true;
          }
          return printDialog();
        }}},
      {"level",
       {"level <n>", "the settings service reports a microphone level",
        [](auto& a) {
          long level;
          // Negative levels are refused because the value is cast to an unsigned type below, where
          // -1 would become a very large level.
          if (a.size() != 1 || !velt_host::toInt(a[0], level) || level < 0) return false;
          ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>(
              [level](auto& sink) { sink.OnAudioLevelChange(static_cast<std::uint32_t>(level), 0, 1); });
          NSRunLoop::mainRunLoop().runUntilIdle();
          return printDialog();
        }}},
      {"dialog", {"dialog", "prints the dialog on screen", [](auto& a) { return a.empty() && printDialog(); }}},
      {"tick",
       {"tick <channel>", "ticks or unticks a channel of the input-channel dialog",
        [](auto& a) {
          // Read only after the parse succeeded, which the order of the && terms ensures.
          long channel;
          return a.size() == 1 && velt_host::toInt(a[0], channel) && actOnDialog(VeltHostChannelsAction::Tick, channel);
        }}},
      {"select-all",
       {"select-all", "presses Select All (or Clear Selection)",
        [](auto& a) { return a.empty() && actOnDialog(VeltHostChannelsAction::SelectAll); }}},
      {"save",
       {"save", "presses the dialog's Save",
        [](auto& a) { return a.empty() && actOnDialog(VeltHostChannelsAction::Save); }}},
      {"cancel",
       {"cancel", "presses Cancel on the dialog shown (input channels or voice print)",
        [](auto& a) { return a.empty() && actOnDialog(VeltHostChannelsAction::Cancel); }}},
      {"channel-key",
       {"channel-key <tab|shift-tab>", "presses Tab or Shift-Tab in the channel list",
        [](auto& a) {
          // Both words are checked first, as the choice below takes anything but tab for
          // shift-tab.
          if (a.size() != 1 || (a[0] != "tab" && a[0] != "shift-tab")) return false;
          return actOnDialog(a[0] == "tab" ? VeltHostChannelsAction::Tab : VeltHostChannelsAction::ShiftTab);
        }}},
      {"mic-channels",
       {"mic-channels <id> <count> <mask>", "sets a simulated microphone's channels and stored mask",
        [](auto& a) {
          long count, mask;
          // The bounds come before the casts: the mask must fit 32 unsigned bits, so 4294967295 is
          // the largest accepted, and the count runs from 0 to 64.
          if (a.size() != 3 || !velt_host::toInt(a[1], count) || !velt_host::toInt(a[2], mask) || count < 0 ||
              count > 64 || mask < 0 || mask > 0xFFFFFFFFL)
            return false;
          // The catalogue is replaced as a whole, so every device is copied into new JSON and only
          // the named microphone gets another channel count.
          auto catalogue = device_catalogue::current();
          nlohmann::json json = {{"cameras", nlohmann::json::array()},
                                 {"microphones", nlohmann::json::array()},
                                 {"speakers", nlohmann::json::array()}};
          bool found = false;
          auto add = [&](const char* key, const device_catalogue::Device& d) {
            int channels = d.channels;
            // The comma makes both assignments depend on the if, so found is set only for the
            // matching microphone. A speaker with the same id keeps its count.
            if (std::string(key) == "microphones" && d.id == a[0]) channels = static_cast<int>(count), found = true;
            json[key].push_back({{"id", d.id}, {"name", d.name}, {"channels", channels}});
          };
          for (const auto& d : catalogue.cameras) json["cameras"].push_back({{"id", d.id}, {"name", d.name}});
          for (const auto& d : catalogue.microphones) add("microphones", d);
          for (const auto& d : catalogue.speakers) add("speakers", d);
          // An unknown id stops here, before the load, so the present catalogue stays in use.
          if (!found) {
            out() << "  no such microphone\n";
            return false;
          }
          // The new catalogue is loaded first, the service then takes it up, and the mask is set
          // last, on the service that already knows the new channel count.
          device_catalogue::load(json);
          ps_controls::useDeviceCatalogue();
          ps_controls::setInputChannelMask(a[0], static_cast<std::uint32_t>(mask));
          out() << "  " << a[0] << ": " << count << " channels, mask " << mask << "\n";
          return true;
        }}},
      {"noise",
       {"noise [0-3]", "sets noise suppression (0 auto, 1 low, 2 medium, 3 high) and reads it back",
        [](auto& a) {
          long mode;
          // The mode has no starting value: with no word it is never read, because the next line
          // returns, and with one word the parse must have succeeded.
          if (a.size() > 1 || (a.size() == 1 && !velt_host::toInt(a[0], mode))) return false;
          if (a.empty()) return printNoiseSuppression(audio().noiseSuppression());
          // Prints the mode that the setter hands back rather than the one typed, then reports
          // what the page heard.
          bool ok = printNoiseSuppression(audio().setNoiseSuppression(static_cast<std::int32_t>(mode)));
          return printHeard() && ok;
        }}},
  };
}

// Runs while globals are initialised, adding all of these commands under the number 400.
const bool kRegistered = VeltHostRegisterCommands(400, commands());

}  // namespace

// velt-host commands for the Video Filters section and the effects
// manager's alerts, and for playing the settings service's effects
// callbacks (main process) or the meeting's events (meeting process).

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostBackgroundsHooks.h"
#include "hooks/IVeltHostFiltersHooks.h"
#include "ps/Controls.h"
#include "ps/IPSAudioDeviceMgrSink.h"
#include "ps/IPSContextSink.h"
#include "ps/IPSVideo3dAvatarConfigSink.h"
#include "ps/IPSVideoBkgndConfigSink.h"
#include "ps/IPSVideoConfigSink.h"
#include "ps/IPSVideoFilterConfigSink.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

namespace {

// Sets up what the filter backends offer, acts on the Video Filters section and prints the section
// and the effects alerts afterwards. Commands prepare answers through egret_controls and
// ps_controls, act through the filters hooks or by firing sinks, and mostly finish in printPage.
// Work that an act leaves on the main queue must run before the next read, which is why hook
// answers pass through settled and fired callbacks are followed by runUntilIdle. The section and
// alert parts at the end lend the same functions to the shared commands.
std::ostream& out() { return VeltHostProcess::out(); }
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }

IVeltHostFiltersHooks& filterHooks() { return VeltHostProcess::hooks().area<IVeltHostFiltersHooks>(); }

// Each answer is read, then the main queue runs.
template <class Answer>
Answer settled(Answer answer) {
  // The argument is evaluated before this body, so the hook has already acted or been read when
  // the queue runs. The answer returned is therefore the one from before the queued work; a caller
  // that wants the state after it must ask again, as printPage does.
  NSRunLoop::mainRunLoop().runUntilIdle();
  return answer;
}

// Prints the refusal; true when there was one.
template <class Answer>
bool failed(const Answer& answer) {
  // The sense is turned round: true means the answer was a refusal and has been printed, so
  // callers can write "if (failed(x)) return false".
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

void printFilters(const velt_testing::FiltersState& filters) {
  out() << "  Filters " << (filters.enabled ? "shown" : "hidden") << ", apply to all meetings "
        << (filters.applyToAll ? "on" : "off") << "\n";
  for (const auto& t : filters.tiles) {
    out() << "    \"" << t.name << "\"";
    if (t.selected) out() << " selected";
    if (t.effective) out() << " applied";
    if (t.downloading) out() << " downloading";
    if (t.disabled) out() << " disabled";
    if (!t.disableTip.empty()) out() << " (" << t.disableTip << ")";
    out() << "\n";
  }
}

// Prints the alerts that are visible, or one line saying there are none. The table points into the
// caller's alerts, so nothing is copied.
void printAlerts(const velt_testing::EffectsAlerts& alerts) {
  bool any = false;
  const std::pair<const char*, const std::optional<velt_testing::EffectsAlert>*> named[] = {
      {"applyFailed", &alerts.applyFailed},
      {"consent", &alerts.consent},
      {"greenScreen", &alerts.greenScreen},
      {"modelDownloading", &alerts.modelDownloading}};
  for (const auto& [name, alert] : named) {
    // Comparing addresses picks out the green-screen entry. Its keying line comes before the
    // visibility test, so it is printed for a hidden alert too and can be followed by "no alert on
    // screen".
    if (*alert && alert == &alerts.greenScreen)
      out() << "  backgrounds keyed " << (alerts.smartKeying ? "without a green screen" : "on a green screen") << "\n";
    if (!*alert || !(*alert)->visible) continue;
    out() << "  alert " << name << ": " << (*alert)->message << " " << nlohmann::json((*alert)->buttons).dump() << "\n";
    any = true;
  }
  if (!any) out() << "  no alert on screen\n";
}

// Filters are read first and the queue is run, so the alerts read next include what that work
// raised. A refusal for the filters is passed over in silence; the result depends on the alerts
// alone.
bool printPage(bool reload = false) {
  auto filters = settled(filterHooks().filters(reload));
  if (filters) printFilters(filters.value());
  auto alerts = settled(filterHooks().alerts());
  if (failed(alerts)) return false;
  printAlerts(alerts.value());
  return true;
}

using Fire = std::function<void(const std::vector<std::string>&)>;
// A missing word gives the fallback, so callbacks can be fired with fewer words than they take:
// with the single word "3", index 0 gives 3 and index 1 gives 0.
std::int32_t arg(const std::vector<std::string>& a, std::size_t i, long fallback = 0) {
  long value = fallback;
  if (i < a.size()) velt_host::toInt(a[i], value);
  return static_cast<std::int32_t>(value);
}
Bsk::CStringT<char> textArg(const std::vector<std::string>& a, std::size_t i) {
  return Bsk::CStringT<char>(i < a.size() ? a[i] : std::string());
}
// Hides the sink type behind a function that takes just the words, so callbacks of different sinks
// fit in one table. Sink has to be named by the caller because it can't be deduced from a lambda.
// The call is copied into the returned function and so lives as long as the table entry.
template <class Sink>
Fire fire(std::function<void(Sink&, const std::vector<std::string>&)> call) {
  return
      [call](const std::vector<std::string>& a) { ps_controls::fireSinks<Sink>([&](Sink& sink) { call(sink, a); }); };
}

// The service's effects callbacks by name, with their arguments.
const std::map<std::string, Fire>& serviceEvents() {
  // Built on the first call and shared from then on. Being a map, it is also what gives
  // service-event its sorted list of names.
  static const std::map<std::string, Fire> table = {
      {"OnVideoFilterEnabledChanged",
       fire<ps::IPSContextSink>([](auto& s, auto& a) { s.OnVideoFilterEnabledChanged(1, arg(a, 0)); })},
      {"OnIsVideoEffectsDisabledForDeepfakeChanged",
       fire<ps::IPSContextSink>([](auto& s, auto& a) { s.OnIsVideoEffectsDisabledForDeepfakeChanged(arg(a, 0)); })},
      {"OnThumbReady", fire<ps::IPSVideoBkgndConfigSink>([](auto& s, auto& a) { s.OnThumbReady(textArg(a, 0)); })},
      {"OnThumbError", fire<ps::IPSVideoBkgndConfigSink>(
                           [](auto& s, auto& a) { s.OnThumbError(textArg(a, 0), arg(a, 1), arg(a, 2)); })},
      {"OnFilterDataDownloaded", fire<ps::IPSVideoFilterConfigSink>([](auto& s, auto& a) {
         // The first two words form the item and the third is the separate last argument: "2 5 1"
         // calls it with {2, 5} and 1.
         s.OnFilterDataDownloaded({arg(a, 0), arg(a, 1)}, arg(a, 2));
       })},
      {"OnFilterListChanged", fire<ps::IPSVideoFilterConfigSink>([](auto& s, auto&) { s.OnFilterListChanged(); })},
      {"On3dAvatarDownloaded", fire<ps::IPSVideo3dAvatarConfigSink>([](auto& s, auto& a) {
         // Four words are used here, two for the braced item and two after it.
         s.On3dAvatarDownloaded({arg(a, 0), arg(a, 1)}, arg(a, 2), arg(a, 3));
       })},
      {"OnBiometricDisclaimerNeedToPrompt",
       fire<ps::IPSVideo3dAvatarConfigSink>([](auto& s, auto&) { s.OnBiometricDisclaimerNeedToPrompt(); })},
      {"OnPhotorealisticAvatarApplyFailed", fire<ps::IPSVideoPhotorealisticAvatarConfigSink>([](auto& s, auto& a) {
         // The word is read as signed and then cast, so -1 arrives as 4294967295.
         s.OnPhotorealisticAvatarApplyFailed(static_cast<std::uint32_t>(arg(a, 0)));
       })},
      {"OnVideoModelDownloaded",
       fire<ps::IPSVideoConfigSink>([](auto& s, auto& a) { s.OnVideoModelDownloaded(1, textArg(a, 0), arg(a, 1)); })},
      // The audio-status events the My Account page hears: spk-emb <manual> <exist>, manual-status <value>.
      {"spk-emb",
       fire<ps::IPSAudioDeviceMgrSink>([](auto& s, auto& a) { s.OnSpkEmbInfoChanged(arg(a, 0), arg(a, 1)); })},
      {"manual-status",
       fire<ps::IPSAudioDeviceMgrSink>([](auto& s, auto& a) { s.OnManualSpkEmbStatusChanged(arg(a, 0)); })},
      {"sr-setting", fire<ps::IPSContextSink>([](auto& s, auto&) { s.OnSmartRecognitionSettingChanged(1); })},
      {"orchard", fire<ps::IPSContextSink>([](auto& s, auto&) { s.OnOrchardSNTSettingChanged(1); })},
      // What the Video tile follows in scene 1: the camera, studio publishing, an app's immersive mode.
      {"OnVideoDefaultDeviceIdChanged", fire<ps::IPSVideoConfigSink>([](auto& s, auto& a) {
         s.OnVideoDefaultDeviceIdChanged(1, textArg(a, 0), false);
       })},
      {"OnIsVappStudioPublishingChanged",
       fire<ps::IPSContextSink>([](auto& s, auto& a) { s.OnIsVappStudioPublishingChanged(arg(a, 0) != 0); })},
      {"OnIsMySelfInVeltAppImmersiveModeChanged",
       fire<ps::IPSContextSink>([](auto& s, auto& a) { s.OnIsMySelfInVeltAppImmersiveModeChanged(arg(a, 0) != 0); })},
  };
  return table;
}

bool clickFilter(const std::string& name) {
  // Even a name that can't be sent goes through settled, so the main queue runs on this path as
  // well.
  if (!VeltHostProcess::sendable(name)) return settled(false);
  auto answer = settled(filterHooks().click(name));
  if (failed(answer)) return false;
  // A refused click isn't a failed command: the hook did answer, so the page is still printed and
  // decides the result. A refusal of the hook itself ended the command above.
  if (!answer.value()) out() << "  the tile refused the click\n";
  return printPage();
}

// The page is printed only if the switch was flipped; otherwise failed has printed the reason and
// the command ends with false.
bool switchFilters() { return !failed(settled(filterHooks().flipSwitch())) && printPage(); }

// The Backgrounds section's alert, else the manager's; false when neither shows.
bool answerEffectsAlert(const std::string& title) {
  if (!VeltHostProcess::isUTF8(title)) return settled(false);
  // An empty title stands for Escape and skips the Backgrounds section, going to the manager's
  // alert. A real title is tried on Backgrounds first, so the manager isn't asked once that has
  // answered. Refusals aren't printed here, since an alert that isn't there may belong to another
  // part.
  if (!title.empty() && settled(VeltHostProcess::hooks().area<IVeltHostBackgroundsHooks>().answerAlert(title)))
    return printPage();
  auto answer = settled(title.empty() ? filterHooks().escapeAlert() : filterHooks().answerAlert(title));
  return answer && printPage();
}

VeltHostCommandList commands() {
  return {
      {"filters-allowed",
       {"filters-allowed <yes|no>", "the policy allows filters and the machine supports them, or not",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return false;
          int on = a[0] == "yes" ? 1 : 0;
          // The answers are set for both backends whichever process this is, so a script needs no
          // separate command for the meeting.
          for (const char* q : {"IsFaceMakeupEnabled", "CanSupportFaceMakeup"}) egret_controls::setAnswer(q, on);
          for (const char* q : {"IsVideoFilterEnabled", "IsSupportFaceMakeup"}) ps_controls::setAnswer(q, on);
          ps_controls::setAnswer("Is3DAvatarEffectOpened", 0);  // no avatar on the camera
          // The conference context is made present for "no" as well as for "yes".
          egret_controls::setConfContextPresent(true);
          return true;
        }}},
      {"filters-offer",
       {"filters-offer <type:index:name>...", "the backend offers these filters, their data not yet downloaded",
        [](auto& a) {
          // The same offers are collected twice because the two backends take different item
          // types.
          std::vector<BskFaceMakeupItem> meeting;
          std::vector<ps::PSVideoFilterItem> main;
          for (const auto& offer : a) {
            std::int32_t type, index;
            std::string name;
            // One malformed offer ends the command before either backend is touched, so the
            // earlier offer stays in force. Without any words both lists are empty, which takes
            // the offered filters away.
            if (!VeltHostReadOffer(offer, type, index, name)) return false;
            meeting.push_back({type, index, "", name, ""});
            main.push_back({type, index, "", name, ""});
          }
          egret_controls::setFaceMakeupItems(1, meeting);
          ps_controls::setVideoFilters(main);
          return true;
        }}},
      {"filter-remove",
       {"filter-remove <name> [Delete|Cancel [dont-ask]]",
        "hovers a filter an app set and presses its remove button; answers the confirmation, ticking do-not-ask",
        [](auto& a) {
          // The optional words are taken off the end of a copy, because a filter's name may itself
          // have several words. "Cat Ears Delete dont-ask" gives the do-not-ask tick, the answer
          // Delete and a name made from "Cat" and "Ears".
          std::vector<std::string> words = a;
          bool dontAsk = !words.empty() && words.back() == "dont-ask";
          if (dontAsk) words.pop_back();
          std::string answer;
          if (!words.empty() && (words.back() == "Delete" || words.back() == "Cancel")) {
            answer = words.back();
            words.pop_back();
          }
          // The tick makes sense only with an answer, so "dont-ask" alone is turned down. So is a
          // line without a name, such as a bare "Delete", which was taken as the answer.
          if (words.empty() || (dontAsk && answer.empty())) return false;
          auto name = velt_host::joinedName(words);
          if (!VeltHostProcess::sendable(name)) return settled(false);
          auto removed = settled(filterHooks().remove(name, answer, dontAsk));
          if (failed(removed)) return false;
          // The hook answers with an optional text; there is nothing to print when it is empty.
          if (removed.value()) out() << "  confirmation: " << *removed.value() << "\n";
          return printPage();
        }}},
      {"consent-request",
       {"consent-request", "plays the backend asking for consent to face effects",
        [](auto& a) {
          if (!a.empty()) return false;
          // Both backends must say that consent is needed before the request is played. The
          // answers are left at 1 afterwards.
          egret_controls::setAnswer("NeedPromptBiometricDisclaimer", 1);
          ps_controls::setAnswer("NeedPromptBiometricDisclaimer", 1);
          if (isMeeting()) {
            if (failed(settled(filterHooks().consentRequest()))) return false;
          } else {
            ps_controls::fireSinks<ps::IPSVideo3dAvatarConfigSink>(
                [](auto& sink) { sink.OnBiometricDisclaimerNeedToPrompt(); });
            // A fired sink gives no answer to pass through settled, so the queue is run by hand
            // before the page is read.
            NSRunLoop::mainRunLoop().runUntilIdle();
          }
          return printPage();
        }}},
      {"filter-downloaded",
       {"filter-downloaded <type> <index> <status>", "ends the download of a filter's data",
        [](auto& a) {
          if (a.size() != 3) return false;
          // The meeting and the main process take their filters from different backends, so the
          // download is ended on the one this process uses.
          if (isMeeting())
            egret_controls::finishFaceMakeupDownload(1, arg(a, 0), arg(a, 1), arg(a, 2));
          else
            ps_controls::finishVideoFilterDownload(arg(a, 0), arg(a, 1), arg(a, 2));
          NSRunLoop::mainRunLoop().runUntilIdle();
          return printPage();
        }}},
      {"service-event",
       {"service-event <callback> [args]",
        "fires one settings-service effects callback and prints the notes and broadcasts that follow",
        [](auto& a) {
          if (a.empty()) return false;
          auto it = serviceEvents().find(a[0]);
          if (it == serviceEvents().end()) {
            // An unknown callback prints the known names as help and still counts as a failure.
            out() << "  callbacks:";
            for (const auto& [name, fire] : serviceEvents()) out() << " " << name;
            out() << "\n";
            return false;
          }
          // Events are started before the callback fires, or its notes would be missed. The queue
          // runs once before the callback, so older work is done, and once after it, so that what
          // it queued has been posted when takeEvents collects.
          filterHooks().startEvents();
          NSRunLoop::mainRunLoop().runUntilIdle();
          // The callback's name is dropped, so the word after it is argument 0: "spk-emb 1 0"
          // passes 1 and then 0.
          it->second({a.begin() + 1, a.end()});
          NSRunLoop::mainRunLoop().runUntilIdle();
          auto events = settled(filterHooks().takeEvents());
          if (events.empty()) out() << "  nothing posted\n";
          for (const auto& e : events) out() << "  " << e << "\n";
          auto alerts = settled(filterHooks().alerts());
          // A refusal for the alerts is ignored here, as the events are the command's real output.
          if (alerts) printAlerts(alerts.value());
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(1300, commands());

// Hooks this section into the shared section commands under the name "Filters". Printing asks for
// a reload, unlike the page printed after an act, and the click handler ignores the section's name
// because the first function has matched it.
const bool kSectionPart = VeltHostParts<VeltHostEffectsSectionPart>::add(
    300, {[](const std::string& section) { return section == "Filters"; },
          [](const std::vector<std::string>&, long) { return printPage(true); },
          [](const std::string&, const std::string& tile) { return clickFilter(tile); }, switchFilters});

// After a tile's confirmation, before the account's alerts.
const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(
    400, {{},
          [](const std::string& title) { return VeltHostPartActedOrNone(answerEffectsAlert(title)); },
          [] { return VeltHostPartActedOrNone(answerEffectsAlert("")); }});

}  // namespace

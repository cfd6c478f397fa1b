// velt-host commands for the My Account tab and page: the account's
// smart-recognition facts, the main application's account facts, the host's
// contact and coach-mark events, and what the tab, the page and the host
// say afterwards.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/AccountHostControls.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSOpenPanel.h"
#include "Foundation/NSRunLoop.h"
#include "Osprey/CoachMarkControls.h"
#include "Osprey/Controls.h"
#include "Plover/Controls.h"
#include "VeltHostAccount.h"
#include "VeltHostClickCommand.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAccountHooks.h"
#include "hooks/IVeltHostProfileMenuHooks.h"
#include "ps/Controls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostAccountHooks& account() { return VeltHostProcess::hooks().area<IVeltHostAccountHooks>(); }

// Answers true when the request was turned down, with the reason already printed, so a caller only
// has to return false. On success it prints nothing.
bool refused(const velt_testing::Result<>& result) {
  if (result) return false;
  out() << "  " << result.refusal() << "\n";
  return true;
}

const char* yesNo(bool on) { return on ? "yes" : "no"; }

// Only the exact words yes and no are taken; for anything else value is left as it was. The result
// says whether the word was understood, not what it meant: the comma makes "no" store false and
// still answer true.
bool toBool(const std::string& text, bool& value) {
  if (text == "yes") return value = true, true;
  if (text == "no") return value = false, true;
  return false;
}

// The tab's flag methods and the settings service's context queries behind them.
const std::pair<const char*, const char*> kSmartRecognitionFacts[] = {
    {"isSmartRecognitionEnable", "IsSmartRecognitionEnabled"},
    {"isVideoSmartRecognitionEnable", "IsSmartRecognitionForVideoEnabled"},
    {"isAudioSmartRecognitionEnable", "IsShowSmartRecognitionForVoiceEnabled"},
    {"isRegistedVideoSmartRecognition", "IsSmartRecognitionImageRegistered"},
    {"isRegistedAudioSmartRecognition", "IsSmartRecognitionVoiceRegistered"},
    {"isVideoSmartRecognitionImageIdeal", "IsSmartRecognitionImageIdeal"},
    {"isAgreedAudioRecognitionDisclaimer", "IsAgreedSmartRecognitionVoiceDisclaimer"},
    {"isVHSNTEnrollmentForVoiceEnabled", "IsVHSNTEnrollmentForVoiceEnabled"},
    {"isVHSNTForVoiceEnabled", "IsVHSNTForVoiceEnabled"},
    {"isOrchardSNTEnrollmentForVoiceEnabled", "IsOrchardSNTEnrollmentForVoiceEnabled"},
    {"isOrchardSNTForVoiceEnabled", "IsOrchardSNTForVoiceEnabled"},
    {"isVHSNTEnrollmentForVideoEnabled", "IsVHSNTEnrollmentForVideoEnabled"},
    {"isVHSNTForVideoEnabled", "IsVHSNTForVideoEnabled"},
};

// The account's plan: basic, licensed, on-prem, collaboration, notice, dod or gov.
const char* const kPlans[] = {"basic", "licensed", "on-prem", "collaboration", "notice", "dod", "gov"};
// All six facts are rewritten on each call, so plans replace one another: on-prem sets paidUser
// and onPremUser and clears the other four, and basic clears all six. It also overwrites what the
// paid and gov-user fields set earlier, so a script that wants both must give the plan first. A
// name outside kPlans would act as basic, which is why setAccountField checks the name before
// calling.
void setPlan(const std::string& plan) {
  auto& f = app_controls::ptAppFacts();
  f.paidUser = plan == "licensed" || plan == "on-prem" || plan == "dod";
  f.onPremUser = plan == "on-prem";
  f.noMeetingLicense = plan == "collaboration";
  f.noticeTip = plan == "notice";
  f.dodUser = plan == "dod";
  f.govUser = plan == "gov";
}

// The main application's facts "account <field> <value>" sets. A flag takes
// yes or no, a number a whole number, a text the rest of the line.
struct AccountField {
  // Decides how setAccountField reads the words after the field name. Flag and Number fill the
  // setter's number (a flag as 1 or 0) and leave its text empty; Text fills the text and leaves
  // the number 0.
  enum Kind { Flag, Number, Text } kind;
  std::function<void(long number, const std::string& text)> set;
};
// The table is built on the first call and kept for the rest of the run. The setters capture
// nothing and fetch the facts when they are called, so they hold no reference that could go stale.
// A new field needs only an entry here, as setAccountField finds it by name.
const std::vector<std::pair<std::string, AccountField>>& accountFields() {
  using app_controls::ptAppFacts;
  static const std::vector<std::pair<std::string, AccountField>> fields = {
      {"paid", {AccountField::Flag, [](long v, auto&) { ptAppFacts().paidUser = static_cast<int>(v); }}},
      {"can-upgrade", {AccountField::Flag, [](long v, auto&) { ptAppFacts().canUpgrade = static_cast<int>(v); }}},
      {"chat-loaded", {AccountField::Flag, [](long v, auto&) { ptAppFacts().chatUILoaded = v != 0; }}},
      // The host edits the status message in its own note view (the profile menu's flag).
      {"status-editable",
       {AccountField::Flag,
        [](long v, auto&) { VeltHostProcess::hooks().area<IVeltHostProfileMenuHooks>().setStatusEditable(v != 0); }}},
      {"screen-locked", {AccountField::Flag, [](long v, auto&) { osprey_controls::setSDKScreenLocked(v != 0); }}},
      {"web-service",
       {AccountField::Flag, [](long v, auto&) { ptAppFacts().canAccessWebService = static_cast<int>(v); }}},
      {"multi-device",
       {AccountField::Flag, [](long v, auto&) { ptAppFacts().allowMultiDeviceLogin = static_cast<int>(v); }}},
      {"change-picture",
       {AccountField::Flag, [](long v, auto&) { ptAppFacts().changePictureEnabled = static_cast<int>(v); }}},
      {"import-photos",
       {AccountField::Flag, [](long v, auto&) { ptAppFacts().importPhotosEnabled = static_cast<int>(v); }}},
      {"masking", {AccountField::Flag, [](long v, auto&) { ptAppFacts().maskInfoEnabled = v != 0; }}},
      {"im",
       {AccountField::Flag,
        [](long v, auto&) {
          // This fact is held twice, once for the application and once for the avatar's menu
          // facts. Both are written together, or the two would disagree about the same account.
          ptAppFacts().imEnabled = static_cast<int>(v);
          osprey_controls::userAvatarFacts().imEnable = v != 0;
        }}},
      {"login-type",
       {AccountField::Number,
        [](long v, auto&) {
          // Kept in two places like the im fact, and narrowed to 32 bits for both.
          ptAppFacts().loginType = static_cast<std::int32_t>(v);
          osprey_controls::userAvatarFacts().loginType = static_cast<std::int32_t>(v);
        }}},
      {"presence",
       {AccountField::Number,
        [](long v, auto&) { app_controls::chatUI()->myPresence = static_cast<std::int32_t>(v); }}},
      {"presence-status",
       {AccountField::Number,
        [](long v, auto&) { app_controls::chatUI()->myPresenceStatus = static_cast<std::int32_t>(v); }}},
      {"chat",
       {AccountField::Flag,
        [](long v, auto&) {
          // Yes and no both put messengerMode at 1; only chatOptionValue tells them apart, 2 for
          // yes and 0 for no. Turning chat off therefore does not bring back an earlier mode.
          ptAppFacts().messengerMode = 1;
          ptAppFacts().chatOptionValue = v ? 2 : 0;
        }}},
      {"status", {AccountField::Text, [](long, auto& t) { ptAppFacts().myStatus = t; }}},
      {"duration-limit", {AccountField::Text, [](long, auto& t) { ptAppFacts().freeMeetingDurationLimit = t; }}},
      {"plan", {AccountField::Text, [](long, auto& t) { setPlan(t); }}},
      {"email",
       {AccountField::Text,
        [](long, auto& t) {
          // The address also goes to both sets of facts, so that the page and the avatar's facts
          // name the same account.
          ptAppFacts().email = t;
          osprey_controls::userAvatarFacts().email = t;
        }}},
      {"name", {AccountField::Text, [](long, auto& t) { osprey_controls::userAvatarFacts().userName = t; }}},
      {"im-chat",
       {AccountField::Flag, [](long v, auto&) { osprey_controls::userAvatarFacts().imChatEnabled = v != 0; }}},
      {"chat-off",
       {AccountField::Flag, [](long v, auto&) { osprey_controls::userAvatarFacts().accountChatDisable = v != 0; }}},
      {"plans-billing",
       {AccountField::Flag, [](long v, auto&) { osprey_controls::userAvatarFacts().showPlansBilling = v != 0; }}},
      {"display-name", {AccountField::Text, [](long, auto& t) { ptAppFacts().displayName = t; }}},
      {"web-domain", {AccountField::Text, [](long, auto& t) { ptAppFacts().webDomain = t; }}},
      // The web session token is a secret: set here, it is never printed.
      {"web-session-token", {AccountField::Text, [](long, auto& t) { ptAppFacts().webSessionToken = t; }}},
      {"velt-domain", {AccountField::Text, [](long, auto& t) { ptAppFacts().veltDomain = t; }}},
      {"gov-user", {AccountField::Flag, [](long v, auto&) { ptAppFacts().govUser = static_cast<int>(v); }}},
      {"version", {AccountField::Text, [](long, auto& t) { plover_controls::setClientVersion(t); }}},
  };
  return fields;
}

// Takes one answer from the hooks and prints all of it, so the flags, banners and tip belong to
// the same moment. It returns true so that the sr-flags command can use it directly as its result.
bool printFlags() {
  auto answer = account().flags();
  for (const auto& [name, on] : answer.flags) out() << "  " << name << ": " << yesNo(on) << "\n";
  out() << "  showVoiceBanner: " << yesNo(answer.showVoiceBanner) << "\n";
  out() << "  showVideoBaner: " << yesNo(answer.showVideoBaner) << "\n";
  const auto& tip = answer.coachMarkTip;
  out() << "  coachMarkTip: " << (tip.empty() ? "(none)" : "\"" + tip + "\"") << "\n";
  out() << "  isCoachMarkAvailable: " << yesNo(answer.isCoachMarkAvailable) << "\n";
  return true;
}

// What the host was asked for on the account's behalf.
void printHostCalls() {
  // Counts the tracked events of category 9 and collects their setting names in order. An event
  // without a category reads as 0 and is passed over. Each number brings its own leading space, so
  // names 12 and 15 print as "tracked: 12 15", and an empty list prints "tracked: none".
  long tracked = 0;
  std::string names;
  for (const auto& e : app_controls::tracker()->events())
    if (e.value("category", 0) == 9) names += " " + std::to_string(e.value("settingName", 0)), ++tracked;
  long advanced = 0;
  // The comparison adds 1 or 0, so this counts the events whose text is exactly "OpenWebPage 4";
  // other pages opened are left out.
  for (const auto& e : ps_controls::events()) advanced += e == "OpenWebPage 4";
  out() << "  host: profile pages " << app_controls::navWebCalls().size() << ", upgrades "
        << app_controls::upgradeCalls() << ", advanced features " << advanced << ", session refreshes "
        << app_controls::refreshDataItemsCalls().size() << ", home avatar "
        << osprey_controls::onboardingAvatarUpdates() << ", buddy updates " << app_controls::mySelfBuddyUpdatePosts()
        << ", coach-mark timers " << app_controls::coachMarkTimerPosts() << "\n";
  out() << "  tracked:" << (tracked ? names : " none") << "\n";
  // The line on pictures appears only after an upload, which also keeps back() from being called
  // on an empty list.
  auto uploads = app_controls::uploadedAvatars();
  if (!uploads.empty())
    out() << "  pictures uploaded: " << uploads.size() << ", last " << uploads.back()->size().width << " x "
          << uploads.back()->size().height << "\n";
  // Printed only while an open panel is running, so a script can tell from the missing line that
  // no chooser is up.
  if (auto chooser = NSOpenPanel::runningPanelForTesting())
    out() << "  chooser open: " << (chooser->canChooseDirectories ? "folders" : "files") << " in "
          << chooser->directoryURL().string() << "\n";
}

// Each view of the page: hidden, text, tip, label, key-view links and its constraints.
void printLayout(const std::vector<VeltHostAccountView>& views) {
  // One line for each view, holding only the parts that are set: a visible, enabled view with
  // nothing but the text Hi prints its name and "Hi". The previous and next links are optional and
  // are read only when present. Constraints follow on lines of their own, two spaces deeper.
  for (const auto& v : views) {
    out() << "    " << v.name << (v.hidden ? " (hidden)" : "") << (v.disabled ? " (disabled)" : "");
    if (!v.text.empty()) out() << " \"" << v.text << "\"";
    if (!v.tip.empty()) out() << " tip \"" << v.tip << "\"";
    if (!v.label.empty()) out() << " label \"" << v.label << "\"";
    if (v.previous) out() << " previous " << *v.previous;
    if (v.next) out() << " next " << *v.next;
    out() << "\n";
    for (const auto& c : v.constraints) out() << "      " << c << "\n";
  }
}

// Works from a single state() answer for the tab and page, then asks the controls for coach marks,
// listeners and host calls. The page part depends on what exists: without a page it is one line,
// and a page without a layout prints its targets but no views and no device lists.
bool printAccount() {
  auto s = account().state();
  out() << "  tab: " << (s.registered ? "registered" : "not registered") << ", " << (s.visible ? "visible" : "hidden")
        << ", trail " << s.trail << "\n";
  out() << "  edit picture: " << (s.editPictureDisabled ? "disabled" : "allowed") << "\n";
  out() << "  login targets " << s.loginTargets << ", coach-mark questions "
        << (s.smartRecognitionMgr ? "answered" : "unanswered") << "\n";
  auto registered = osprey_controls::registeredCoachMarks();
  out() << "  coach marks:" << (registered.empty() ? " none" : "") << "\n";
  for (const auto& line : registered) out() << "    " << line << "\n";
  auto listeners = app_controls::buddyListeners();
  out() << "  contact listeners: self " << listeners.mySelf << ", list " << listeners.buddyList
        << "; coach-mark timer listeners " << osprey_controls::coachMarkTimerListeners() << "\n";
  if (!s.page) {
    out() << "  page: none\n";
  } else {
    const auto& p = *s.page;
    out() << "  page: appeared " << yesNo(p.hasAppeared) << "\n";
    if (p.presence)
      out() << "    presence: " << p.presence->image << " \"" << p.presence->accessibility << "\""
            << (p.presence->hidden ? " (hidden)" : "") << "\n";
    // A page can be there before its layout is, so the layout is tested apart from the page.
    if (const auto& l = p.layout) {
      out() << "    arrangement: " << l->arrangement << ", page height " << l->pageHeight << ", "
            << (l->masked ? "masked" : "in clear") << "\n";
      out() << "    popover: " << (l->popover.visible ? "shown" : "hidden") << " \"" << l->popover.text << "\"\n";
      printLayout(l->views);
    }
    out() << "    targets: audio status " << p.audioStatusTargets << ", meeting " << p.meetingTargets << ", messenger "
          << p.messengerUITargets << ", sink " << p.ptSinkTargets << "; device-list observers " << p.deviceListObservers
          << "\n";
    // The lists come last in the page's part and only with a layout, under the same condition as
    // the views above.
    if (p.layout) velt_host::printAccountDevices();
  }
  // Outside the page's branch on purpose of the output: what the host was asked is printed whether
  // or not a page exists.
  printHostCalls();
  return true;
}

// The second line, the mask and the popover as the user sees them now.
void printHeaderLine() {
  // Reads the state afresh, so it must be called after the run loop has settled to show what a
  // click or hover changed. With no page or no layout it prints nothing, and the command that
  // called it still succeeds.
  auto s = account().state();
  if (!s.page || !s.page->layout) return;
  const auto& l = *s.page->layout;
  // The second line is found by its view name. If the arrangement has no view of that name, only
  // the popover line is printed.
  for (const auto& v : l.views)
    if (v.name == "emailTextField")
      out() << "  second line: \"" << v.text << "\", " << (l.masked ? "masked" : "in clear") << "\n";
  out() << "  popover: " << (l.popover.visible ? "shown" : "hidden") << "\n";
}

}  // namespace

// Finds the field by name, turns the words into a number or a text, and calls the field's setter
// as the last step. Each failure returns before that, so a refused command leaves the facts
// unchanged.
bool velt_host::setAccountField(const std::vector<std::string>& a) {
  // A name and at least one word of value are needed. To empty a text field, give the value as two
  // double quotes: that is a JSON string of length 0.
  if (a.size() < 2) return false;
  for (const auto& [name, field] : accountFields()) {
    if (name != a[0]) continue;
    long number = 0;
    std::string text;
    bool flag = false;
    switch (field.kind) {
      case AccountField::Flag:
        // A flag takes exactly one word; a trailing extra word is refused, not ignored.
        if (a.size() != 2 || !toBool(a[1], flag)) return false;
        number = flag;
        break;
      case AccountField::Number:
        if (a.size() != 2 || !velt_host::toInt(a[1], number)) return false;
        break;
      case AccountField::Text:
        // Puts the split words back together with one space between them: the words Desk and User
        // become "Desk User", with no space in front.
        for (std::size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
        // In double quotes, a JSON string: line breaks and spaces at the ends kept.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
          // Parsing is told not to throw; bad input gives a discarded value, which is not a string
          // and is refused below. So "a" "b" is refused, although it begins and ends with a quote.
          // A lone quote mark never gets here, because the length check keeps one character from
          // counting as both ends.
          auto value = nlohmann::json::parse(text, nullptr, false);
          if (!value.is_string()) {
            out() << "  not a JSON string: " << text << "\n";
            return false;
          }
          // From here on the text is the decoded one, without its quotes and with escapes
          // resolved: \n in the script has become a line break.
          text = value.get<std::string>();
        }
        break;
    }
    // Checked after the quotes are gone, so gov and "gov" name the same plan.
    if (name == "plan" && std::find(std::begin(kPlans), std::end(kPlans), text) == std::end(kPlans)) {
      out() << "  no plan " << text << ": basic, licensed, on-prem, collaboration, notice, dod or gov\n";
      return false;
    }
    field.set(number, text);
    return true;
  }
  // Reached only when no name matched, since a matching field returns from inside the loop.
  out() << "  no account field " << a[0] << "\n";
  return false;
}

namespace {

// A page button by its property name.
bool clickAccountControl(const std::string& name) {
  // The name is tested before the hooks are asked, so one that cannot be sent causes no click. A
  // refusal has already printed its reason and ends the command without the report below.
  if (!VeltHostProcess::sendable(name) || refused(account().click(name))) return false;
  // Lets the work the click queued finish first; printed earlier, the counts and the header line
  // could still show the state before it.
  NSRunLoop::mainRunLoop().runUntilIdle();
  printHostCalls();
  printHeaderLine();
  return true;
}

// Each entry gives a command's name, its usage, its help text and a handler. The handler receives
// the words after the name and answers whether the command succeeded; it checks their number
// before it reads them.
VeltHostCommandList commands() {
  return {
      {"sr-fact",
       {"sr-fact <flag> <yes|no>", "sets the settings service's smart-recognition fact behind a tab flag",
        [](auto& a) {
          // Needs no starting value: toBool writes it whenever it answers true, and in the other
          // cases the next line returns.
          bool on;
          if (a.size() != 2 || !toBool(a[1], on)) return false;
          for (const auto& [flag, query] : kSmartRecognitionFacts)
            if (a[0] == flag) {
              // The answer is stored under the service's query, not under the tab's flag:
              // isRegistedVideoSmartRecognition yes sets IsSmartRecognitionImageRegistered to 1.
              // Nothing is printed here; sr-flags shows the effect.
              ps_controls::setAnswer(query, on ? 1 : 0);
              return true;
            }
          out() << "  no smart-recognition fact " << a[0] << "\n";
          return false;
        }}},
      {"sr-flags",
       {"sr-flags", "prints the smart-recognition flags, banners, coach-mark tip and availability",
        [](auto& a) { return a.empty() && printFlags(); }}},
      {"contact-changed",
       {"contact-changed <self|list>",
        "the contact service reports a change of the user's own "
        "record or of the contact list",
        [](auto& a) {
          // With other words refused here, the else below can only mean list.
          if (a.size() != 1 || (a[0] != "self" && a[0] != "list")) return false;
          if (a[0] == "self")
            app_controls::fireMySelfBuddyUpdate();
          else
            app_controls::fireBuddyListUpdate();
          // The listeners may queue their work, so the loop is run until idle before the counts
          // are printed.
          NSRunLoop::mainRunLoop().runUntilIdle();
          printHostCalls();
          return true;
        }}},
      {"coach-mark-timer",
       {"coach-mark-timer <identifier>", "the coach-mark service's timer fires for an identifier",
        [](auto& a) {
          if (a.size() != 1) return false;
          // The identifier is passed on as typed and is not compared with the registered coach
          // marks.
          osprey_controls::fireCoachMarkTimer(a[0]);
          NSRunLoop::mainRunLoop().runUntilIdle();
          out() << "  coach-mark timers posted: " << app_controls::coachMarkTimerPosts() << "\n";
          return true;
        }}},
      {"hover",
       {"hover <control> <on|off>", "the pointer moves onto or off a button of the My Account page",
        [](auto& a) {
          bool on;
          // Translates on and off into the words toBool knows. Any other word becomes an empty
          // string, which toBool refuses, so "hover x yes" fails even though yes is a word of
          // toBool's own.
          if (a.size() != 2 || !toBool(a[1] == "on" ? "yes" : a[1] == "off" ? "no" : "", on)) return false;
          if (!VeltHostProcess::sendable(a[0]) || refused(account().hover(a[0], on))) return false;
          NSRunLoop::mainRunLoop().runUntilIdle();
          // A hover reports only the second line and the popover; unlike a click, it does not
          // print the host calls.
          printHeaderLine();
          return true;
        }}},
      {"edit-avatar-panel",
       {"edit-avatar-panel <done|cancel>", "the user saves or cancels the picture edit",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "done" && a[0] != "cancel")) return false;
          // Done passes true and cancel false. When the hooks refuse, the reason is printed and no
          // count follows.
          if (refused(account().endPictureEdit(a[0] == "done"))) return false;
          NSRunLoop::mainRunLoop().runUntilIdle();
          // Read after the loop is idle, so an upload queued by saving is already in the count. A
          // cancel prints the count as well, which lets a script see that it did not grow.
          auto uploads = app_controls::uploadedAvatars();
          out() << "  pictures uploaded: " << uploads.size() << "\n";
          return true;
        }}},
      {"my-account",
       {"my-account", "prints the My Account tab, its page and what the host was asked",
        [](auto& a) { return a.empty() && printAccount(); }}},
  };
}

// The commands are registered by this constant's initializer, as part of static initialization, so
// no function has to be called for it. The same holds for kClickPart below.
const bool kRegistered = VeltHostRegisterCommands(4400, commands());

// After the lists' controls, a control of the page itself, given without a row.
const bool kClickPart = VeltHostParts<VeltHostClickPart>::add(
    200, {[](const std::string& control, const std::string& row) {
      // Given a row, it answers nothing at all, which is different from false: the click is not
      // for this part. Without a row the answer is the click's own result, so a refused control
      // comes back as false and not as nothing.
      return row.empty() ? std::optional<bool>(clickAccountControl(control)) : std::nullopt;
    }});

}  // namespace

// velt-host commands for the built-in tabs: what the host registers and
// broadcasts to them, through the tabs hooks.

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "App/AudioHostControls.h"
#include "App/NotificationHostControls.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLBuddyProfileCardProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "AppKit/NSWorkspace.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostTabsHooks.h"

namespace {

// Turns the words of a velt-host command into calls on the tabs hooks and the simulated host's
// controls, and prints the result as indented "key: value" lines. The table in commands() pairs a
// command's name with its usage, its help and a handler; a handler checks how many words came, and
// the functions above it check the words, call tabs() and finish through printFields or refuse. A
// handler's false stands for bad words or a refusal. The table is registered during static
// initialisation, while hooks and output are looked up when a command runs.
std::ostream& out() { return VeltHostProcess::out(); }

// Looked up again for each call, so no reference to the area is kept from one command to the next.
IVeltHostTabsHooks& tabs() { return VeltHostProcess::hooks().area<IVeltHostTabsHooks>(); }

// Prints an answer, one key a line, in the keys' order.
bool printFields(const nlohmann::json& answer) {
  // The json object keeps its keys sorted, so lines come out alphabetically and not in the order
  // the caller listed them. dump() writes JSON text: {"registered": word} with the word rooms
  // prints registered: "rooms", quotes included, and an empty value prints null.
  for (const auto& [key, value] : answer.items()) out() << "  " << key << ": " << value.dump() << "\n";
  return true;
}

// The tabs hook settled the main queue after a refusal too.
bool refuse(const std::string& why) {
  // Work still queued on the main loop runs before the reason is printed, so whatever that work
  // prints comes out ahead of it. Unknown words refused in this file take the same path as
  // refusals from the hooks.
  NSRunLoop::mainRunLoop().runUntilIdle();
  out() << "  " << why << "\n";
  return false;
}

// The fields a chat call read back.
nlohmann::json fieldsOf(const VeltHostChatState& s) {
  // Created as an object, so a state with no field set stays {} and printFields writes no line for
  // it.
  nlohmann::json answer = nlohmann::json::object();
  // Takes optionals of differing types and copies the ones that hold a value. A missing key
  // therefore means the call did not read that field, while a field that was read as false or 0
  // still gets its line.
  auto put = [&](const char* key, const auto& field) {
    if (field) answer[key] = *field;
  };
  put("isBounceOn", s.isBounceOn);
  put("indexOfBounce", s.indexOfBounce);
  put("minutesOfChangeStatus", s.minutesOfChangeStatus);
  put("isLinkPreviewOn", s.isLinkPreviewOn);
  put("indexOfSeparateChatsAndChannels", s.indexOfSeparateChatsAndChannels);
  put("isEnableSeparateChatsAndChannels", s.isEnableSeparateChatsAndChannels);
  put("indexOfOneSectionOpened", s.indexOfOneSectionOpened);
  put("indexOfWhenViewingUnread", s.indexOfWhenViewingUnread);
  put("isUnreadBadgeForPrivateShow", s.isUnreadBadgeForPrivateShow);
  put("isCMCsUnreadCountShow", s.isCMCsUnreadCountShow);
  put("receiveNotifyMessagesType", s.receiveNotifyMessagesType);
  put("getTabCountTypeWithIdentifier", s.getTabCountTypeWithIdentifier);
  put("done", s.done);
  put("supportedLanguages", s.supportedLanguages);
  put("indexOfTranslationTargetLanguage", s.indexOfTranslationTargetLanguage);
  put("alert", s.alert);
  put("isDropThread", s.isDropThread);
  put("IMEnabled", s.IMEnabled);
  put("chatEnabled", s.chatEnabled);
  put("settingChatTabVisible", s.settingChatTabVisible);
  put("isEnableShowUserName", s.isEnableShowUserName);
  return answer;
}

// Maps the first word after chat to the hook's call. The map is built on first use and shared
// afterwards. The help text of the chat command lists the same words by hand, so a new operation
// has to be added in both places.
const std::map<std::string, VeltHostChatCall>& chatCalls() {
  using C = VeltHostChatCall;
  static const std::map<std::string, VeltHostChatCall> calls = {{"bounce", C::Bounce},
                                                                {"idle-minutes", C::IdleMinutes},
                                                                {"link-preview", C::LinkPreview},
                                                                {"sidebar", C::Sidebar},
                                                                {"unread", C::Unread},
                                                                {"tab-count", C::TabCount},
                                                                {"mute-in-call", C::MuteInCall},
                                                                {"translation", C::Translation},
                                                                {"drop-thread", C::DropThread},
                                                                {"blocked-users", C::BlockedUsers},
                                                                {"enabled", C::Enabled}};
  return calls;
}

// Needs at least one word, since it reads words[0] and copies from begin() + 1; the command's
// handler returns early on an empty list to guarantee that.
bool chat(const std::vector<std::string>& words) {
  // Words that sendable() turns down end the command here, before the lookup and without going
  // through refuse().
  if (!VeltHostProcess::sendable(words)) return false;
  auto call = chatCalls().find(words[0]);
  if (call == chatCalls().end()) return refuse("no such chat operation");
  // The operation's own word is dropped and the rest go on unparsed: "drop-thread on confirm"
  // reaches the hook as DropThread with the two arguments on and confirm.
  return printFields(fieldsOf(tabs().chat(call->second, std::vector<std::string>(words.begin() + 1, words.end()))));
}

// Serves both forms of chat-storage. The positions matter when clean is true; the list form passes
// an empty vector and returns before they are looked at.
bool chatStorage(const std::vector<long>& positions, bool clean) {
  if (!clean) {
    // Starts as an array, so having no sessions prints [] and not null.
    auto sessions = nlohmann::json::array();
    for (const auto& s : tabs().chatSessions())
      sessions.push_back({{"name", s.name}, {"id", s.id}, {"bytes", s.bytes}});
    return printFields({{"sessions", sessions}});
  }
  // The outcome has layers: the hook may refuse, it may go through without an answer, or it may
  // bring an answer with a success flag and perhaps a freed amount.
  auto cleaned = tabs().cleanChatSessions(positions);
  if (!cleaned) return refuse(cleaned.refusal());
  const auto& c = cleaned.value();
  // This return has to stay ahead of the next one, which dereferences success and so counts on an
  // answer having arrived.
  if (!c.answered) return printFields({{"answered", false}});
  // The freed amount is optional even in an answer, and an unset one prints as null. With sorted
  // keys the lines read answered, freed, success.
  return printFields(
      {{"answered", true}, {"success", *c.success}, {"freed", c.freed ? nlohmann::json(*c.freed) : nlohmann::json()}});
}

bool registerTab(const std::string& word) {
  if (!VeltHostProcess::sendable(word)) return false;
  // With other words refused here, the conditional below can take anything that is not rooms to
  // mean notification.
  if (word != "rooms" && word != "notification") return refuse("no such tab");
  tabs().registerTab(word == "rooms" ? VeltHostHostTab::Rooms : VeltHostHostTab::Notification);
  return printFields({{"registered", word}});
}

bool videoEvent(const std::string& word) {
  if (!VeltHostProcess::sendable(word)) return false;
  // Same pattern as registerTab: past this check, a word other than stopPreview must be
  // backgrounds-changed.
  if (word != "stopPreview" && word != "backgrounds-changed") return refuse("no such video event");
  auto targets = tabs().videoEvent(word == "stopPreview" ? VeltHostVideoEvent::StopPreview
                                                         : VeltHostVideoEvent::BackgroundsChanged);
  return printFields({{"targets", targets}});
}

bool videoPage() {
  auto shown = tabs().videoPage();
  if (!shown) return refuse(shown.refusal());
  const auto& c = shown.value();
  // A successful answer can still be empty, which prints content: null. That keeps "nothing shown"
  // apart from a refusal, which prints its reason and makes the command return false.
  if (!c) return printFields({{"content", nullptr}});
  // The nested object goes out on a single line through dump(), under the one key content, with
  // its inner keys sorted too.
  return printFields({{"content",
                       {{"scene", c->scene},
                        {"selectedTab", c->selectedTab},
                        {"previewStops", c->previewStops},
                        {"highlighted", c->highlighted},
                        {"searchables", c->searchables}}}});
}

// The hook's call gives nothing to print, so the line printed is the word that was posted. What
// the post led to is shown by askHeard, which the phone-event handler wraps around this function.
bool phoneEvent(const std::string& word) {
  if (!VeltHostProcess::sendable(word)) return false;
  if (word != "ringtone-settings" && word != "call-queue") return refuse("no such phone event");
  tabs().phoneEvent(word == "ringtone-settings" ? VeltHostPhoneEvent::RingtoneSettings : VeltHostPhoneEvent::CallQueue);
  return printFields({{"posted", word}});
}

// Acts, then prints what the host's helper, calling module and workspace
// were told meanwhile.
bool askHeard(const std::function<bool()>& act) {
  // The three sizes mark where the new entries will start. If the helper's log holds 3 entries and
  // act adds 2, printing starts at index 3 and shows the fourth and fifth.
  auto helper = app_controls::notificationHelperCalls().size();
  auto calling = app_controls::callingModuleCalls().size();
  auto opened = NSWorkspace::sharedWorkspace().openedURLsForTesting().size();
  // act prints its own answer while it runs, so the lines about what was heard come after it.
  bool ok = act();
  auto print = [](const char* who, const std::vector<std::string>& calls, std::size_t from) {
    for (auto i = from; i < calls.size(); ++i) out() << "  " << who << ": " << calls[i] << "\n";
  };
  // The logs are fetched again here so that the entries act added are included. Output is grouped
  // by listener, so it does not tell the order of calls between the three.
  print("notification helper", app_controls::notificationHelperCalls(), helper);
  print("calling module", app_controls::callingModuleCalls(), calling);
  print("opened", NSWorkspace::sharedWorkspace().openedURLsForTesting(), opened);
  return ok;
}

VeltHostCommandList commands() {
  return {
      {"register-tab",
       {"register-tab <rooms|notification>", "the host registers a tab only it registers",
        [](auto& a) { return a.size() == 1 && registerTab(a[0]); }}},
      {"video-event",
       {"video-event <stopPreview|backgrounds-changed>", "the host broadcasts a video event",
        [](auto& a) { return a.size() == 1 && videoEvent(a[0]); }}},
      {"chat",
       {"chat <operation> [args]",
        "the chat module calls the chat settings (bounce, idle-minutes, link-preview, sidebar, unread, "
        "tab-count, mute-in-call, translation, drop-thread <on|off> [confirm|cancel], blocked-users, enabled)",
        [](auto& a) {
          if (a.empty()) return false;
          // Counted before the call, because a blocked-users panel is detected by this number
          // having grown afterwards.
          auto panels = app_controls::buddyProfileCard()->shownOver().size();
          bool ok = chat(a);
          if (app_controls::buddyProfileCard()->shownOver().size() > panels) out() << "  blocked-users panel shown\n";
          // Printed for drop-thread whether the call went through or was refused.
          if (a[0] == "drop-thread") out() << "  restarts: " << app_controls::applicationRestarts() << "\n";
          return ok;
        }}},
      {"chat-storage",
       {"chat-storage list | chat-storage clean <n...>",
        "the chat storage page lists the sessions keeping files (under $VELT_CHAT_HOME), or cleans some",
        [](auto& a) {
          if (a.empty()) return false;
          // Read at each run, ahead of both list and clean, so the two work on the same folder.
          // When the variable is unset, the home already in place stays.
          if (const char* home = std::getenv("VELT_CHAT_HOME")) app_controls::chatUI()->home = home;
          if (a[0] == "list" && a.size() == 1) return chatStorage({}, false);
          if (a[0] != "clean" || a.size() < 2) return false;
          std::vector<long> positions;
          for (std::size_t i = 1; i < a.size(); ++i) {
            long n;
            // One word that is not a number ends the command before chatStorage is reached, so
            // "clean 1 x" cleans nothing, not even position 1.
            if (!velt_host::toInt(a[i], n)) return false;
            positions.push_back(n);
          }
          return chatStorage(positions, true);
        }}},
      {"system-appearance",
       {"system-appearance <light|dark>", "the system's appearance changes",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "light" && a[0] != "dark")) return false;
          // The fact changes before the notification is posted, so an observer that reads darkMode
          // on hearing it gets the new value. The run loop then finishes queued work before the
          // command returns.
          app_controls::ptAppFacts().darkMode = a[0] == "dark";
          NSNotificationCenter::defaultCenter().postNotificationName("VeltAppearanceDidChange");
          NSRunLoop::mainRunLoop().runUntilIdle();
          return true;
        }}},
      {"video-page",
       {"video-page", "prints what the Video & Effects page's effects page shows",
        [](auto& a) { return a.empty() && videoPage(); }}},
      {"event",
       {"event <id> [yes|no|<number>]", "the panel raises an event with its first argument",
        [](auto& a) {
          long id = 0, number = 0;
          if (a.empty() || a.size() > 2 || !velt_host::toInt(a[0], id)) return false;
          // Stays empty when no argument is given. Otherwise the variant keeps the kind apart: yes
          // becomes the bool true, while 1 becomes the long 1.
          std::optional<std::variant<bool, long>> value;
          if (a.size() == 2) {
            if (a[1] == "yes" || a[1] == "no")
              value = a[1] == "yes";
            else if (velt_host::toInt(a[1], number))
              value = number;
            else
              return false;
          }
          // The lambda captures id and value by reference, which works because askHeard runs it
          // before returning.
          return askHeard([&] { return printFields({{"event", tabs().panelEvent(id, value)}}); });
        }}},
      {"phone-event",
       {"phone-event <ringtone-settings|call-queue>", "the phone module posts to its listeners",
        [](auto& a) { return a.size() == 1 && askHeard([&] { return phoneEvent(a[0]); }); }}},
  };
}

// The constant exists for its initialiser, which registers the table during static initialisation.
// The handlers are merely stored at that point; they run when a command is given.
const bool kRegistered = VeltHostRegisterCommands(2100, commands());

}  // namespace

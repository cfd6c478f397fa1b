// velt-host commands of the host itself: it loads and starts the module,
// sets the main application's facts, shows and closes Settings and prints
// what the window shows, and runs the main loop on its clock.

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "Curlew/Controls.h"
#include "Dunlin/Controls.h"
#include "Foundation/Clock.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Plover/Controls.h"
#include "Plover/FeatureToggle.h"
#include "Plover/PolicyStore.h"
#include "Starling/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostAccount.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "VeltSettingEntry.h"
#include "hooks/IVeltHostWindowHooks.h"

namespace {

// Registers the commands that drive the host around the module: starting it, setting the main
// application's facts, working the Settings window and moving the main run loop. Each command
// checks its words, then calls the module's entry points, a control function or the window hooks,
// and returns false when it could not act. The commands tabs, show and search need startup to have
// run, which they read from a shared flag, and signout needs it too. Picking a result counts on an
// earlier search, and the clock chosen decides how advance passes time.
std::ostream& out() { return VeltHostProcess::out(); }
const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }

// The module hears the host's log-out only once started up.
bool gStartedUp = false;

IVeltHostWindowHooks& window() { return VeltHostProcess::hooks().area<IVeltHostWindowHooks>(); }

// What asks the window of a module not yet started would answer as if it
// had nothing to show.
bool refuseBeforeStartUp() { return VeltHostRefuse("the module is not started: run init and startup first"); }

// The real clock waits at most this long in one command, as await-download does.
constexpr double kMaxRealAdvanceSeconds = 600;

// Prints the search as the window hooks report it. No search state at all prints nothing, while a
// state whose page is not shown prints only the side-bar line.
void printSearch() {
  auto search = window().search();
  if (!search) return;
  if (!search->pageShown) {
    out() << "  side bar shown, no search\n";
    return;
  }
  const auto& results = search->results;
  // The plural ending is dropped for exactly one result: 1 gives "1 result", 0 and 2 give "0
  // results" and "2 results".
  out() << "  " << results.size() << " result" << (results.size() == 1 ? "" : "s") << " for \"" << search->text
        << "\"\n";
  // Numbering starts at 1, because pick takes the same number and subtracts one to get the index.
  int n = 0;
  for (const auto& r : results)
    out() << "  " << ++n << ". " << r.title << "  (kind " << r.kind << ", " << r.itemId
          << (r.advanced ? ", advanced" : "") << ")\n";
}

// A tab's visibility has three states: an unset value prints as nil and is kept apart from a tab
// that is explicitly hidden.
void printTabs() {
  for (const auto& tab : window().tabs()) {
    std::string visible = !tab.visible ? "nil" : (*tab.visible ? "visible" : "hidden");
    out() << "  " << tab.priority << "  tab " << tab.tabID << "  " << tab.title << "  (" << visible << ")\n";
  }
}

// The table is handed over as a side effect of initialising this constant, so it happens during
// static initialisation. The lambdas run only when their command is called, which is why they may
// use the hooks and the run loop.
const bool kRegistered = VeltHostRegisterCommands(
    100, {
             {"init",
              {"init", "the host calls VLSettingModule initModule",
               [](auto&) {
                 module().initModule();
                 return true;
               }}},
             {"startup",
              {"startup", "the host calls startUp on the Settings window controller",
               [](auto&) {
                 module().startUp();
                 // Set after startUp returns, and nothing here sets it back, so close and signout
                 // leave the module counted as started.
                 gStartedUp = true;
                 return true;
               }}},
             {"language",
              {"language <id>", "sets the user-interface language identifier (1..17)",
               [](auto& a) {
                 long id;
                 // The count is tested first, so a[0] is read only when it exists. The other
                 // commands with arguments follow the same order.
                 if (a.size() != 1 || !velt_host::toInt(a[0], id)) return false;
                 starling_controls::setLanguageIdentifier(static_cast<int>(id));
                 return true;
               }}},
             {"policy",
              {"policy <id> <value>", "changes a policy in the host's policy store",
               [](auto& a) {
                 long id, value;
                 // Both words must convert before the store is touched, so a bad value leaves the
                 // policy as it was.
                 if (a.size() != 2 || !velt_host::toInt(a[0], id) || !velt_host::toInt(a[1], value)) return false;
                 plover_controls::setPolicy(static_cast<vpref::vPolicyId>(id), static_cast<std::int32_t>(value));
                 return true;
               }}},
             {"sdk-memory",
              {"sdk-memory <key> <yes|no>", "sets a key of the SDK host's in-memory store",
               [](auto& a) {
                 long key;
                 bool value;
                 if (a.size() != 2 || !velt_host::toInt(a[0], key) || !velt_host::toBool(a[1], value)) return false;
                 app_controls::sdkMemory()->setValue(static_cast<int>(key), value);
                 return true;
               }}},
             {"signin",
              {"signin <first> <last>", "signs a user in to the main application",
               [](auto& a) {
                 if (a.size() != 2) return false;
                 app_controls::signIn(a[0], a[1]);
                 return true;
               }}},
             {"signout",
              {"signout", "signs the user out; the module hears the log-out (after startup)",
               [](auto&) {
                 // Checked before the sign-out itself, so a refused command leaves the user signed
                 // in.
                 if (!gStartedUp) {
                   out() << "  the module was not started (startup): nothing would hear the log-out\n";
                   return false;
                 }
                 // The application's own state changes first, then the login protocol's targets
                 // are sent willLogout and after it didLogout. Keep this order: a target asking
                 // the application during either post finds the user already signed out.
                 app_controls::signOut();
                 auto logout = VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>();
                 logout.post([](VLLoginProtocol& t) { t.willLogout(); });
                 logout.post([](VLLoginProtocol& t) { t.didLogout(); });
                 return true;
               }}},
             {"meeting",
              {"meeting <yes|no>", "puts the user in a meeting, or out of it",
               [](auto& a) {
                 bool in;
                 if (a.size() != 1 || !velt_host::toBool(a[0], in)) return false;
                 app_controls::setInMeeting(in);
                 return true;
               }}},
             {"account",
              {"account <paid> <can-upgrade> <web-service> | account <field> <value>",
               "sets account facts (yes|no each), or one main-application fact by name (a text in double quotes is a "
               "JSON string)",
               [](auto& a) {
                 // The first word picks the form. With "account <field> <value>" the word is
                 // neither yes nor no and everything goes to setAccountField; "account yes no yes"
                 // falls through to the three flags. A field can therefore not be named yes or no.
                 if (a.size() >= 2 && a[0] != "yes" && a[0] != "no") return velt_host::setAccountField(a);
                 bool paid, upgrade, web;
                 // All three flags are converted before any is applied, so "account yes no maybe"
                 // changes nothing.
                 if (a.size() != 3 || !velt_host::toBool(a[0], paid) || !velt_host::toBool(a[1], upgrade) ||
                     !velt_host::toBool(a[2], web))
                   return false;
                 app_controls::setAccountFacts(paid, upgrade, web);
                 return true;
               }}},
             {"toggle",
              {"toggle <service> <name> <value>", "sets a feature toggle of the main application",
               [](auto& a) {
                 if (a.size() != 3) return false;
                 // The value is passed on as the text typed, with no conversion to a number or a
                 // yes/no here.
                 plover_controls::setFeatureToggle(a[0], a[1], a[2]);
                 return true;
               }}},
             {"notify",
              {"notify <name>", "posts a host notification",
               [](auto& a) {
                 if (a.size() != 1) return false;
                 NSNotificationCenter::defaultCenter().postNotificationName(a[0]);
                 return true;
               }}},
             {"tabs",
              {"tabs", "lists the registered tabs in side-bar order with their visibility",
               [](auto&) {
                 if (!gStartedUp) return refuseBeforeStartUp();
                 printTabs();
                 return true;
               }}},
             {"show",
              {"show <tab-id> [deeplink]", "the host shows Settings on a tab, at a deep link",
               [](auto& a) {
                 long id;
                 // The words are checked before the start-up state, so a mistyped command returns
                 // false even when the module is not started.
                 if (a.empty() || a.size() > 2 || !velt_host::toInt(a[0], id)) return false;
                 if (!gStartedUp) return refuseBeforeStartUp();
                 // The id is looked up among the tabs the window reports, so an unknown one is
                 // refused here and does not reach the module.
                 auto tabs = window().tabs();
                 if (std::none_of(tabs.begin(), tabs.end(), [&](const auto& tab) { return tab.tabID == id; })) {
                   std::string known;
                   // Builds the list for the refusal, with a separator before every id but the
                   // first: tabs 3 and 5 give "3, 5".
                   for (const auto& tab : tabs) known += (known.empty() ? "" : ", ") + std::to_string(tab.tabID);
                   return VeltHostRefuse("no such tab: " + a[0] + " (tabs: " + known + ")");
                 }
                 // The deep link has its own entry point, so a show without one does not pass an
                 // empty string in its place.
                 if (a.size() == 2)
                   module().showWithTabIDDeeplink(id, a[1].c_str());
                 else
                   module().showWithTabID(id);
                 return true;
               }}},
             {"close",
              {"close", "the host closes Settings",
               [](auto&) {
                 module().close();
                 return true;
               }}},
             {"tree",
              {"tree", "prints the Settings window's view tree",
               [](auto&) {
                 out() << window().tree();
                 return true;
               }}},
             {"window",
              {"window", "prints the window controller's state",
               [](auto&) {
                 // The state is fetched once, so the three values printed come from the same
                 // answer.
                 auto state = window().window();
                 // As JSON, by key.
                 out() << nlohmann::json{{"languageExtraWidth", state.languageExtraWidth},
                                         {"loadedAndVisible", state.loadedAndVisible},
                                         {"selectedTabID", state.selectedTabID}}
                       << "\n";
                 return true;
               }}},
             {"search",
              {"search <text>", "types the text into the search field; prints the results shown",
               [](auto& a) {
                 std::string text;
                 // The script's words are joined again with one space between them, so "search
                 // dark mode" types "dark mode". With no words the text is empty and is still
                 // typed.
                 for (std::size_t i = 0; i < a.size(); ++i) text += (i ? " " : "") + a[i];
                 if (!gStartedUp) return refuseBeforeStartUp();
                 // The hook can refuse to type; its reason is printed and no results are, since
                 // those would not belong to this text.
                 if (auto typed = window().typeSearch(text); !typed) {
                   out() << "  " << typed.refusal() << ": show Settings first\n";
                   return false;
                 }
                 printSearch();
                 return true;
               }}},
             {"pick",
              {"pick <n>", "picks result n of the search; prints the tab selected and the scroll",
               [](auto& a) {
                 long n;
                 if (a.size() != 1 || !velt_host::toInt(a[0], n)) return false;
                 // Zero and negatives must stop here: n - 1 is cast to an unsigned index below,
                 // where 0 would turn into a huge number.
                 if (n < 1) return VeltHostRefuse("results count from 1: pick 1 is the first");
                 // The number of scroll requests is noted before the pick, so that the print at
                 // the end covers only those made since. If there were 4 before and 5 after, just
                 // the fifth is new.
                 auto scrolls = dunlin_controls::scrollRequests().size();
                 if (!curlew_controls::pickSearchResult(static_cast<std::size_t>(n - 1))) {
                   out() << "  no result " << n << ": the search shows " << curlew_controls::searchResults().size()
                         << "\n";
                   return false;
                 }
                 // Lets work already queued on the main loop finish, so that the selected tab and
                 // the scrolls are read after the pick has taken effect.
                 NSRunLoop::mainRunLoop().runUntilIdle();
                 out() << "  selected tab " << window().window().selectedTabID << "\n";
                 if (velt_host::printScrollsSince(scrolls) == 0) out() << "  no scroll\n";
                 return true;
               }}},
             {"menu",
              {"menu", "lists the main-menu items the module registered for",
               [](auto&) {
                 // Prints one line per registration and nothing at all when the module has
                 // registered for no item.
                 for (auto& r : app_controls::mainMenu()->registrations()) out() << "  menu item " << r.item << "\n";
                 return true;
               }}},
             {"clock",
              {"clock virtual",
               "the main run loop runs on a virtual clock from here on (a script's first line): "
               "only advance moves it",
               [](auto& a) {
                 if (a.size() != 1 || a[0] != "virtual") return false;
                 auto& loop = NSRunLoop::mainRunLoop();
                 // A second "clock virtual" succeeds and changes nothing, so time already advanced
                 // on the virtual clock is kept.
                 if (loop.clock().isVirtual()) return true;
                 // From the real clock's time, so what is already due later stays due then.
                 auto clock = std::make_shared<VirtualClock>();
                 // The time is set before the loop gets the clock, so the loop does not see the
                 // new clock at its initial time.
                 clock->set(loop.now());
                 loop.setClock(clock);
                 return true;
               }}},
             {"advance",
              {"advance <seconds>",
               "runs the main loop for that much time; on the virtual clock at once, firing what falls due in order",
               [](auto& a) {
                 double seconds;
                 try {
                   std::size_t used = 0;
                   // at throws when there is no argument and stod throws on text that is no number
                   // or is out of range; the catch below turns each into a plain false.
                   seconds = std::stod(a.at(0), &used);
                   // stod stops at the first character it cannot use, so the length must match:
                   // "1.5s" uses 3 of 4 characters and is turned away. Writing the test as
                   // !(seconds >= 0) also rejects NaN, which seconds < 0 would let through.
                   if (used != a[0].size() || a.size() != 1 || !(seconds >= 0)) return false;
                 } catch (...) {
                   return false;
                 }
                 auto& loop = NSRunLoop::mainRunLoop();
                 // The limit binds the real clock alone, because there the command really takes
                 // that long. Exactly 600 is still accepted. On the virtual clock the time is
                 // moved by advanceBy; on the real one the loop runs with a condition that is
                 // never true, so only the time limit ends it.
                 if (!loop.clock().isVirtual() && seconds > kMaxRealAdvanceSeconds)
                   return VeltHostRefuse(
                       "advance on the real clock waits at most 600 seconds (clock virtual "
                       "moves at once)");
                 if (loop.clock().isVirtual())
                   loop.advanceBy(TimeDeltaFromSeconds(seconds));
                 else
                   loop.runUntil([] { return false; }, TimeDeltaFromSeconds(seconds));
                 return true;
               }}},
             {"echo",
              {"echo <text>", "prints the text",
               [](auto& a) {
                 // Words are printed with one space between them, so a run of spaces that split
                 // words in the script is not kept. No words print an empty line.
                 for (std::size_t i = 0; i < a.size(); ++i) out() << (i ? " " : "") << a[i];
                 out() << "\n";
                 return true;
               }}},
         });

}  // namespace

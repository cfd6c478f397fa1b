#include "VeltHostScript.h"

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "Curlew/Controls.h"
#include "Dunlin/Controls.h"
#include "Foundation/Clock.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VLLogSink.h"
#include "Plover/Controls.h"
#include "Plover/FeatureToggle.h"
#include "Plover/PolicyStore.h"
#include "Starling/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostProcess.h"

namespace {
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}


bool toBool(const std::string& text, bool& value) {
  if (text == "yes" || text == "true" || text == "1") return value = true, true;
  if (text == "no" || text == "false" || text == "0") return value = false, true;
  return false;
}

VeltHostScript* gScript = nullptr;
// The module hears the host's log-out only once started up.
bool gStartedUp = false;

// Passes everything on to the stream's own buffer and counts it.
class CountingBuffer : public std::streambuf {
 public:
  explicit CountingBuffer(std::streambuf* inner) : inner_(inner) {}
  std::size_t count() const { return count_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    ++count_;
    return inner_->sputc(traits_type::to_char_type(c));
  }
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    count_ += static_cast<std::size_t>(n);
    return inner_->sputn(text, n);
  }
  int sync() override { return inner_->pubsync(); }

 private:
  std::streambuf* inner_;
  std::size_t count_ = 0;
};
}  // namespace

struct VeltHostCommands {
  static std::ostream& out() { return gScript->out_; }
  static const VeltSettingEntryPoints& module() { return gScript->module_; }
  static const VeltHostHooks& hooks() { return VeltHostProcess::hooks(); }
};

VeltHostScript::VeltHostScript(const VeltSettingEntryPoints& module, std::ostream& out)
    : module_(module), out_(out), counter_(std::make_unique<CountingBuffer>(out.rdbuf())) {
  original_ = out_.rdbuf(counter_.get());
  // Commands come from many files and the first of a name wins: a second
  // one would be dead without a word.
  std::set<std::string> names;
  for (const auto& [name, entry] : table())
    if (!names.insert(name).second) {
      std::cerr << "velt-host: command " << name << " is defined twice\n";
      std::abort();
    }
}

VeltHostScript::~VeltHostScript() { out_.rdbuf(original_); }

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::withBusCommands(
    std::vector<std::pair<std::string, Entry>> commands) {
  for (auto& command : windowCommands()) commands.push_back(std::move(command));
  for (auto& command : themeCommands()) commands.push_back(std::move(command));
  for (auto& command : audioCommands()) commands.push_back(std::move(command));
  for (auto& command : audioControllerCommands()) commands.push_back(std::move(command));
  for (auto& command : audioDriverCommands()) commands.push_back(std::move(command));
  for (auto& command : meetingPageCommands()) commands.push_back(std::move(command));
  for (auto& command : unmuteCommands()) commands.push_back(std::move(command));
  for (auto& command : panelCommands()) commands.push_back(std::move(command));
  for (auto& command : shortcutsCommands()) commands.push_back(std::move(command));
  for (auto& command : wizardCommands()) commands.push_back(std::move(command));
  for (auto& command : busCommands()) commands.push_back(std::move(command));
  // Before the encryption commands: its alert-click hands other alerts on to theirs.
  for (auto& command : filtersCommands()) commands.push_back(std::move(command));
  for (auto& command : encryptCommands()) commands.push_back(std::move(command));
  for (auto& command : downloadCommands()) commands.push_back(std::move(command));
  for (auto& command : downloadPanelCommands()) commands.push_back(std::move(command));
  for (auto& command : languageCommands()) commands.push_back(std::move(command));
  for (auto& command : ringtoneCommands()) commands.push_back(std::move(command));
  for (auto& command : encryptResultCommands()) commands.push_back(std::move(command));
  for (auto& command : encryptOutlineCommands()) commands.push_back(std::move(command));
  for (auto& command : tabsCommands()) commands.push_back(std::move(command));
  for (auto& command : effectsCommands()) commands.push_back(std::move(command));
  for (auto& command : previewCommands()) commands.push_back(std::move(command));
  for (auto& command : studioCommands()) commands.push_back(std::move(command));
  for (auto& command : effectsPageCommands()) commands.push_back(std::move(command));
  for (auto& command : effectsTileCommands()) commands.push_back(std::move(command));
  for (auto& command : effectsTabsCommands()) commands.push_back(std::move(command));
  for (auto& command : videoTabCommands()) commands.push_back(std::move(command));
  for (auto& command : createBackgroundCommands()) commands.push_back(std::move(command));
  for (auto& command : avatarCommands()) commands.push_back(std::move(command));
  for (auto& command : avatarTileCommands()) commands.push_back(std::move(command));
  for (auto& command : avatarCreatorCommands()) commands.push_back(std::move(command));
  for (auto& command : animalAvatarCommands()) commands.push_back(std::move(command));
  for (auto& command : realisticAvatarCommands()) commands.push_back(std::move(command));
  for (auto& command : raVerifyIdentityCommands()) commands.push_back(std::move(command));
  for (auto& command : realisticAvatarFlowCommands()) commands.push_back(std::move(command));
  for (auto& command : raStepsCommands()) commands.push_back(std::move(command));
  for (auto& command : raPagesCommands()) commands.push_back(std::move(command));
  for (auto& command : photoGeneratedCommands()) commands.push_back(std::move(command));
  for (auto& command : realisticAvatarPhotoCommands()) commands.push_back(std::move(command));
  for (auto& command : appearanceContentCommands()) commands.push_back(std::move(command));
  for (auto& command : encryptWindowCommands()) commands.push_back(std::move(command));
  for (auto& command : meetingCommands()) commands.push_back(std::move(command));
  for (auto& command : accountCommands()) commands.push_back(std::move(command));
  for (auto& command : accountDevicesCommands()) commands.push_back(std::move(command));
  for (auto& command : accountEnrolmentCommands()) commands.push_back(std::move(command));
  for (auto& command : diagnosticsCommands()) commands.push_back(std::move(command));
  for (auto& command : profileMenuCommands()) commands.push_back(std::move(command));
  for (auto& command : clipsCommands()) commands.push_back(std::move(command));
  return commands;
}

const std::vector<std::pair<std::string, VeltHostScript::Entry>>& VeltHostScript::table() {
  using C = VeltHostCommands;
  static const std::vector<std::pair<std::string, Entry>> commands = withBusCommands({
      {"init", {"init", "the host calls VLSettingModule initModule", [](auto&) {
                  C::module().initModule();
                  return true;
                }}},
      {"startup", {"startup", "the host calls startUp on the Settings window controller", [](auto&) {
                     C::module().startUp();
                     gStartedUp = true;
                     return true;
                   }}},
      {"language", {"language <id>", "sets the user-interface language identifier (1..17)", [](auto& a) {
                      long id;
                      if (a.size() != 1 || !toInt(a[0], id)) return false;
                      starling_controls::setLanguageIdentifier(static_cast<int>(id));
                      return true;
                    }}},
      {"policy", {"policy <id> <value>", "changes a policy in the host's policy store", [](auto& a) {
                    long id, value;
                    if (a.size() != 2 || !toInt(a[0], id) || !toInt(a[1], value)) return false;
                    plover_controls::setPolicy(static_cast<vpref::vPolicyId>(id), static_cast<std::int32_t>(value));
                    return true;
                  }}},
      {"sdk-memory", {"sdk-memory <key> <yes|no>", "sets a key of the SDK host's in-memory store", [](auto& a) {
                        long key;
                        bool value;
                        if (a.size() != 2 || !toInt(a[0], key) || !toBool(a[1], value)) return false;
                        app_controls::sdkMemory()->setValue(static_cast<int>(key), value);
                        return true;
                      }}},
      {"signin", {"signin <first> <last>", "signs a user in to the main application", [](auto& a) {
                    if (a.size() != 2) return false;
                    app_controls::signIn(a[0], a[1]);
                    return true;
                  }}},
      {"signout", {"signout", "signs the user out; the module hears the log-out (after startup)", [](auto&) {
                     if (!gStartedUp) {
                       C::out() << "  the module was not started (startup): nothing would hear the log-out\n";
                       return false;
                     }
                     app_controls::signOut();
                     auto logout = VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>();
                     logout.post([](VLLoginProtocol& t) { t.willLogout(); });
                     logout.post([](VLLoginProtocol& t) { t.didLogout(); });
                     return true;
                   }}},
      {"meeting", {"meeting <yes|no>", "puts the user in a meeting, or out of it", [](auto& a) {
                     bool in;
                     if (a.size() != 1 || !toBool(a[0], in)) return false;
                     app_controls::setInMeeting(in);
                     return true;
                   }}},
      {"account", {"account <paid> <can-upgrade> <web-service> | account <field> <value>",
                   "sets account facts (yes|no each), or one main-application fact by name (a text in double quotes is a JSON string)", [](auto& a) {
                     if (a.size() >= 2 && a[0] != "yes" && a[0] != "no") return setAccountField(a);
                     bool paid, upgrade, web;
                     if (a.size() != 3 || !toBool(a[0], paid) || !toBool(a[1], upgrade) || !toBool(a[2], web))
                       return false;
                     app_controls::setAccountFacts(paid, upgrade, web);
                     return true;
                   }}},
      {"toggle", {"toggle <service> <name> <value>", "sets a feature toggle of the main application", [](auto& a) {
                    if (a.size() != 3) return false;
                    plover_controls::setFeatureToggle(a[0], a[1], a[2]);
                    return true;
                  }}},
      {"notify", {"notify <name>", "posts a host notification", [](auto& a) {
                    if (a.size() != 1) return false;
                    NSNotificationCenter::defaultCenter().postNotificationName(a[0]);
                    return true;
                  }}},
      {"tabs", {"tabs", "lists the registered tabs in side-bar order with their visibility", [](auto&) {
                  gScript->printTabs();
                  return true;
                }}},
      {"show", {"show <tab-id> [deeplink]", "the host shows Settings on a tab, at a deep link", [](auto& a) {
                  long id;
                  if (a.empty() || a.size() > 2 || !toInt(a[0], id)) return false;
                  if (a.size() == 2)
                    C::module().showWithTabIDDeeplink(id, a[1].c_str());
                  else
                    C::module().showWithTabID(id);
                  return true;
                }}},
      {"close", {"close", "the host closes Settings", [](auto&) {
                   C::module().close();
                   return true;
                 }}},
      {"tree", {"tree", "prints the Settings window's view tree", [](auto&) {
                  std::string tree = nlohmann::json::parse(C::hooks().describe("tree"));
                  C::out() << tree;
                  return true;
                }}},
      {"window", {"window", "prints the window controller's state", [](auto&) {
                    C::out() << C::hooks().describe("window") << "\n";
                    return true;
                  }}},
      {"search", {"search <text>", "types the text into the search field; prints the results shown", [](auto& a) {
                    std::string text;
                    for (std::size_t i = 0; i < a.size(); ++i) text += (i ? " " : "") + a[i];
                    if (!starling_controls::typeIntoSearchField(text)) {
                      C::out() << "  no search field on screen: show Settings first\n";
                      return false;
                    }
                    gScript->printSearch();
                    return true;
                  }}},
      {"pick", {"pick <n>", "picks result n of the search; prints the tab selected and the scroll", [](auto& a) {
                  long n;
                  if (a.size() != 1 || !toInt(a[0], n) || n < 1) return false;
                  auto scrolls = dunlin_controls::scrollRequests().size();
                  if (!curlew_controls::pickSearchResult(static_cast<std::size_t>(n - 1))) {
                    C::out() << "  no result " << n << ": the search shows " << curlew_controls::searchResults().size()
                             << "\n";
                    return false;
                  }
                  NSRunLoop::mainRunLoop().runUntilIdle();
                  auto window = nlohmann::json::parse(C::hooks().describe("window"));
                  C::out() << "  selected tab " << window.value("selectedTabID", 0L) << "\n";
                  if (printScrollsSince(scrolls) == 0) C::out() << "  no scroll\n";
                  return true;
                }}},
      {"menu", {"menu", "lists the main-menu items the module registered for", [](auto&) {
                  for (auto& r : app_controls::mainMenu()->registrations()) C::out() << "  menu item " << r.item << "\n";
                  return true;
                }}},
      {"clock", {"clock virtual", "the main run loop runs on a virtual clock from here on (a script's first line): "
                                  "only advance moves it",
                 [](auto& a) {
                   if (a.size() != 1 || a[0] != "virtual") return false;
                   auto& loop = NSRunLoop::mainRunLoop();
                   if (loop.clock().isVirtual()) return true;
                   // From the real clock's time, so what is already due later stays due then.
                   auto clock = std::make_shared<VirtualClock>();
                   clock->set(loop.now());
                   loop.setClock(clock);
                   return true;
                 }}},
      {"advance", {"advance <seconds>",
                   "runs the main loop for that much time; on the virtual clock at once, firing what falls due in order",
                   [](auto& a) {
                     double seconds;
                     try {
                       std::size_t used = 0;
                       seconds = std::stod(a.at(0), &used);
                       if (used != a[0].size() || a.size() != 1 || !(seconds >= 0)) return false;
                     } catch (...) {
                       return false;
                     }
                     auto& loop = NSRunLoop::mainRunLoop();
                     if (loop.clock().isVirtual())
                       loop.advanceBy(TimeDeltaFromSeconds(seconds));
                     else
                       loop.runUntil([] { return false; }, TimeDeltaFromSeconds(seconds));
                     return true;
                   }}},
      {"echo", {"echo <text>", "prints the text", [](auto& a) {
                  for (std::size_t i = 0; i < a.size(); ++i) C::out() << (i ? " " : "") << a[i];
                  C::out() << "\n";
                  return true;
                }}},
  });
  return commands;
}

void VeltHostScript::printSearch() {
  auto search = nlohmann::json::parse(VeltHostProcess::hooks().describe("search"));
  if (search.is_null()) return;
  if (!search["pageShown"].get<bool>()) {
    out_ << "  side bar shown, no search\n";
    return;
  }
  const auto& results = search["results"];
  out_ << "  " << results.size() << " result" << (results.size() == 1 ? "" : "s") << " for \""
       << search["text"].get<std::string>() << "\"\n";
  int n = 0;
  for (const auto& r : results)
    out_ << "  " << ++n << ". " << r["title"].get<std::string>() << "  (kind " << r["kind"].get<int>() << ", "
         << r["itemId"].get<std::string>() << (r["advanced"].get<bool>() ? ", advanced" : "") << ")\n";
}

void VeltHostScript::printTabs() {
  auto tabs = nlohmann::json::parse(VeltHostProcess::hooks().describe("tabs"));
  for (const auto& tab : tabs) {
    std::string visible = tab["visible"].is_null() ? "nil" : (tab["visible"].get<bool>() ? "visible" : "hidden");
    out_ << "  " << tab["priority"].get<long>() << "  tab " << tab["tabID"].get<long>() << "  "
         << tab["title"].get<std::string>() << "  (" << visible << ")\n";
  }
}

bool VeltHostScript::runLine(const std::string& line) {
  auto words = split(line);
  if (words.empty() || words[0][0] == '#') return true;
  gScript = this;
  for (const auto& [name, entry] : table()) {
    if (name != words[0]) continue;
    // What reached the main queue since the last command runs first, so a
    // command prints what a user would see by now.
    NSRunLoop::mainRunLoop().runUntilIdle();
    out_ << "> " << line << "\n";
    std::vector<std::string> args(words.begin() + 1, words.end());
    auto& counter = static_cast<CountingBuffer&>(*counter_);
    const auto printedBefore = counter.count();
    bool ok = entry.command(args);
    const bool saidWhy = counter.count() > printedBefore;
    NSRunLoop::mainRunLoop().runUntilIdle();
    for (const auto& logLine : VLLogSink::shared().takeCapturedLines()) out_ << "  log: " << logLine << "\n";
    if (!ok && !saidWhy) out_ << "usage: " << entry.usage << "\n";
    return ok;
  }
  out_ << "unknown command: " << words[0] << " (see --help)\n";
  return false;
}

bool VeltHostScript::run(std::istream& in) {
  bool ok = true;
  for (std::string line; std::getline(in, line);) ok = runLine(line) && ok;
  return ok;
}

std::string VeltHostScript::help() {
  std::ostringstream out;
  out << "Commands, one per line (# starts a comment):\n";
  for (const auto& [name, entry] : table()) {
    out << "  " << entry.usage;
    out << std::string(entry.usage.size() < 28 ? 28 - entry.usage.size() : 2, ' ');
    out << entry.summary << "\n";
  }
  return out.str();
}

const char* VeltHostScript::tour() {
  // A meeting process on its own (--process meeting --alone) tours its camera preview.
  if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting)
    return R"(# A meeting process loads the module; the meeting runs with the user's camera on.
init
startup
echo -- the meeting opens the Background & Effects window: its preview starts
effects-window show
preview
echo -- the camera shows the user in front of a green screen
camera-frame built-in-camera camera-frame.png
echo -- the user turns the picture a quarter, twice
preview-click rotate
preview-click rotate
echo -- the user picks the key colour from the green behind them
preview-click color
preview-mouse 20 20
echo -- the window's tabs; the user chooses Backgrounds and the list scrolls to them
effects-tabs
effects-tab 1
echo -- the user scrolls back to the top; the strip follows once the list rests
effects-scroll 0
advance 0.1
effects-tabs
)";
  return R"(# The host loads the module (its load-time registrations have run), then starts it.
echo -- a German-language host starts the module
language 7
init
startup
window
menu
echo -- the side bar, in priority order
tabs
echo -- signed in with web access, My Account shows
signin Ada Lovelace
account yes no yes
tabs
echo -- the user opens Settings from the menu: it opens on General
menu-click 1
tree
echo -- the arrow keys move the hover mark, return selects: Audio
key down
key down
key return
tree
echo -- the user searches the settings and picks a result
search mute
pick 2
echo -- Escape closes the window
key escape
window
echo -- the host asks for the backgrounds page (type 7): Video & Effects shows the effects page
show-type 7
tree
video-page
echo -- a camera preview stop reaches the embedded effects page
video-event stopPreview
video-page
echo -- then Statistics with an anchor (type 6)
show-type 6 {"kVLSettingAnchorKey": "bandwidth"}
close
echo -- the SDK host hides Video & Effects (key 21)
sdk-memory 21 yes
tabs
echo -- a colour-theme policy change reaches the module's policy observer
policy 634 2
echo -- encryption starts; this computer becomes the account's first device
kb-bundle in-app
kb-account first-device.json
e2ee-voicemail on
e2ee-window
e2ee-click save
echo -- a new device joins; the user removes it and confirms
kb-account reviews.json
kb-notify changed
e2ee-window
e2ee-tick 2
e2ee-click save
alert-click Confirm
e2ee-windows
echo -- the host runs the audio test wizard: the second speaker confirmed, the microphone heard
wizard start-audio
wizard no
wizard yes
wizard voice 1
wizard voice 0
wizard yes
)";
}

std::size_t VeltHostScript::printScrollsSince(std::size_t from) {
  auto requests = dunlin_controls::scrollRequests();
  for (auto i = from; i < requests.size(); ++i)
    VeltHostCommands::out() << "  scroll " << requests[i].scrollView << " to " << requests[i].viewId
                            << (requests[i].highlighted ? ", highlighted" : "") << "\n";
  return requests.size() > from ? requests.size() - from : 0;
}

std::string VeltHostScript::joinedName(const std::vector<std::string>& words, std::size_t from) {
  std::string name;
  for (auto i = from; i < words.size(); ++i) name += (i > from ? " " : "") + words[i];
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return name;
}

std::string VeltHostScript::leadingName(const std::vector<std::string>& words, std::size_t& rest) {
  rest = words.empty() ? 0 : 1;
  if (words.empty() || words[0].empty() || words[0][0] != '"') return words.empty() ? std::string() : words[0];
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto& w = words[i];
    if (w.back() == '"' && (i > 0 || w.size() > 1)) {
      rest = i + 1;
      std::vector<std::string> quoted(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i + 1));
      return joinedName(quoted);
    }
  }
  rest = words.size();
  return {};
}

bool VeltHostScript::toInt(const std::string& text, long& value) {
  try {
    std::size_t used = 0;
    value = std::stol(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

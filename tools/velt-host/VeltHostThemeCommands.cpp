// velt-host commands for the colour theme: the policy that selects it, the
// host's lock on the meeting window's theme, the user's appearance, and a
// print of what the theme holders show.

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "Foundation/NSObject.h"
#include "Plover/Controls.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLThemeProtocol.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "VeltSettingEntry.h"
#include "hooks/IVeltHostThemeHooks.h"

namespace {

// Sets the inputs that decide the colour theme and then prints the theme that results. The policy
// goes through plover_controls, while the lock and the user's appearance go through the module's
// entry points; the values printed come from the theme hooks. The policy and lock commands first
// make sure a listener for theme broadcasts is registered, then make their change, then call
// printTheme. Names and numbers are both accepted, resolved by valueOf against a table of the
// command's own.
std::ostream& out() { return VeltHostProcess::out(); }
// Returns a snapshot by value, so it has to be fetched again after a change to see the change.
VeltHostTheme theme() { return VeltHostProcess::hooks().area<IVeltHostThemeHooks>().theme(); }
const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }

constexpr vpref::vPolicyId kColorThemePolicy = 634;

// Prints each theme-changed broadcast, the end of a redraw of every window.
class ThemeChangePrinter : public NSObject, public VLThemeProtocol {
 public:
  void themeDidChanged() override { out() << "  theme changed: every window redrawn\n"; }
};

void listenForThemeChanges() {
  // The static is initialised on the first call and later calls find it done, so running several
  // theme commands does not register several printers and repeat the line. Holding the shared
  // pointer here also keeps the printer alive between commands.
  static const auto printer = [] {
    auto created = std::make_shared<ThemeChangePrinter>();
    VLRouterCenter::shared().registerTartget<VLThemeProtocol>(created);
    return created;
  }();
  (void)printer;
}

// A word from the table, or a whole number.
bool valueOf(const std::map<std::string, long>& names, const std::string& word, long& value) {
  // The comma expression stores the number and then returns true. With the policy table rose gives
  // 2; a word missing from the table, such as 7, falls through to toInt.
  if (auto it = names.find(word); it != names.end()) return value = it->second, true;
  return velt_host::toInt(word, value);
}

// Takes one snapshot for the whole print, so its lines describe the same moment.
void printTheme() {
  auto t = theme();
  out() << "  display theme " << t.name << (t.locked ? " (locked)" : " (following)") << ", selected " << t.selectedName
        << " " << t.selectedStringName << (t.switchDisabled ? " (switching disabled)" : "") << "\n";
  out() << "  video frame: " << t.videoFrame << "\n";
  out() << "  title bar: " << t.titlebar << "\n";
  out() << "  navigation selection: " << t.navigationSelected << "\n";
  out() << "  pop-out banner: " << t.popoutBanner << "\n";
  out() << "  toolbar fader: " << t.toolbarFader << "; background: " << t.toolbarBackground << "; icons "
        << t.toolbarIconColor << "\n";
  out() << "  unmuted microphone face: " << t.audioFace.value_or("none") << "\n";
  out() << "  main application header: " << t.mainAppHeader << "\n";
  out() << "  kit theme " << (t.kitTheme ? std::to_string(*t.kitTheme) : std::string("none")) << ", appearance "
        << t.appearance << " (user " << t.userAppearance << ")\n";
}

VeltHostCommandList commands() {
  // The tables are static so that the handlers, which capture nothing, can still use them after
  // commands() has returned. The same name has different numbers in different tables: rose is 2 as
  // a policy value and 5 as a theme name, agave 3 and 4, so a table must not be swapped for
  // another.
  static const std::map<std::string, long> kPolicyValues = {{"classic", 0}, {"bloom", 1}, {"rose", 2}, {"agave", 3}};
  static const std::map<std::string, long> kThemeNames = {{"classic", 2}, {"bloom", 3},  {"agave", 4},
                                                          {"rose", 5},    {"custom", 7}, {"marquee", 8}};
  static const std::map<std::string, long> kAppearances = {{"system", 0}, {"light", 1}, {"dark", 2}};
  return {
      {"color-theme",
       {"color-theme <classic|bloom|rose|agave|value>", "sets the colour-theme policy (634)",
        [](auto& a) {
          long value;
          // value has no initial value; the order of these tests ensures it is read after valueOf
          // has filled it.
          if (a.size() != 1 || !valueOf(kPolicyValues, a[0], value)) return false;
          // Has to come before the policy is set, or a broadcast caused by that first change would
          // go unheard.
          listenForThemeChanges();
          plover_controls::setPolicy(kColorThemePolicy, static_cast<std::int32_t>(value));
          printTheme();
          return true;
        }}},
      {"theme-lock",
       {"theme-lock <classic|bloom|agave|rose|custom|marquee|name>", "the host locks the meeting window's theme",
        [](auto& a) {
          long name;
          // A negative number is turned away because the cast to unsigned below would wrap it: -1
          // would become the largest unsigned value.
          if (a.size() != 1 || !valueOf(kThemeNames, a[0], name) || name < 0) return false;
          listenForThemeChanges();
          module().lockThemeWithName(static_cast<unsigned>(name));
          printTheme();
          return true;
        }}},
      {"theme-unlock",
       {"theme-unlock", "the host unlocks it: it follows the selection again",
        [](auto& a) {
          if (!a.empty()) return false;
          listenForThemeChanges();
          module().unlockTheme();
          printTheme();
          return true;
        }}},
      {"appearance",
       {"appearance <system|light|dark|value>", "applies the user's appearance choice",
        [](auto& a) {
          long value;
          if (a.size() != 1 || !valueOf(kAppearances, a[0], value)) return false;
          // Unlike the commands above, this one does not register the listener. A theme broadcast
          // is printed here if an earlier command in the same process already registered it.
          module().applyUserAppearance(value);
          // Fetched after the choice is applied, so the line shows the resulting appearance beside
          // the user's choice.
          auto t = theme();
          out() << "  appearance " << t.appearance << " (user " << t.userAppearance << ")\n";
          return true;
        }}},
      {"theme",
       {"theme", "prints the selection and the display theme's main values",
        [](auto& a) {
          if (!a.empty()) return false;
          printTheme();
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(300, commands());

}  // namespace

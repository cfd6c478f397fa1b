// velt-host commands for the Background & Effects page of the process
// velt-host plays: its sections as the user sees them, and the user's
// clicks, switches, menu choices and open-panel choices.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostBackgroundsHooks.h"
#include "ps/Controls.h"

namespace {

// Plays the user's actions on the Background & Effects page and prints the page that results. The
// hooks for clicks, switches, menu items and video notes answer with the page itself, so one
// printer both shows the effect and decides whether the command succeeded. Sections are dispatched
// by name: a registered part that owns the name and can handle the action gets it, and other names
// go to the Backgrounds hooks. Text is checked with sendable before it is passed to those hooks.
std::ostream& out() { return VeltHostProcess::out(); }

IVeltHostBackgroundsHooks& backgrounds() { return VeltHostProcess::hooks().area<IVeltHostBackgroundsHooks>(); }

const char* yesNo(bool on) { return on ? "yes" : "no"; }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A help text's lines on one line.
std::string oneLine(std::string help) {
  // The search resumes where the last break was, and the text put in holds no break, so the loop
  // ends. Two lines "a" and "b" come out as "a / b".
  for (auto at = help.find('\n'); at != std::string::npos; at = help.find('\n', at)) help.replace(at, 1, " / ");
  return help;
}

// A tile's second line: its marks and what a screen reader is told.
void printLooks(const velt_testing::EffectsTileLooks& l) {
  out() << "     ";
  // The background and action marks are optional. Each group ends with its own comma, so the role
  // can follow whether or not they are there.
  if (l.background)
    out() << " badge " << yesNo(l.background->badge) << ", remove button " << yesNo(l.background->remove) << ",";
  if (l.action) {
    out() << " mask " << yesNo(l.action->mask) << ", gradient fill " << yesNo(l.action->gradientFill) << " border "
          << yesNo(l.action->gradientBorder) << ",";
  }
  out() << " role " << quoted(l.role) << ", label " << quoted(l.label) << ", value " << quoted(l.value) << ", help "
        << quoted(l.help) << "\n";
}

// The tile's picture: what its layer shows and the marks drawn over it.
void printContents(const velt_testing::EffectsTileContents& c) {
  // Veils, spinner and error icon are named when drawn; a plain tile has just its contents,
  // gravity and alpha.
  out() << "      shows " << c.contents << " (" << c.gravity << ")";
  if (c.veil) out() << ", download veil";
  if (c.errorVeil) out() << ", error veil";
  if (c.spinner) out() << ", spinner";
  if (c.errorIcon) out() << ", error icon";
  out() << ", alpha " << c.alpha << "\n";
}

using Parts = VeltHostParts<VeltHostEffectsSectionPart>;

// The part whose section it is; nil for the Backgrounds part's own.
const VeltHostEffectsSectionPart* partOwning(const std::string& section) {
  // Parts are asked in rank order and the first that claims the name wins. A part without an owns
  // function is skipped, and callers read null as leave to use the Backgrounds hooks.
  for (const auto& [rank, part] : Parts::byRank())
    if (part.owns && part.owns(section)) return &part;
  return nullptr;
}

void printSection(const velt_testing::BackgroundsSection& s) {
  // A name of two words is printed as a script writes it, in quotes.
  out() << "  section " << (s.name.find(' ') == std::string::npos ? s.name : quoted(s.name));
  if (!s.header.empty()) out() << " " << quoted(s.header);
  // As a number of the hooks' former answers printed.
  out() << ", footer " << nlohmann::json(s.footer).dump() << "\n";
  if (const auto& h = s.videoHeader)
    out() << "    header " << quoted(h->title) << ", " << quoted(h->line) << ", help " << quoted(oneLine(h->help))
          << " links to " << quoted(h->link) << "\n";
  for (const auto& t : s.tiles) {
    out() << "    " << t.kind << " " << quoted(t.name) << (t.selected ? " selected" : "")
          << (t.disabled ? " disabled" : "");
    if (!t.tip.empty()) out() << " tip " << quoted(t.tip);
    if (!t.accessibility.empty()) out() << " reads " << quoted(t.accessibility);
    out() << " (" << t.position << ")\n";
    printLooks(t.looks);
    // Picture details come with background tiles alone, so tiles of other kinds end after their
    // looks.
    if (t.looks.background) printContents(t.looks.background->contents);
  }
  if (const auto& w = s.footerSwitch) {
    out() << "    switch " << quoted(w->title) << " on " << yesNo(w->on) << ", enabled " << yesNo(w->enabled)
          << ", help icon " << yesNo(w->helpIcon);
    if (!w->toolTip.empty()) out() << ", tip " << quoted(w->toolTip);
    if (auto help = oneLine(w->help); !help.empty()) out() << ", help " << quoted(help);
    out() << "\n";
  }
}

// Prints a refusal and returns false, or prints the page and returns true, so handlers can return
// the result as their own.
bool printPage(const IVeltHostBackgroundsHooks::Page& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& page = answer.value();
  out() << "  page " << page.copy << "\n";
  out() << "  page scene " << page.scene << ", " << page.createRequests << " create-background requests\n";
  if (page.componentPrompt)
    out() << "  the media-processing component is missing: the page offers prompt kind " << *page.componentPrompt
          << "\n";
  for (const auto& s : page.sections) printSection(s);
  return true;
}

bool printClicked(const velt_testing::Result<VeltHostBackgroundsClick>& answer) {
  // The click's refusal is wrapped as a page refusal, so it is printed in the same form and fails
  // the command in the same way.
  if (!answer) return printPage(IVeltHostBackgroundsHooks::Page::refused(answer.refusal()));
  // A click that selected nothing is not a failure: the page still follows, and its answer decides
  // the result.
  out() << "  " << (answer.value().selected ? "selected" : "not selected") << "\n";
  return printPage(answer.value().page);
}

std::optional<VeltHostBackgroundsVideoNote> videoNoteNamed(const std::string& word) {
  if (word == "thumb-ready") return VeltHostBackgroundsVideoNote::ThumbReady;
  if (word == "thumb-error") return VeltHostBackgroundsVideoNote::ThumbError;
  if (word == "play-error") return VeltHostBackgroundsVideoNote::PlayError;
  return std::nullopt;
}

VeltHostCommandList commands() {
  return {
      {"effects-page",
       {"effects-page [scene]",
        "prints the Background & Effects page's sections (scene 2, the window, by default), the Filters section and "
        "the alerts shown",
        [](auto& a) {
          // The default stands when no word is given; a word that is not a number fails the
          // command before anything is printed.
          long scene = 2;
          if (a.size() > 1 || (a.size() == 1 && !velt_host::toInt(a[0], scene))) return false;
          // The Backgrounds page comes first, then the parts by rank. The first refusal or failing
          // part stops the rest, though what was already printed stays.
          if (!printPage(backgrounds().page(scene))) return false;
          for (const auto& [rank, part] : Parts::byRank())
            if (part.print && !part.print(a, scene)) return false;
          return true;
        }}},
      {"effects-click",
       {"effects-click <section> <tile>",
        "clicks a tile of a section as the collection view does (a name of two words in double quotes)",
        [](auto& a) {
          if (a.size() < 2) return false;
          std::size_t rest = 0;
          // Takes the section from the front, with double quotes holding two words together, and
          // sets rest to where the tile's name starts.
          auto section = velt_host::leadingName(a, rest);
          auto tile = velt_host::joinedName(a, rest);
          // The studio colour rows also come without quotes ("Eyebrow colours 6").
          if (a[0].front() != '"' && a.size() >= 3 && a[1] == "colours" && partOwning(a[0] + " colours")) {
            // For Eyebrow colours 6 the section becomes "Eyebrow colours" and the tile "6". The
            // condition asks for an owning part, so another section's tile whose name starts with
            // "colours" keeps the first reading.
            section = a[0] + " " + a[1];
            tile = velt_host::joinedName(a, 2);
          }
          if (section.empty() || tile.empty()) return false;
          // A part that owns the section but has no click function does not end the search; the
          // click goes on to the Backgrounds hook.
          if (auto* part = partOwning(section); part && part->click) return part->click(section, tile);
          if (!VeltHostProcess::sendable(section) || !VeltHostProcess::sendable(tile)) return false;
          return printClicked(backgrounds().clickTile(section, tile));
        }}},
      {"effects-switch",
       {"effects-switch <section>", "flips the switch in a section's footer",
        [](auto& a) {
          // The whole line is the section's name, so here two words need no quotes to stay
          // together.
          auto section = velt_host::joinedName(a);
          if (section.empty()) return false;
          if (auto* part = partOwning(section); part && part->flip) return part->flip();
          // The && matters: the switch is flipped after the name has passed sendable, and a name
          // that fails leaves the page untouched.
          return VeltHostProcess::sendable(section) && printPage(backgrounds().flipSwitch(section));
        }}},
      {"effects-menu",
       {"effects-menu <item>", "chooses an item of the Backgrounds add menu",
        [](auto& a) {
          if (a.empty()) return false;
          auto item = velt_host::joinedName(a);
          return VeltHostProcess::sendable(item) && printPage(backgrounds().chooseAddItem(item));
        }}},
      {"effects-answer",
       {"effects-answer <query> <value>", "the backends' answer to a query (IsVideoVirtualBkgndEnabled 1)",
        [](auto& a) {
          long value;
          if (a.size() != 2 || !velt_host::toInt(a[1], value)) return false;
          // Both backends get the answer whatever process is played, so a script need not know
          // which of them the page will ask.
          ps_controls::setAnswer(a[0], value);
          egret_controls::setAnswer(a[0], value);
          return true;
        }}},
      {"video-note",
       {"video-note <thumb-ready|thumb-error|play-error> <path> [code]", "plays the host's note about a video",
        [](auto& a) {
          // Stays 0 when no code is given, and 0 is then what the hook receives.
          long code = 0;
          if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && !velt_host::toInt(a[2], code))) return false;
          auto note = videoNoteNamed(a[0]);
          if (!note) {
            out() << "  no such note\n";
            return false;
          }
          // The path is a single word, since a third one is read as the code.
          return VeltHostProcess::sendable(a[1]) && printPage(backgrounds().videoNote(*note, a[1], code));
        }}},
  };
}

// The parts are looked up each time a command runs, so a part need not be registered before this
// constant is initialised.
const bool kRegistered = VeltHostRegisterCommands(2500, commands());

}  // namespace

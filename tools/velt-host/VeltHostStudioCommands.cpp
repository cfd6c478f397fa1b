// velt-host commands for the effects page's sections (by name) and the
// studio effects: the page's sections, clicks and sliders, the shared
// colour panel, the backends' style lists and their data downloads.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AppKit/NSColorPanel.h"
#include "Egret/Controls.h"
#include "ImageIO/ImageIO.h"
#include "Starling/VLHexColor.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostStudioHooks.h"
#include "ps/Controls.h"
#include "ps/StudioEffectControls.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }

// The hooks are fetched at each use and not kept in a static, so registering the commands during
// static initialisation doesn't touch them; only a running command does.
IVeltHostStudioHooks& studio() { return VeltHostProcess::hooks().area<IVeltHostStudioHooks>(); }

// Prints the refusal; true when there was one.
template <class T>
bool failed(const velt_testing::Result<T>& answer) {
  // A caller can write "if (failed(x)) return false" and go on to use the value. The refusal
  // becomes the last line the command prints, so the script runner, finding no refusal of its own
  // kind to take, repeats it on standard error without the indent.
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

// Optional parts print only when they are set, so a missing header, colour or slider leaves no
// placeholder in the text.
void printPage(const VeltHostStudioPage& page) {
  out() << "  page scene " << page.scene << (page.onScreen ? " on screen" : " hidden") << "\n";
  for (const auto& section : page.sections) {
    out() << "  section \"" << section.name << "\"";
    if (section.header) out() << " header \"" << *section.header << "\"";
    out() << "\n";
    int position = 0;
    for (const auto& tile : section.tiles) {
      // Counted before the empty check, so an empty slot uses up a number though it prints
      // nothing: a tile, a gap and a tile print as 1 and 3. Moving this below the check would
      // renumber the tiles after a gap.
      ++position;
      if (!tile) continue;
      out() << "    " << position << " \"" << tile->name << "\"";
      if (tile->color) out() << " " << *tile->color;
      if (tile->selected) out() << " selected";
      if (tile->disabled) out() << " disabled";
      if (tile->downloading) out() << " downloading";
      if (!tile->tip.empty()) out() << " (" << tile->tip << ")";
      out() << " [" << tile->accessibility << "]\n";
    }
    if (section.slider) out() << "    slider " << section.slider->value << " \"" << section.slider->label << "\"\n";
  }
}

void printColorPanel() {
  // Asked first, because sharedColorPanel() makes the panel when there is none, and printing the
  // state must not change it.
  if (!NSColorPanel::sharedColorPanelExists()) {
    out() << "  no colour panel\n";
    return;
  }
  auto panel = NSColorPanel::sharedColorPanel();
  auto f = panel->frame();
  out() << "  colour panel " << (panel->isVisible() ? "visible" : "hidden") << " at (" << f.origin.x << ", "
        << f.origin.y << "), level " << panel->level() << ", " << (panel->target() ? "owned" : "no owner") << ", "
        << panel->color().description() << "\n";
}

// Kinds of the style lists per backend: meeting 3, 2, 4; service 3, 2, 1.
bool listKind(const std::string& row, std::int32_t& kind) {
  // The comma sets the kind and then yields true. For an unknown row the kind is left unset, so a
  // caller may read it only after a true answer.
  if (row == "eyebrows") return kind = 3, true;
  if (row == "moustache") return kind = 2, true;
  // Lip is the one row whose number depends on the process, so the same command line fills list 4
  // in a meeting and list 1 elsewhere.
  if (row == "lip") return kind = isMeeting() ? 4 : 1, true;
  return false;
}

// The page's sections with colours and sliders.
bool printStudioPage(const std::vector<std::string>& a) {
  // Stays empty when no scene is given, and is passed on that way. One word must be a number; a
  // word that isn't, or a second word, fails before the page is asked for.
  std::optional<long> scene;
  long number;
  if (a.size() == 1 && velt_host::toInt(a[0], number))
    scene = number;
  else if (!a.empty())
    return false;
  auto page = studio().page(true, scene);
  if (failed(page)) return false;
  printPage(page.value());
  return true;
}

// Expects the first word of a section name alone, which the registration below cuts off at the
// first space. The match is case-sensitive, and these capitalised names are separate from the
// lower-case rows that listKind takes.
bool isStudioRow(const std::string& firstWord) {
  return firstWord == "Eyebrows" || firstWord == "Eyebrow" || firstWord == "Moustache" || firstWord == "Lip";
}

// A click on a row's tile by name or position.
bool clickStudio(const std::string& section, const std::string& tile) {
  // Both words are checked before the click, and the first failure ends the chain, so a section or
  // tile that isn't sendable never reaches the hooks.
  if (!VeltHostProcess::sendable(section) || !VeltHostProcess::sendable(tile) || failed(studio().click(section, tile)))
    return false;
  // Printed after the click, so the output shows the panel as the click left it.
  printColorPanel();
  return true;
}

VeltHostCommandList commands() {
  return {
      {"effects-slider",
       {"effects-slider <section> <0-100>", "moves a section's opacity slider (a value past its ends is refused)",
        [](auto& a) {
          long value;
          // The last word is the value and all words before it name the section, so a section name
          // may hold spaces. Two words at least are needed, or the name would be empty.
          if (a.size() < 2 || !velt_host::toInt(a.back(), value)) return false;
          auto section = velt_host::joinedName(std::vector<std::string>(a.begin(), a.end() - 1));
          // The range isn't checked here: the value goes on as typed, and failed prints the
          // refusal if one comes back.
          return VeltHostProcess::sendable(section) && !failed(studio().slide(section, static_cast<double>(value)));
        }}},
      {"color-panel",
       {"color-panel <pick #RRGGBB|pick pattern|close>",
        "the user picks a colour in the shared colour panel (a pattern has no sRGB form) or closes it",
        [](auto& a) {
          if (a.size() == 1 && a[0] == "close") {
            // With no panel there is nothing to close, and asking for the shared one would create
            // it. The command still succeeds and prints that there is none.
            if (NSColorPanel::sharedColorPanelExists()) NSColorPanel::sharedColorPanel()->performClose();
          } else if (a.size() == 2 && a[0] == "pick" && a[1] == "pattern") {
            NSColorPanel::sharedColorPanel()->pickColorForTesting(NSColor::withPatternImage("pattern"));
          } else if (a.size() == 2 && a[0] == "pick" && a[1].size() == 7 && a[1][0] == '#') {
            std::size_t used = 0;
            auto hex = std::stoul(a[1].substr(1), &used, 16);
            if (used != 6) return false;
            NSColorPanel::sharedColorPanel()->pickColorForTesting(NSColorFromHex(static_cast<std::uint32_t>(hex)));
          } else {
            return false;
          }
          printColorPanel();
          return true;
        }}},
      {"studio-styles",
       {"studio-styles <eyebrows|moustache|lip> <count> [missing]",
        "the backend lists that many styles, with thumbnails in a temporary folder; their data is present unless "
        "missing",
        [](auto& a) {
          std::int32_t kind;
          long count;
          // The checks run left to right and stop at the first failure, so kind and count are both
          // set once this line is passed. A count of 0 is accepted and hands over an empty list.
          if (a.size() < 2 || a.size() > 3 || !listKind(a[0], kind) || !velt_host::toInt(a[1], count) || count < 0 ||
              (a.size() == 3 && a[2] != "missing"))
            return false;
          // A third word can only be "missing" by now, so the number of words decides.
          bool ready = a.size() == 2;
          auto dir = VeltHostProcess::scratchFolder("studio");
          std::vector<velt_data::FaceMakeupItem_s> items;
          std::vector<BskFaceMakeupItem> meetingItems;
          for (std::int32_t i = 0; i < count; ++i) {
            velt_data::FaceMakeupItem_s item;
            item.type = kind;
            item.index = i;
            // Names count from 1 while indexes and file names count from 0: the first lip style is
            // "lip 1", with index 0 and thumbnail lip0.png.
            item.name = a[0] + " " + std::to_string(i + 1);
            auto thumb = (dir / (a[0] + std::to_string(i) + ".png")).string();
            // A plain 56 by 56 picture, four bytes a pixel, with each byte 120.
            ImageIOWritePNG(ImageIOBitmap{56, 56, std::vector<std::uint8_t>(56 * 56 * 4, 120)}, thumb);
            item.thumbPath = thumb;
            items.push_back(item);
            // Copies the fields set above, so it has to follow the thumbnail path.
            meetingItems.push_back({item.type, item.index, item.thumbPath, item.name, {}});
            // Readiness is set for each style before the list itself is handed over below, and
            // only on the backend this process uses.
            if (isMeeting())
              egret_controls::setFaceMakeupDataReady(kind, i, ready);
            else
              ps_controls::setStudioEffectDataReady(kind, i, ready);
          }
          if (isMeeting())
            egret_controls::setFaceMakeupItems(kind, meetingItems);
          else
            ps_controls::setStudioEffectItems(kind, items);
          return true;
        }}},
      {"studio-effects",
       {"studio-effects <on|off>",
        "whether the machine can do face makeup and studio effects are allowed (off at first)",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          int on = a[0] == "on" ? 1 : 0;
          // Both backends get the same answers whichever process this is, unlike the style lists,
          // which go to one.
          egret_controls::setAnswer("CanSupportFaceMakeup", on);
          egret_controls::setAnswer("IsStudioEffectsEnabled", on);
          ps_controls::setAnswer("IsSupportFaceMakeup", on);
          ps_controls::setAnswer("IsStudioEffectEnabled", on);
          return true;
        }}},
      {"avatar-applied",
       {"avatar-applied <yes|no>", "whether the backend has an avatar applied (the service's camera says yes at first)",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return false;
          int on = a[0] == "yes" ? 1 : 0;
          egret_controls::setAnswer("Is3DAvatarApplied", on);
          ps_controls::setAnswer("Is3DAvatarEffectOpened", on);
          return true;
        }}},
      {"studio-downloaded",
       {"studio-downloaded <cate> <type> <index> <result>",
        "a style's data download ends: the meeting posts its note, the service calls its sink",
        [](auto& a) {
          long cate, type, index, result;
          if (a.size() != 4 || !velt_host::toInt(a[0], cate) || !velt_host::toInt(a[1], type) ||
              !velt_host::toInt(a[2], index) || !velt_host::toInt(a[3], result))
            return false;
          if (isMeeting()) {
            egret_controls::finishFaceMakeupDownload(static_cast<std::int32_t>(cate), static_cast<std::int32_t>(type),
                                                     static_cast<std::int32_t>(index),
                                                     static_cast<std::int32_t>(result));
          } else {
            // The service numbers its categories 1 lip, 2 moustache, 3 eyebrows.
            std::int32_t category = cate == 4 ? 1 : static_cast<std::int32_t>(cate);
            // The command takes the meeting's numbers in either process: 4 for lip becomes 1 here,
            // while 2 and 3 pass through unchanged.
            ps_controls::finishStudioEffectDownload(category, static_cast<std::int32_t>(type),
                                                    static_cast<std::int32_t>(index),
                                                    static_cast<std::int32_t>(result));
          }
          return true;
        }}},
  };
}

// The initialiser does the registering as the program loads. A name used here must not be
// registered by another command file, as the script runner's constructor aborts on a duplicate.
const bool kRegistered = VeltHostRegisterCommands(2400, commands());

// After the Filters section. The rows have no switch: the Backgrounds part flips theirs.
const bool kSectionPart = VeltHostParts<VeltHostEffectsSectionPart>::add(
    400, {[](const std::string& section) { return isStudioRow(section.substr(0, section.find(' '))); },
          [](const std::vector<std::string>& args, long) { return printStudioPage(args); },
          clickStudio,
          {}});

}  // namespace

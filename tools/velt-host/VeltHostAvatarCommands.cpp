// velt-host commands for the Avatars section of the effects page: what the
// backend offers, the backend's download events, the avatar editor, and the
// section's tiles for the page-wide commands.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/PTAppControls.h"
#include "Egret/Controls.h"
#include "Plover/CustomAvatarElementCatalogue.h"
#include "VeltHostAvatars.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAvatarEditorHooks.h"
#include "hooks/IVeltHostAvatarTilesHooks.h"
#include "hooks/IVeltHostAvatarsHooks.h"
#include "ps/Controls.h"
#include "ps/IPSVideoConfigSink.h"
#include "testing/Keys.h"

namespace {

using velt_testing::AvatarGridState;
using velt_testing::Result;

std::ostream& out() { return VeltHostProcess::out(); }
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }

IVeltHostAvatarsHooks& section() { return VeltHostProcess::hooks().area<IVeltHostAvatarsHooks>(); }
IVeltHostAvatarEditorHooks& editor() { return VeltHostProcess::hooks().area<IVeltHostAvatarEditorHooks>(); }

// As the hooks' JSON printed them: numbers keep their type, texts their quotes.
template <class T>
nlohmann::json json(const T& value) {
  return nlohmann::json(value);
}

// Prints the refusal; true when it was one.
template <class T>
bool refused(const Result<T>& answer) {
  if (answer) return false;
  out() << "  " << answer.refusal() << "\n";
  return true;
}

// Runs what the act started, as an answer of the hooks was followed.
template <class T>
T settled(T answer) {
  VeltHostSettleEffects();
  return answer;
}

// The editor's item grid, a line for the grid and one per cell.
void printGrid(const std::optional<AvatarGridState>& grid) {
  if (!grid) return;
  out() << "  item grid: cells of " << json(grid->cellSide) << " points, at most " << json(grid->columns)
        << " a row, label " << json(grid->label) << "\n";
  for (const auto& c : grid->cells) {
    out() << "    " << c.name << ": " << c.kind << (c.selected ? ", selected" : "") << ", ring " << c.ring
          << (c.spinner ? ", spinner" : "") << (c.veil ? ", veil" : "") << ", " << c.look << "; VoiceOver "
          << json(c.voiceOver) << "\n";
  }
}

bool print(const Result<VeltHostAvatars>& answer) {
  if (refused(answer)) return false;
  const auto& a = answer.value();
  if (a.signInTile) out() << "  Avatars: the sign-in tile\n";
  out() << "  Avatars " << (a.enabled ? "shown" : "hidden");
  if (a.keepForAllMeetings) out() << ", keep for all future meetings " << (*a.keepForAllMeetings ? "on" : "off");
  out() << "\n";
  for (const auto& t : a.tiles) {
    out() << "    " << t.kind << " \"" << t.name << "\"";
    const std::pair<bool, const char*> flags[] = {{t.selected, "selected"}, {t.effective, "applied"},
                                                  {t.lastUsed, "lastUsed"}, {t.downloading, "downloading"},
                                                  {t.disabled, "disabled"}, {t.editable, "editable"}};
    for (const auto& [on, flag] : flags)
      if (on) out() << " " << flag;
    if (!t.dataReady) out() << " data-missing";
    if (t.disabled && !t.tip.empty()) out() << " tip \"" << t.tip << "\"";
    out() << "\n";
  }
  if (a.editor) {
    out() << "  avatar editor open on " << a.editor->type << "/" << a.editor->index
          << (a.editor->realistic ? ", realistic flow" : "") << (a.mask ? ", mask over the page" : "") << "\n";
    printGrid(a.editor->grid);
  }
  return true;
}

// Acts on the editor's grid, then prints the grid as it is afterwards.
bool gridThenPrint(const Result<>& acted) {
  VeltHostSettleEffects();
  if (refused(acted)) return false;
  auto answer = settled(section().avatars());
  if (refused(answer)) return false;
  if (answer.value().editor) printGrid(answer.value().editor->grid);
  return true;
}

// The editor page's window: where it is, its strip, buttons and preview,
// what the editor told its manager, and its grid.
bool printAvatarWindow(const IVeltHostAvatarEditorHooks::Window& answer) {
  VeltHostSettleEffects();
  if (refused(answer)) return false;
  for (const auto& r : answer.value().reports) out() << "  the editor told: " << r << "\n";
  const auto& shown = answer.value().window;
  if (!shown) {
    out() << "  no avatar window\n";
    return true;
  }
  const auto& w = *shown;
  out() << "  avatar window: scene " << w.scene << ", level " << w.level << ", attached to " << w.host
        << (w.movable ? ", movable" : "") << (w.key ? ", key" : "") << "\n  tabs:";
  if (w.tabs.empty()) out() << " none";
  for (const auto& t : w.tabs) out() << " " << t.title << (t.selected ? "*" : "") << " " << json(t.width);
  out() << "\n  line: ";
  if (!w.line)
    out() << "none yet";
  else
    out() << json(w.line->x) << " " << json(w.line->y) << " " << json(w.line->width) << " x " << json(w.line->height);
  std::string arrows;
  for (auto [side, on, shade] : {std::tuple{"left", w.arrows.left, w.arrows.leftShade},
                                 std::tuple{"right", w.arrows.right, w.arrows.rightShade}})
    if (on) arrows += (arrows.empty() ? "" : ", ") + std::string(side) + (shade ? " with its shade" : "");
  out() << "; arrows: " << (arrows.empty() ? "none" : arrows) << "\n  VoiceOver " << json(w.voiceOver) << "\n  Apply "
        << (w.apply ? "enabled" : "disabled") << ", Cancel " << (w.cancel ? "enabled" : "disabled")
        << "\n  preview: " << w.preview << "\n";
  if (!w.prompt.empty()) out() << "  prompt " << json(w.prompt) << "\n";
  for (const auto& r : w.reports) out() << "  the editor told: " << r << "\n";
  printGrid(w.grid);
  return true;
}

// "Skin, Face*, Hair colour": the titles, the one marked selected.
std::pair<std::vector<std::string>, int> tabList(const std::string& text) {
  std::vector<std::string> titles;
  int selected = -1;
  std::size_t from = 0;
  while (from <= text.size()) {
    auto comma = text.find(',', from);
    auto title = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    while (!title.empty() && title.front() == ' ') title.erase(title.begin());
    if (!title.empty() && title.back() == '*') {
      title.pop_back();
      selected = static_cast<int>(titles.size());
    }
    if (!title.empty()) titles.push_back(title);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return {titles, selected};
}

// Acts on the section, then prints it afresh; an act's refusal is printed instead.
bool pageThenAvatars(const Result<>& acted) {
  VeltHostSettleEffects();
  if (refused(acted)) return false;
  return print(settled(section().avatars()));
}

bool kindNamed(const std::string& word, velt_testing::AvatarItemKind& kind) {
  if (word == "elements")
    kind = velt_testing::AvatarItemKind::Elements;
  else if (word == "colors")
    kind = velt_testing::AvatarItemKind::Colors;
  else if (word == "effects")
    kind = velt_testing::AvatarItemKind::Effects;
  else
    return false;
  return true;
}

bool yesNo(const std::string& word, bool& on) {
  if (word != "yes" && word != "no") return false;
  on = word == "yes";
  return true;
}

// "type:index" or "type:index:status".
bool parseIds(const std::vector<std::string>& a, std::size_t from, std::vector<std::array<long, 3>>& ids) {
  for (auto i = from; i < a.size(); ++i) {
    std::array<long, 3> id{0, 0, 10};
    auto first = a[i].find(':');
    if (first == std::string::npos) return false;
    auto second = a[i].find(':', first + 1);
    if (!velt_host::toInt(a[i].substr(0, first), id[0]) ||
        !velt_host::toInt(a[i].substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1),
                          id[1]) ||
        (second != std::string::npos && !velt_host::toInt(a[i].substr(second + 1), id[2])))
      return false;
    ids.push_back(id);
  }
  return true;
}

void offer(const std::string& kind, const std::vector<std::array<long, 3>>& ids) {
  auto i32 = [](long v) { return static_cast<std::int32_t>(v); };
  if (kind == "cartoon") {
    std::vector<BskCustom3DAvatarItem> meeting;
    std::vector<ps::PSCustom3dAvatarItem> main;
    for (const auto& id : ids) {
      meeting.push_back({i32(id[0]), i32(id[1]), ""});
      main.push_back({{i32(id[0]), i32(id[1])}, 0, ""});
    }
    egret_controls::setCustomAvatars(meeting);
    ps_controls::setAvatars(main, {});
    return;
  }
  std::vector<BskPhotorealisticAvatarItem> meeting;
  std::vector<ps::PSPhotorealisticAvatarItem> main;
  for (const auto& id : ids) {
    meeting.push_back({i32(id[0]), i32(id[1]), i32(id[2]), ""});
    main.push_back({{i32(id[0]), i32(id[1])}, i32(id[2]), ""});
  }
  egret_controls::setPhotorealisticAvatars(meeting);
  ps_controls::setPhotorealisticAvatars(main);
}

bool clickAvatar(const std::string& name) {
  return VeltHostProcess::sendable(name) && pageThenAvatars(section().click(name));
}
bool switchAvatars() { return pageThenAvatars(section().flipSwitch()); }

// The avatar banner, or that the Avatars section offers none.
bool printBanner() {
  auto answer = section().banner();
  if (!answer) return true;  // no page: the avatars' own line said so
  const auto& b = answer.value();
  if (!b) {
    out() << "  avatar banner: not offered\n";
    return true;
  }
  out() << "  avatar banner \"" << b->title << "\", " << json(b->width) << " wide, arrow at " << json(b->arrow) << "\n";
  return true;
}

}  // namespace

bool velt_host::printAvatars() { return print(settled(section().avatars())) && velt_host::printAvatarNotices(); }

namespace {

VeltHostCommandList commands() {
  return {
      {"avatars-allowed",
       {"avatars-allowed <yes|no>",
        "the user is signed in, the policy allows cartoon avatars and the machine renders them, or not",
        [](auto& a) {
          bool on = false;
          if (a.size() != 1 || !yesNo(a[0], on)) return false;
          for (const char* q : {"CanSupport3DAvatarEffect", "Is3DAvatarEnabled", "IsCustom3DAvatarEnabled"})
            egret_controls::setAnswer(q, on);
          for (const char* q : {"IsSupport3DAvatarEffect", "Is3DAvatarEnabled", "IsCustom3DAvatarEnabled"})
            ps_controls::setAnswer(q, on);
          egret_controls::setPTLogin(on);
          app_controls::ptAppFacts().loggedIn = on;
          egret_controls::setConfContextPresent(true);
          return true;
        }}},
      {"avatars-offer",
       {"avatars-offer <cartoon|realistic> <type:index[:status]>...",
        "the user's own avatars the backend lists (a realistic one is ready at status 10), their data not yet "
        "downloaded",
        [](auto& a) {
          std::vector<std::array<long, 3>> ids;
          if (a.empty() || (a[0] != "cartoon" && a[0] != "realistic") || !parseIds(a, 1, ids)) return false;
          offer(a[0], ids);
          return true;
        }}},
      {"avatars-data-ready",
       {"avatars-data-ready <type:index>...", "the backend holds these cartoon avatars' data, so Edit opens the editor",
        [](auto& a) {
          std::vector<std::array<long, 3>> ids;
          if (a.empty() || !parseIds(a, 0, ids)) return false;
          for (const auto& id : ids) {
            auto type = static_cast<std::int32_t>(id[0]), index = static_cast<std::int32_t>(id[1]);
            egret_controls::setCustomAvatarDataReady({type, index});
            ps_controls::setAvatarDataReady({type, index});
          }
          return true;
        }}},
      {"avatar-edit",
       {"avatar-edit <name>", "the Edit button of an avatar tile",
        [](auto& a) {
          if (a.empty()) return false;
          auto name = velt_host::joinedName(a);
          return VeltHostProcess::sendable(name) && pageThenAvatars(section().edit(name));
        }}},
      {"editor",
       {"editor open | close | grid <elements|colors|effects> <category> [none] | pick <name> | hover [<name>] | "
        "window <1|2|3> | window close | show | tabs <title>[*], ... | items <elements|colors|effects> <category> "
        "[none] | tab <title> | click <name> | key <left|right|tab|shift-tab|escape> | arrow <left|right> | apply | "
        "cancel | prompt <exit|keep|escape> | changes <yes|no|unanswered>",
        "opens the avatar editor over the host's own page (effects-embed); closes it as the user would; shows a "
        "category of the store in the editor's item grid (with "
        "the none item first); clicks an item's picture; moves the pointer onto an item (or off every one). The editor "
        "page: "
        "opens its window with the cartoon editor over the scene's page window (3: on its own), a recording manager "
        "behind it; closes it; prints it; hands it tabs (* marks the selected one) or a category's items; clicks a "
        "tab, an item (an effects page must be shown), an arrow, Apply or Cancel; presses a key; answers the "
        "unsaved-changes prompt; sets whether leaving would lose changes",
        [](auto& a) {
          if (a.size() == 1 && a[0] == "close") return pageThenAvatars(section().closeEditor());
          if (a.size() == 1 && a[0] == "open") {
            auto opened = VeltHostProcess::hooks().area<IVeltHostAvatarTilesHooks>().openEditor();
            VeltHostSettleEffects();
            if (!opened) {
              out() << "  " << opened.refusal() << "\n";
              return false;
            }
            out() << "  avatar editor " << (opened.value().open ? "open" : "not open") << ", mask "
                  << (opened.value().mask ? "over the page" : "none") << "\n";
            return true;
          }
          long category = 0;
          auto kind = velt_testing::AvatarItemKind::Elements;
          bool list = a.size() >= 3 && kindNamed(a[1], kind) && velt_host::toInt(a[2], category) &&
                      (a.size() == 3 || (a.size() == 4 && a[3] == "none"));
          if (list && a[0] == "grid")
            return gridThenPrint(editor().showGrid(kind, static_cast<int>(category), a.size() == 4));
          if (a.size() >= 2 && a[0] == "pick") {
            auto name = velt_host::joinedName(a, 1);
            return VeltHostProcess::sendable(name) && gridThenPrint(editor().pick(name));
          }
          if (!a.empty() && a[0] == "hover") {
            auto name = a.size() > 1 ? velt_host::joinedName(a, 1) : std::string();
            return VeltHostProcess::sendable(name) && gridThenPrint(editor().hover(name));
          }
          // The editor page's own window.
          long scene = 0;
          if (a.size() == 2 && a[0] == "window" && velt_host::toInt(a[1], scene) && scene >= 1 && scene <= 3)
            return printAvatarWindow(editor().openAlone(scene));
          if (a.size() == 2 && a[0] == "window" && a[1] == "close") return printAvatarWindow(editor().close());
          if (a.size() == 1 && a[0] == "show") return printAvatarWindow(editor().window());
          if (a.size() >= 2 && a[0] == "tabs") {
            auto text = velt_host::joinedName(a, 1);
            if (!VeltHostProcess::sendable(text)) return false;
            auto [titles, selected] = tabList(text);
            return printAvatarWindow(editor().setTabs(titles, selected));
          }
          if (list && a[0] == "items")
            return printAvatarWindow(editor().setItems(kind, static_cast<int>(category), a.size() == 4));
          if (a.size() >= 2 && a[0] == "tab") {
            auto title = velt_host::joinedName(a, 1);
            return VeltHostProcess::sendable(title) && printAvatarWindow(editor().clickTab(title));
          }
          if (a.size() == 2 && a[0] == "key" &&
              (a[1] == "left" || a[1] == "right" || a[1] == "tab" || a[1] == "shift-tab" || a[1] == "escape")) {
            auto key = velt_testing::keyNamed(a[1]);
            return printAvatarWindow(editor().key(key->code, key->modifierFlags));
          }
          if (a.size() == 2 && a[0] == "arrow" && (a[1] == "left" || a[1] == "right"))
            return printAvatarWindow(
                editor().arrow(a[1] == "left" ? VeltHostAvatarSide::Left : VeltHostAvatarSide::Right));
          if (a.size() == 1 && a[0] == "apply") return printAvatarWindow(editor().apply());
          if (a.size() == 1 && a[0] == "cancel") return printAvatarWindow(editor().cancel());
          if (a.size() == 2 && a[0] == "prompt" && (a[1] == "exit" || a[1] == "keep" || a[1] == "escape"))
            return printAvatarWindow(editor().answerPrompt(a[1] == "exit"   ? VeltHostAvatarPrompt::Exit
                                                           : a[1] == "keep" ? VeltHostAvatarPrompt::Keep
                                                                            : VeltHostAvatarPrompt::Escape));
          if (a.size() == 2 && a[0] == "changes" && (a[1] == "yes" || a[1] == "no" || a[1] == "unanswered"))
            return printAvatarWindow(editor().setChanges(a[1] == "yes"  ? VeltHostAvatarChanges::Yes
                                                         : a[1] == "no" ? VeltHostAvatarChanges::No
                                                                        : VeltHostAvatarChanges::Unanswered));
          if (a.size() >= 2 && a[0] == "click") {
            // An item's picture in the page's grid, then the window as it is.
            auto name = velt_host::joinedName(a, 1);
            if (!VeltHostProcess::sendable(name)) return false;
            auto acted = settled(editor().pick(name));
            if (refused(acted)) return false;
            return printAvatarWindow(editor().window());
          }
          return false;
        }}},
      {"avatar-elements",
       {"avatar-elements [<folder>]",
        "the cartoon store lists its catalogue of parts, thumbnails written into the folder (the home's at first)",
        [](auto& a) {
          if (a.size() > 1) return false;
          std::string error;
          auto catalogue = CustomAvatarElementCatalogue::install(
              a.empty() ? CustomAvatarElementCatalogue::defaultFolder() : a[0], &error);
          if (!catalogue) {
            out() << "  the catalogue was not installed: " << error << "\n";
            return false;
          }
          egret_controls::setAvatarElementCatalogue(*catalogue);
          ps_controls::setAvatarElementCatalogue(*catalogue);
          // A new avatar starts from each element category's and colour's first.
          velt_data::Custom3DAvatarComponent start;
          for (const auto& [category, list] : catalogue->elements)
            if (!list.empty()) start.elements[category] = list.front().elementId;
          for (const auto& [category, list] : catalogue->colors)
            if (!list.empty()) start.colors[category] = list.front().color;
          egret_controls::setDefaultAvatarComponent(start);
          ps_controls::setDefaultAvatarComponent(start);
          return true;
        }}},
      {"avatar-element",
       {"avatar-element missing <type> <index> | downloaded <type> <index> <result>",
        "an element's data is not on the machine; its download ends (1 done)",
        [](auto& a) {
          long type = 0, index = 0, result = 1;
          if (a.size() < 3 || !velt_host::toInt(a[1], type) || !velt_host::toInt(a[2], index)) return false;
          velt_data::Custom3DAvatarElementId id{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)};
          if (a[0] == "missing" && a.size() == 3) {
            egret_controls::setAvatarElementMissing(id);
            ps_controls::setAvatarElementMissing(id);
            return true;
          }
          if (a[0] != "downloaded" || a.size() != 4 || !velt_host::toInt(a[3], result)) return false;
          if (isMeeting())
            egret_controls::finishAvatarElementDownload(id, static_cast<std::int32_t>(result));
          else
            ps_controls::finishAvatarElementDownload(id, static_cast<std::int32_t>(result));
          VeltHostSettleEffects();
          return velt_host::printAvatars();
        }}},
      {"avatar-downloaded",
       {"avatar-downloaded <type> <index> <result>", "the backend finished downloading a cartoon avatar (1 done)",
        [](auto& a) {
          long type = 0, index = 0, result = 0;
          if (a.size() != 3 || !velt_host::toInt(a[0], type) || !velt_host::toInt(a[1], index) ||
              !velt_host::toInt(a[2], result))
            return false;
          auto t = static_cast<std::int32_t>(type), i = static_cast<std::int32_t>(index);
          auto r = static_cast<std::int32_t>(result);
          if (isMeeting())
            egret_controls::finishCustomAvatarDownload(t, i, r);
          else
            ps_controls::finishAvatarDownload({t, i}, 1, r);
          VeltHostSettleEffects();
          return velt_host::printAvatars();
        }}},
      {"default-parts-downloaded",
       {"default-parts-downloaded <result>", "the backend finished downloading a new avatar's default parts (1 done)",
        [](auto& a) {
          long result = 0;
          if (a.size() != 1 || !velt_host::toInt(a[0], result)) return false;
          if (isMeeting())
            egret_controls::finishDefaultComponentDownload(static_cast<std::int32_t>(result));
          else
            ps_controls::finishDefaultComponentDownload(static_cast<std::int32_t>(result));
          VeltHostSettleEffects();
          return velt_host::printAvatars();
        }}},
      {"video-model-downloaded",
       {"video-model-downloaded <yes|no>", "the photorealistic avatars' video model arrived, or its download failed",
        [](auto& a) {
          bool ok = false;
          if (a.size() != 1 || !yesNo(a[0], ok)) return false;
          if (isMeeting()) {
            egret_controls::finishVideoModelDownload(ok);
          } else {
            if (ok) ps_controls::setAnswer("IsVideoModelDownloaded", 1);
            ps_controls::fireSinks<ps::IPSVideoConfigSink>(
                [ok](ps::IPSVideoConfigSink& sink) { sink.OnVideoModelDownloaded(1, "3dgs_avatar", ok ? 1 : 0); });
          }
          VeltHostSettleEffects();
          return velt_host::printAvatars();
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3000, commands());

// First after the Backgrounds part, with the banner.
const bool kSectionPart = VeltHostParts<VeltHostEffectsSectionPart>::add(
    100, {[](const std::string& section) { return section == "Avatars"; },
          [](const std::vector<std::string>&, long) { return velt_host::printAvatars() && printBanner(); },
          [](const std::string&, const std::string& tile) { return clickAvatar(tile); }, switchAvatars});

}  // namespace

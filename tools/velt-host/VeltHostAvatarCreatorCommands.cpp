// velt-host commands for the avatar creator window that the Avatars section
// opens (avatar-edit, effects-click Avatars Create, editor open): print it,
// choose a tab, click an item's picture, click a button, and tell it an
// element arrived. Keys go to it through "key", as to any key window.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Egret/Controls.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Plover/BskPaths.h"
#include "VeltHostCommand.h"
#include "VeltHostEffectsSection.h"
#include "VeltHostPhotoGenerated.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostAvatarEditorHooks.h"
#include "ps/Controls.h"

namespace {

// Drives the avatar creator window from typed commands and prints its state as text. Most handlers
// check their words, act through the avatar editor hooks, let the effects settle and finish in
// printCreator, so a successful action is followed by a fresh picture of the window, the store and
// the folder. The download command instead goes straight to the controls of the process it runs
// in, and the folder command changes file writing and prints nothing. Handlers return false for
// unusable words and for a hook's refusal.
std::ostream &out() { return VeltHostProcess::out(); }
bool isMeeting() { return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting; }

IVeltHostAvatarEditorHooks &hooks() { return VeltHostProcess::hooks().area<IVeltHostAvatarEditorHooks>(); }

// Puts a comma after each entry but the last: tabs "A" and "B" print as "tabs: A, B", and an empty
// list prints "none".
void printList(const char *label, const std::vector<std::string> &list) {
  out() << "  " << label << ":";
  if (list.empty()) out() << " none";
  for (std::size_t i = 0; i < list.size(); ++i) out() << " " << list[i] << (i + 1 == list.size() ? "" : ",");
  out() << "\n";
}

// The avatar window, the store's avatars and the avatar folder, as the
// hooks answer them after what was started settled.
bool printCreator() {
  auto answer = hooks().creator();
  VeltHostSettleEffects();
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto &whole = answer.value();
  if (!whole.creator) out() << "  no avatar window\n";
  // The window is optional. Without it the store and folder lines below still print and the
  // command still succeeds; only a refusal makes it fail.
  if (const auto &c = whole.creator) {
    out() << "  avatar window: " << (c->shown ? "shown" : "closed") << ", scene " << c->scene
          << (c->attached ? ", over the page window" : ", on its own") << (c->key ? ", key" : "") << "; " << c->content
          << " for avatar " << c->avatar << "\n";
    // Skipped when there are no tabs, so "tabs: none" is never printed, whereas the folder list
    // further down does say "none".
    if (!c->tabs.empty()) printList("tabs", c->tabs);
    if (c->photoGenerated) VeltHostPrintPhotoGenerated(*c->photoGenerated);
    if (c->editor) {
      out() << "  preview: " << c->editor->preview << "\n  Apply " << (c->editor->apply ? "enabled" : "disabled")
            << "\n";
      // Going through JSON quotes and escapes the prompt, so a line break inside it cannot split
      // the output line.
      if (!c->editor->prompt.empty()) out() << "  prompt " << nlohmann::json(c->editor->prompt) << "\n";
    }
    if (c->grid)
      for (const auto &cell : c->grid->cells)
        out() << "    " << cell.name << ": " << cell.kind << (cell.selected ? ", selected" : "")
              << (cell.spinner ? ", spinner" : "") << "\n";
  }
  out() << "  store:";
  if (whole.avatars.empty()) out() << " no avatars";
  for (const auto &a : whole.avatars)
    out() << " " << a.id << " (" << a.parts << " parts, thumbnail " << (a.thumbnail.empty() ? "none" : a.thumbnail)
          << ")";
  out() << "\n";
  printList("avatar folder", whole.folder);
  return true;
}

// Acts, then prints the window afresh; a refusal is printed instead.
bool creatorThenPrint(const std::string &words,
                      velt_testing::Result<> (IVeltHostAvatarEditorHooks::*act)(const std::string &)) {
  // Checked before the hook is reached, so unsendable words leave the window untouched.
  if (!VeltHostProcess::sendable(words)) return false;
  auto acted = (hooks().*act)(words);
  // Settling comes before the refusal check, so work started by a refused action is run as well
  // and does not spill into the next command.
  VeltHostSettleEffects();
  if (!acted) {
    out() << "  " << acted.refusal() << "\n";
    return false;
  }
  return printCreator();
}

}  // namespace

namespace {

VeltHostCommandList commands() {
  return {
      {"avatar-window",
       {"avatar-window",
        "the avatar creator window: where it is, its page, tabs, grid and "
        "preview, the store's avatars and the "
        "avatar folder's files",
        [](auto &a) { return a.empty() && printCreator(); }}},
      {"avatar-tab",
       {"avatar-tab <title>", "chooses a tab of the avatar editor's strip",
        [](auto &a) {
          // The member pointer picks the action; tab, pick and click differ only in it and share
          // the checks and printing of creatorThenPrint. All words go into one name, so a title
          // may hold several.
          return !a.empty() && creatorThenPrint(velt_host::joinedName(a), &IVeltHostAvatarEditorHooks::creatorTab);
        }}},
      {"avatar-pick",
       {"avatar-pick <item>", "clicks the picture of an item in the avatar editor's grid",
        [](auto &a) {
          return !a.empty() && creatorThenPrint(velt_host::joinedName(a), &IVeltHostAvatarEditorHooks::pick);
        }}},
      {"avatar-click",
       {"avatar-click <Apply|Cancel|exit|keep|button title|cartoon|build>",
        "clicks Apply or Cancel, a button of the unsaved-changes prompt, the "
        "realistic flow's cartoon choice, or on the "
        "photo-generated screens build or a button by its title (Take "
        "picture, Select image, Build myself, Retake picture, Use picture, "
        "Select new image, Use image, Close)",
        [](auto &a) {
          return !a.empty() && creatorThenPrint(velt_host::joinedName(a), &IVeltHostAvatarEditorHooks::clickCreator);
        }}},
      {"avatar-element-downloaded",
       {"avatar-element-downloaded <type> <index> <result>",
        "the store finished an element's download (1 done): the meeting tells "
        "its main queue, the settings service "
        "its sinks on its own thread",
        [](auto &a) {
          long type = 0, index = 0, result = 0;
          // The size test comes first because the three reads after it index the words. Nothing is
          // sent unless all three parse as numbers.
          if (a.size() != 3 || !velt_host::toInt(a[0], type) || !velt_host::toInt(a[1], index) ||
              !velt_host::toInt(a[2], result))
            return false;
          velt_data::Custom3DAvatarElementId id{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)};
          // The process kind decides who reports the download: the meeting's controls in a
          // meeting, the settings service's in any other kind.
          if (isMeeting())
            egret_controls::finishAvatarElementDownload(id, static_cast<std::int32_t>(result));
          else
            ps_controls::finishAvatarElementDownload(id, static_cast<std::int32_t>(result));
          VeltHostSettleEffects();
          return printCreator();
        }}},
      {"avatar-folder",
       {"avatar-folder <full|writable>",
        "the avatar folder takes no new file, as on a full disk, or takes "
        "them again",
        [](auto &a) {
          if (a.size() != 1 || (a[0] != "full" && a[0] != "writable")) return false;
          // Runs for both words. For "writable" it is the whole job; for "full" it drops earlier
          // refusals before the new one is set.
          NSFileManager::clearWriteRefusalsForTesting();
          // The tilde is expanded when the command runs, so a home folder changed afterwards does
          // not alter the path already handed over.
          if (a[0] == "full")
            NSFileManager::setWriteRefusedForTesting(
                NSStringByExpandingTildeInPath(Bsk::GetVeltVideoCustom3DAvatarPath()));
          return true;
        }}},
  };
}

// The constant exists for its initialiser, which registers the commands during static
// initialisation. The handlers capture nothing and fetch the hooks when they run, not here.
const bool kRegistered = VeltHostRegisterCommands(3200, commands());

}  // namespace

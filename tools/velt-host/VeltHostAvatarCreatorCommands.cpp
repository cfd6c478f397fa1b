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
#include "ps/Controls.h"

namespace {

std::ostream &out() { return VeltHostProcess::out(); }
bool isMeeting() {
  return VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting;
}

void printList(const char *label, const nlohmann::json &list) {
  out() << "  " << label << ":";
  if (list.empty())
    out() << " none";
  for (const auto &entry : list)
    out() << " " << entry.get<std::string>()
          << (&entry == &list.back() ? "" : ",");
  out() << "\n";
}

bool printCreator(const nlohmann::json &answer) {
  if (!VeltHostPrintEffectsRefusal(answer))
    return false;
  const auto &c = answer["creator"];
  if (!c.is_object())
    out() << "  no avatar window\n";
  if (c.is_object()) {
    out() << "  avatar window: "
          << (c["shown"].get<bool>() ? "shown" : "closed") << ", scene "
          << c["scene"]
          << (c["attached"].get<bool>() ? ", over the page window"
                                        : ", on its own")
          << (c["key"].get<bool>() ? ", key" : "") << "; "
          << c["content"].get<std::string>() << " for avatar "
          << c["avatar"].get<std::string>() << "\n";
    if (!c["tabs"].empty())
      printList("tabs", c["tabs"]);
    if (c.contains("photoGenerated"))
      VeltHostPrintPhotoGenerated(c["photoGenerated"]);
    if (c.contains("preview")) {
      out() << "  preview: " << c["preview"].get<std::string>() << "\n  Apply "
            << (c["apply"].get<bool>() ? "enabled" : "disabled") << "\n";
      if (!c["prompt"].get<std::string>().empty())
        out() << "  prompt " << c["prompt"] << "\n";
    }
    const auto &grid = c["grid"];
    if (grid.is_object())
      for (const auto &cell : grid["cells"])
        out() << "    " << cell["name"].get<std::string>() << ": "
              << cell["kind"].get<std::string>()
              << (cell["selected"].get<bool>() ? ", selected" : "")
              << (cell["spinner"].get<bool>() ? ", spinner" : "") << "\n";
  }
  if (!answer.contains("avatars"))
    return true;
  out() << "  store:";
  if (answer["avatars"].empty())
    out() << " no avatars";
  for (const auto &a : answer["avatars"])
    out() << " " << a["id"].get<std::string>() << " (" << a["parts"]
          << " parts, thumbnail "
          << (a["thumbnail"].get<std::string>().empty()
                  ? "none"
                  : a["thumbnail"].get<std::string>())
          << ")";
  out() << "\n";
  printList("avatar folder", answer["folder"]);
  return true;
}

bool creatorThenPrint(const nlohmann::json &request) {
  auto answer = VeltHostAskEffectsSettled(request);
  if (answer.contains("error"))
    return printCreator(answer);
  return printCreator(VeltHostAskEffectsSettled({{"op", "avatar-creator"}}));
}

} // namespace

namespace {

VeltHostCommandList commands() {
  return {
      {"avatar-window",
       {"avatar-window",
        "the avatar creator window: where it is, its page, tabs, grid and "
        "preview, the store's avatars and the "
        "avatar folder's files",
        [](auto &a) {
          return a.empty() && printCreator(VeltHostAskEffectsSettled(
                                  {{"op", "avatar-creator"}}));
        }}},
      {"avatar-tab",
       {"avatar-tab <title>", "chooses a tab of the avatar editor's strip",
        [](auto &a) {
          return !a.empty() && creatorThenPrint({{"op", "avatar-creator-tab"},
                                                 {"title", velt_host::joinedName(a)}});
        }}},
      {"avatar-pick",
       {"avatar-pick <item>",
        "clicks the picture of an item in the avatar editor's grid",
        [](auto &a) {
          return !a.empty() && creatorThenPrint({{"op", "avatars-editor-pick"},
                                                 {"name", velt_host::joinedName(a)}});
        }}},
      {"avatar-click",
       {"avatar-click <Apply|Cancel|exit|keep|button title|cartoon|build>",
        "clicks Apply or Cancel, a button of the unsaved-changes prompt, the "
        "realistic flow's cartoon choice, or on the "
        "photo-generated screens build or a button by its title (Take "
        "picture, Select image, Build myself, Retake picture, Use picture, "
        "Select new image, Use image, Close)",
        [](auto &a) {
          return !a.empty() && creatorThenPrint({{"op", "avatar-creator-click"},
                                                 {"button", velt_host::joinedName(a)}});
        }}},
      {"avatar-element-downloaded",
       {"avatar-element-downloaded <type> <index> <result>",
        "the store finished an element's download (1 done): the meeting tells "
        "its main queue, the settings service "
        "its sinks on its own thread",
        [](auto &a) {
          long type = 0, index = 0, result = 0;
          if (a.size() != 3 || !velt_host::toInt(a[0], type) || !velt_host::toInt(a[1], index) ||
              !velt_host::toInt(a[2], result))
            return false;
          velt_data::Custom3DAvatarElementId id{
              static_cast<std::int32_t>(type),
              static_cast<std::int32_t>(index)};
          if (isMeeting())
            egret_controls::finishAvatarElementDownload(
                id, static_cast<std::int32_t>(result));
          else
            ps_controls::finishAvatarElementDownload(
                id, static_cast<std::int32_t>(result));
          VeltHostSettleEffects();
          return printCreator(
              VeltHostAskEffectsSettled({{"op", "avatar-creator"}}));
        }}},
      {"avatar-folder",
       {"avatar-folder <full|writable>",
        "the avatar folder takes no new file, as on a full disk, or takes "
        "them again",
        [](auto &a) {
          if (a.size() != 1 || (a[0] != "full" && a[0] != "writable"))
            return false;
          NSFileManager::clearWriteRefusalsForTesting();
          if (a[0] == "full")
            NSFileManager::setWriteRefusedForTesting(
                NSStringByExpandingTildeInPath(
                    Bsk::GetVeltVideoCustom3DAvatarPath()));
          return true;
        }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(3200, commands());

}  // namespace

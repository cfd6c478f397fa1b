// The Avatars section of the effects page on screen (the stand-alone
// window's, else the first live page's), as operations of the effects hook:
// {"op": "avatars"} answers its tiles, the footer's switch and the editor;
// "avatars-click" (name), "avatars-edit" (name), "avatars-switch" and
// "avatars-editor-close" act as the user would and answer it again.
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "VeltSettingAvatarGrid.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"

namespace {

const char* const kKinds[] = {"none", "create", "animal", "cartoon", "realistic", "banner"};

// Works on the page and its avatars section, whichever copy the page is.
template <class F>
nlohmann::json withAvatars(VLVirtualEffectsMgrCore& m, F&& work) {
  return VeltSettingWithShownEffectsSection(m, [](auto& page) { return page.humanAvatarSection(); },
                                            std::forward<F>(work));
}

bool showsSignInTile(VLVirtualEffectsPage& page) {
  for (const auto& section : page.sections())
    if (dynamic_cast<NSObject&>(*section).className().find("UnloginAvatarViewModel") != std::string::npos) return true;
  return false;
}

template <class Section>
nlohmann::json describe(VLVirtualEffectsPage& page, Section& section) {
  nlohmann::json tiles = nlohmann::json::array();
  for (const auto& item : section.dataSource()) {
    auto kind = item->itemType();
    auto described = VeltSettingDescribeAvatarTile(*item, kind >= 0 && kind < 6 ? kKinds[kind] : "?");
    described["editable"] = item->canEdit();
    tiles.push_back(std::move(described));
  }
  nlohmann::json footer = nullptr;
  if (!section.animalAvatarEnable()) footer = {{"on", section.get3DAvatarSettingPersist()}};
  const auto& editor = section.humanAvatarMgrIfAny();
  return {{"enabled", section.enable()},
          {"signInTile", showsSignInTile(page)},
          {"tiles", tiles},
          {"keepForAllMeetings", footer},
          {"editor", editor && editor->isHumanAvatarWindowShowing()
                         ? nlohmann::json{{"realistic", editor->isCreatingRealisticAvatar()},
                                          {"type", editor->avatarID().type},
                                          {"index", editor->avatarID().index},
                                          {"grid", VeltSettingDescribeAvatarGrid(editor->humanWindowIfAny())}}
                         : nlohmann::json(nullptr)},
          {"mask", section.avatarWindowMaskView() != nullptr}};
}

const bool kAvatarOps =
    VeltSettingRegisterEffectsOp("avatars",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withAvatars(m, [](auto& page, auto& s) { return describe(page, s); });
                                 }) &&
    VeltSettingRegisterEffectsOp(
        "avatars-click",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withAvatars(m, [&](auto& page, auto& s) -> nlohmann::json {
            auto i = VeltSettingEffectsTileNamed(s, request.value("name", std::string()));
            if (i < 0) return {{"error", "no such avatar"}};
            bool selected = VeltSettingClickEffectsTile(s, i);
            auto answer = describe(page, s);
            answer["refused"] = !selected;
            return answer;
          });
        }) &&
    VeltSettingRegisterEffectsOp(
        "avatars-edit",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withAvatars(m, [&](auto& page, auto& s) -> nlohmann::json {
            auto i = VeltSettingEffectsTileNamed(s, request.value("name", std::string()));
            if (i < 0) return {{"error", "no such avatar"}};
            using Tile = typename std::decay_t<decltype(s)>::Tile;
            auto tile = std::dynamic_pointer_cast<Tile>(s.itemForRepresentedObjectAtIndexPath(NSIndexPath::indexPathForItem(i, 0)));
            if (!tile || !tile->model()->canEdit()) return {{"error", "that avatar cannot be edited"}};
            tile->onEditMenuActionEdit();
            return describe(page, s);
          });
        }) &&
    VeltSettingRegisterEffectsOp("avatars-switch",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withAvatars(m, [](auto& page, auto& s) -> nlohmann::json {
                                     if (s.animalAvatarEnable()) return {{"error", "no switch in that section"}};
                                     VeltSettingFlipEffectsSwitch(s);
                                     return describe(page, s);
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatars-editor-close", [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
      // The editor over the host's own page closes when the shown page has none.
      auto hosted = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(
          m.pageForScene(VLVirtualEffectsMgrCore::kSceneHostPage));
      if (hosted && hosted->humanAvatarSection()->isHumanAvatarWindowShowing()) {
        if (auto shown = VeltSettingShownEffectsPage(m); shown && shown != hosted) {
          hosted->humanAvatarSection()->humanAvatarMgrIfAny()->closeForTesting();
          return withAvatars(m, [](auto& page, auto& s) { return describe(page, s); });
        }
      }
      return withAvatars(m, [](auto& page, auto& s) -> nlohmann::json {
        const auto& editor = s.humanAvatarMgrIfAny();
        if (!editor || !editor->isHumanAvatarWindowShowing()) return {{"error", "no avatar editor open"}};
        editor->closeForTesting();
        return describe(page, s);
      });
    });

}  // namespace

// The avatar creator window the Avatars section opened (on the shown page,
// else over the host's own page), as operations of the effects hook:
// "avatar-creator" answers {"creator": ...} (window, content, strip, grid,
// preview, prompt; null without a window), the store's "avatars" and the
// avatar "folder"'s files; "avatar-creator-tab" (title) clicks a tab of the strip;
// "avatar-creator-click" (button: Apply, Cancel, a prompt's button, cartoon
// in the realistic flow, build or a button of the photo-generated screen
// shown) acts as the user; each acting one answers as "avatar-creator" does.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Egret/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "Kestrel/VLAlertPanel.h"
#include "Plover/BskPaths.h"
#include "VeltSettingAvatarGrid.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"
#include "VeltSettingPhotoGenerated.h"
#include "VeltSettingRAPageOnScreen.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"

namespace {

// Keys, not display text: click() localizes them, so a request can say "exit" or "keep" whatever
// language the prompt is shown in.
constexpr const char* kExitTitle = "LN_Human_Avatar_Exit_Without_Saving_464490";
constexpr const char* kKeepTitle = "LN_Human_Avatar_Keep_Editing_464490";

// The manager of the shown page's section, else of the host's own page.
template <class F>
nlohmann::json withCreator(VLVirtualEffectsMgrCore& m, F&& work) {
  // The cast gives null when the scene has no page or a page of another class, and the search then
  // goes on to the shown page.
  auto hosted = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(
      m.pageForScene(VLVirtualEffectsMgrCore::kSceneHostPage));
  // The host's own page is tried first and wins only if its manager already has a window. The
  // IfAny getters are used so that looking does not depend on a manager being there.
  if (hosted)
    if (const auto& mgr = hosted->humanAvatarSection()->humanAvatarMgrIfAny(); mgr && mgr->humanWindowIfAny())
      return work(*mgr);
  return VeltSettingWithShownEffectsSection(
      m, [](auto& page) { return page.humanAvatarSection(); },
      [&](auto&, auto& section) -> nlohmann::json {
        const auto& mgr = section.humanAvatarMgrIfAny();
        // No window is a normal answer, not an error: acted() passes it on as it is, and
        // "avatar-creator" still adds the store and the folder to it.
        if (!mgr || !mgr->humanWindowIfAny()) return {{"creator", nullptr}};
        return work(*mgr);
      });
}

// Tells the two copies of the manager apart at compile time by their base class, so that code
// fitting just one copy can be left out of the other.
template <class Mgr>
constexpr bool kMain = std::is_base_of_v<VLHumanAvatarMgrBase<VLSTHumanAvatarEditorCopy>, Mgr>;

template <class Mgr>
const char* contentName(const Mgr& mgr) {
  // The same number means different pages in the two copies: 2 is the realistic flow in the main
  // copy but the cartoon editor in the other, where 1 is taken by the photo-generated screens.
  // Compare it only with the copy in mind.
  auto type = mgr.contentType();
  if (type == 0) return "none";
  if (kMain<Mgr>) return type == 1 ? "cartoon editor" : type == 2 ? "realistic flow" : "no page";
  return type == 1 ? "photo-generated screens" : type == 2 ? "cartoon editor" : type == 3 ? "realistic flow" : "no page";
}

nlohmann::json folderFiles() {
  nlohmann::json files = nlohmann::json::array();
  // The tilde has to be expanded first, as std::filesystem would take it for a plain folder name.
  std::filesystem::path folder = NSStringByExpandingTildeInPath(Bsk::GetVeltVideoCustom3DAvatarPath());
  std::error_code failed;
  std::vector<std::string> names;
  // With the error code given, a folder that can't be opened yields no entries instead of
  // throwing, so the answer is then an empty array.
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
    names.push_back(entry.path().filename().string() + " (" + std::to_string(entry.file_size(failed)) + " bytes)");
  // Directory order is unspecified; sorting keeps answers comparable between calls.
  std::sort(names.begin(), names.end());
  for (auto& n : names) files.push_back(std::move(n));
  return files;
}

template <bool kMainCopy>
nlohmann::json storeAvatars() {
  nlohmann::json out = nlohmann::json::array();
  // Joins type and index into one id, so type 2 with index 5 becomes "2/5", the form describe()
  // uses for the avatar being edited. Of the thumbnail only the file name is kept, without its
  // folder.
  auto add = [&](int type, int index, const std::string& thumb, std::size_t parts) {
    out.push_back({{"id", std::to_string(type) + "/" + std::to_string(index)},
                   {"thumbnail", thumb.empty() ? "" : std::filesystem::path(thumb).filename().string()},
                   {"parts", parts}});
  };
  // The stores' records differ in shape: here type and index sit inside avatarId, in the other
  // store directly on the record.
  if constexpr (kMainCopy) {
    for (const auto& a : ps_controls::customAvatars())
      add(a.avatarId.type, a.avatarId.index, a.thumbPath.str(), a.component.elements.size());
  } else {
    for (const auto& a : egret_controls::customAvatars()) add(a.type, a.index, a.thumbPath.str(), a.component.elements.size());
  }
  return out;
}

// The photo-generated screens' container the meeting's window shows.
template <class Mgr>
std::shared_ptr<VLPhotoGeneratedAvatarController> photoGeneratedShown(Mgr& mgr) {
  if constexpr (kMain<Mgr>) {
    return nullptr;
  } else {
    const auto& window = mgr.humanWindowIfAny();
    // Content type 1 stands for these screens in this copy only, which is why the main copy
    // returns above without looking at it.
    if (mgr.contentType() != 1 || !window) return nullptr;
    return VeltSettingRAPageIn<VLPhotoGeneratedAvatarController>(window->contentView());
  }
}

template <class Mgr>
nlohmann::json describe(Mgr& mgr) {
  // The window is used below without a null check. Callers must come through withCreator(), which
  // runs its work only on a manager that has one.
  const auto& window = mgr.humanWindowIfAny();
  nlohmann::json tabs = nlohmann::json::array();
  // A star marks the selected tab, so a selected "Hair" reads "Hair*". The star is not part of the
  // title that clickTab() compares.
  for (const auto& t : mgr.titleDataAry()) tabs.push_back(t->title() + (t == mgr.selectTitleModel() ? "*" : ""));
  nlohmann::json creator = {{"shown", window->isVisible()},
                            {"showing", mgr.isHumanAvatarWindowShowing()},
                            {"scene", mgr.scene()},
                            {"attached", static_cast<bool>(mgr.superWindow())},
                            {"key", window->isKeyWindow()},
                            {"content", contentName(mgr)},
                            {"avatar", std::to_string(mgr.avatarID().type) + "/" + std::to_string(mgr.avatarID().index)},
                            {"tabs", tabs},
                            {"grid", VeltSettingDescribeAvatarGrid(window)}};
  if (auto screens = photoGeneratedShown(mgr)) creator["photoGenerated"] = VeltSettingDescribePhotoGenerated(*screens);
  // The editor can exist without being on screen, so its view must also have a superview.
  // Otherwise preview, apply and prompt are left out of the answer altogether.
  if (const auto& editor = mgr.viewControllerIfAny(); editor && editor->view()->superview()) {
    using Copy = std::conditional_t<kMain<Mgr>, std::true_type, std::false_type>;
    // The cast goes through NSView* before it becomes an untyped pointer: a base part may lie at
    // another address than the whole object, and the preview is looked up by this address.
    auto view = static_cast<const void*>(static_cast<NSView*>(editor->videoPreview().get()));
    std::optional<velt_data::Custom3DAvatarPreviewState> state;
    if constexpr (Copy::value)
      state = ps_controls::avatarPreview(view);
    else
      state = egret_controls::avatarPreview(view);
    creator["preview"] = state ? velt_data::describeCustom3DAvatarPreview(*state) : "no call yet";
    creator["apply"] = editor->doneButton()->isEnabled();
    auto prompt = editor->exitView();
    // An empty string means that no prompt is visible, whether or not one has been made.
    creator["prompt"] = prompt && prompt->isVisible() ? prompt->attributedInfomationText()->string() : "";
  }
  return {{"creator", creator}};
}

template <class Mgr>
nlohmann::json clickTab(Mgr& mgr, const std::string& title) {
  const auto& editor = mgr.viewControllerIfAny();
  if (!editor || !editor->view()->superview()) return {{"error", "the cartoon editor is not shown"}};
  const auto& strip = editor->titlesView();
  for (std::size_t i = 0; i < strip->columnDataAry().size(); ++i) {
    // The title must match exactly, and the first tab that has it is taken.
    if (strip->columnDataAry()[i]->title() != title) continue;
    // What the strip does with a click on its column, wherever it is scrolled.
    strip->selectIndex(static_cast<std::int64_t>(i));
    return nlohmann::json::object();
  }
  return {{"error", "no such tab"}};
}

template <class Mgr>
nlohmann::json click(Mgr& mgr, const std::string& button) {
  const auto& editor = mgr.viewControllerIfAny();
  bool editorShown = editor && editor->view()->superview();
  // A visible prompt is dealt with before anything else, and a button it doesn't have is an error.
  // So "Apply" can't reach the editor behind it while the prompt is up.
  if (auto prompt = editorShown ? editor->exitView() : nullptr; prompt && prompt->isVisible()) {
    std::string title = button == "exit" ? localizedString(kExitTitle) : button == "keep" ? localizedString(kKeepTitle) : button;
    if (!prompt->pressButtonForTesting(title)) return {{"error", "no such button on the prompt"}};
  } else if (editorShown && (button == "Apply" || button == editor->doneButton()->title())) {
    editor->doneButton()->performClick();
  } else if (editorShown && (button == "Cancel" || button == editor->cancelButton()->title())) {
    // This tests only that the flow is running, whatever page is shown; the editor's own buttons
    // and prompt have been ruled out by now.
    editor->cancelButton()->performClick();
  } else if (button == "cartoon" && mgr.isCreatingRealisticAvatar()) {
    // Left to the compiler: the main copy has no photo-generated screens, so there an unmatched
    // button goes straight to the last error.
    mgr.creationFlowController()->selectCartoonForTesting();
  } else if constexpr (!kMain<Mgr>) {
    if (mgr.contentType() != 1) return {{"error", "no such button"}};
    if (button == "build") {
      mgr.editAvatar({-1, -1});
    } else {
      // The screens are looked up at the time of the press. No screens and no such button on them
      // give the same error.
      auto screens = photoGeneratedShown(mgr);
      if (!screens || !VeltSettingPressPhotoGenerated(*screens, button))
        return {{"error", "no such button on this screen"}};
    }
  } else {
    return {{"error", "no such button"}};
  }
  // An empty object stands for success; acted() relies on it holding neither "error" nor
  // "creator".
  return nlohmann::json::object();
}

// Acts, then describes the window afresh: Apply or Cancel may end the
// manager the act was given.
template <class F>
nlohmann::json acted(VLVirtualEffectsMgrCore& m, F&& act) {
  // An answer with "error" is a failed act and one with "creator" means there was no window to act
  // on; both go back unchanged. Only an empty one leads to the second withCreator(), which
  // searches from the start and may now find no window.
  auto answer = withCreator(m, std::forward<F>(act));
  if (answer.contains("error") || answer.contains("creator")) return answer;
  return withCreator(m, [](auto& mgr) { return describe(mgr); });
}

// The registrations are chained with &&, so a later one is made only if those before it returned
// true.
const bool kCreatorOps =
    VeltSettingRegisterEffectsOp("avatar-creator",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   auto answer = withCreator(m, [](auto& mgr) { return describe(mgr); });
                                   if (answer.contains("error")) return answer;
                                   // The manager's own class decides which of the two avatar
                                   // stores is listed, independently of which page the window came
                                   // from.
                                   bool main = dynamic_cast<VLSTVirtualEffectsMgr*>(&m) != nullptr;
                                   answer["avatars"] = main ? storeAvatars<true>() : storeAvatars<false>();
                                   answer["folder"] = folderFiles();
                                   return answer;
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-creator-tab",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return acted(m, [&](auto& mgr) {
                                     return clickTab(mgr, request.value("title", std::string()));
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-creator-click", [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
      return acted(m, [&](auto& mgr) { return click(mgr, request.value("button", std::string())); });
    });

}  // namespace

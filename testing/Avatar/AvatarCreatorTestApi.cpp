/*
 * Works the avatar window that a manager has opened, whichever of its pages is up. A click is
 * offered to the editor's prompt first, then to the editor's buttons, the realistic flow and, in
 * the meeting's copy, the photo-generated screens; the first that applies takes it. The reading
 * side names the page and gathers what the window, tabs, grid, screens and editor show. The
 * manager is held by reference, so it must outlive this object.
 */
#include "testing/Avatar/AvatarCreatorTestApi.h"

#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Kestrel/VLAlertPanel.h"
#include "Starling/VLUtil.h"
#include "testing/Avatar/AvatarElementGridTestApi.h"
#include "testing/Avatar/PhotoGeneratedTestApi.h"

namespace velt_testing {

namespace {

constexpr const char* kExitTitle = "LN_Human_Avatar_Exit_Without_Saving_464490";
constexpr const char* kKeepTitle = "LN_Human_Avatar_Keep_Editing_464490";

// The two copies number their pages differently: type 1 is the cartoon editor in the main copy but
// the photo-generated screens in the meeting's, where the cartoon editor is 2. The type must
// therefore be read together with kMain.
template <class Copy>
std::string contentName(const typename Copy::Manager& mgr) {
  auto type = mgr.contentType();
  if (type == 0) return "none";
  if constexpr (Copy::kMain) return type == 1 ? "cartoon editor" : type == 2 ? "realistic flow" : "no page";
  return type == 1   ? "photo-generated screens"
         : type == 2 ? "cartoon editor"
         : type == 3 ? "realistic flow"
                     : "no page";
}

// The photo-generated screens the meeting's window shows.
template <class Copy>
std::optional<PhotoGeneratedTestApi> photoGeneratedShown(const typename Copy::Manager& mgr) {
  // In a template the branch not chosen by if constexpr is not instantiated, so the main copy's
  // manager need not support the calls in the other one.
  if constexpr (Copy::kMain) {
    return std::nullopt;
  } else {
    const auto& window = mgr.humanWindowIfAny();
    if (mgr.contentType() != 1 || !window) return std::nullopt;
    return PhotoGeneratedTestApi::in(window->contentView());
  }
}

}  // namespace

template <class Copy>
Result<> AvatarCreatorTestApi<Copy>::clickTab(const std::string& title) {
  const auto& editor = manager_.viewControllerIfAny();
  // The controller can exist while its view is out of the window, so the editor counts as shown
  // only once its view has a superview.
  if (!editor || !editor->view()->superview()) return Result<>::refused("the cartoon editor is not shown");
  const auto& strip = editor->titlesView();
  for (std::size_t i = 0; i < strip->columnDataAry().size(); ++i) {
    if (strip->columnDataAry()[i]->title() != title) continue;
    // The strip is told the index directly, so no pointer position is needed and a tab scrolled
    // out of sight works too. With repeated titles the first match is taken.
    strip->selectIndex(static_cast<std::int64_t>(i));
    return Result<>::done();
  }
  return Result<>::refused("no such tab");
}

template <class Copy>
Result<> AvatarCreatorTestApi<Copy>::click(const std::string& button) {
  auto& mgr = manager_;
  const auto& editor = mgr.viewControllerIfAny();
  bool editorShown = editor && editor->view()->superview();
  // A visible prompt takes every click, so this test must stay first. With the prompt up, "Apply"
  // is looked for among the prompt's buttons and does not reach the editor's own Apply.
  if (auto prompt = editorShown ? editor->exitView() : nullptr; prompt && prompt->isVisible()) {
    // The prompt's buttons are found by their shown titles, so the fixed words exit and keep are
    // first turned into localized text; other words are taken as titles already.
    std::string title = button == "exit"   ? localizedString(kExitTitle)
                        : button == "keep" ? localizedString(kKeepTitle)
                                           : button;
    if (!prompt->pressButtonForTesting(title)) return Result<>::refused("no such button on the prompt");
  } else if (editorShown && (button == "Apply" || button == editor->doneButton()->title())) {
    editor->doneButton()->performClick();
  } else if (editorShown && (button == "Cancel" || button == editor->cancelButton()->title())) {
    editor->cancelButton()->performClick();
  } else if (button == "cartoon" && mgr.isCreatingRealisticAvatar()) {
    mgr.creationFlowController()->selectCartoonForTesting();
  } else if constexpr (!Copy::kMain) {
    // Page 1 of the meeting's copy is the photo-generated screens; on its other pages a button not
    // matched above is refused.
    if (mgr.contentType() != 1) return Result<>::refused("no such button");
    if (button == "build") {
      // Build goes to the manager itself, while other names are looked up as button titles on the
      // screen shown.
      mgr.editAvatar({-1, -1});
    } else {
      auto screens = photoGeneratedShown<Copy>(mgr);
      if (!screens || !screens->press(button)) return Result<>::refused("no such button on this screen");
    }
  } else {
    return Result<>::refused("no such button");
  }
  return Result<>::done();
}

template <class Copy>
AvatarCreatorState AvatarCreatorTestApi<Copy>::state() const {
  const auto& mgr = manager_;
  const auto& window = mgr.humanWindowIfAny();
  AvatarCreatorState out;
  out.shown = window->isVisible();
  out.showing = mgr.isHumanAvatarWindowShowing();
  out.scene = mgr.scene();
  out.attached = static_cast<bool>(mgr.superWindow());
  out.key = window->isKeyWindow();
  out.content = contentName<Copy>(mgr);
  // Joins type and index with a slash: type 2 and index 5 read "2/5".
  out.avatar = std::to_string(mgr.avatarID().type) + "/" + std::to_string(mgr.avatarID().index);
  // A star marks the selected tab: titles A and B with B selected read "A", "B*". Records are
  // compared, not titles, so a second tab with the same title gets no star.
  for (const auto& t : mgr.titleDataAry()) out.tabs.push_back(t->title() + (t == mgr.selectTitleModel() ? "*" : ""));
  if (auto grid = AvatarElementGridTestApi<Copy>::in(window)) out.grid = grid->state();
  if (auto screens = photoGeneratedShown<Copy>(mgr)) out.photoGenerated = screens->screens();
  if (const auto& editor = mgr.viewControllerIfAny(); editor && editor->view()->superview()) {
    // The cast to NSView* comes first because a void* carries no type: it settles which base's
    // address is passed to the preview lookup.
    auto state = Copy::preview(static_cast<const void*>(static_cast<NSView*>(editor->videoPreview().get())));
    auto prompt = editor->exitView();
    // The editor part is filled only while its view is in a window, and its prompt text is empty
    // unless the prompt is visible.
    out.editor = AvatarCreatorState::Editor{
        state ? velt_data::describeCustom3DAvatarPreview(*state) : "no call yet", editor->doneButton()->isEnabled(),
        prompt && prompt->isVisible() ? prompt->attributedInfomationText()->string() : ""};
  }
  return out;
}

// The member templates are defined in this .cpp, so a copy can be linked against only if it is
// instantiated here; the header's extern declarations pair with these two lines.
template class AvatarCreatorTestApi<MainAvatarEditorCopy>;
template class AvatarCreatorTestApi<MeetingAvatarEditorCopy>;

}  // namespace velt_testing

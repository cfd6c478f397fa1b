/*
 * Shows an avatar editor in a window of its own, without its manager, and works it through tabs,
 * keys, arrows, buttons and the exit prompt. placeAlone builds window and editor and comes first;
 * setTabs and setItems then supply the data a manager would, and the delegate passed in hears what
 * the editor reports. Input goes through the window's events or the controls' own clicks, so the
 * editor's handlers run as in use. close takes the view out before it closes the window.
 */
#include "testing/Avatar/AvatarEditorTestApi.h"

#include "Kestrel/VLAlertPanel.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"
#include "testing/Keys.h"

namespace velt_testing {

namespace {

constexpr NSRect kWindowFrame{{0, 0}, {700, 700}};
constexpr NSSize kEditorSize{528, 606};
// Localization keys, not texts: answerPrompt turns them into the shown titles by which it presses
// the prompt's buttons, so they must match the keys the prompt is built from.
constexpr const char* kExitTitle = "LN_Human_Avatar_Exit_Without_Saving_464490";
constexpr const char* kKeepTitle = "LN_Human_Avatar_Keep_Editing_464490";

}  // namespace

template <class Copy>
AvatarEditorTestApi<Copy> AvatarEditorTestApi<Copy>::placeAlone(
    long scene, const std::shared_ptr<NSWindow>& pageWindow,
    std::shared_ptr<typename Copy::ControllerDelegate> delegate) {
  auto window = Window::initWithFrame(kWindowFrame, scene);
  auto editor = Controller::make();
  // Set before the view is asked for, so that the delegate is in place for whatever the editor
  // reports while its view loads.
  editor->setDelegate(std::move(delegate));
  auto root = editor->view();
  // Centres the editor in the window: (700 - 528) / 2 = 86 from the side and (700 - 606) / 2 = 47
  // from the bottom.
  root->setFrame(
      {{(kWindowFrame.size.width - kEditorSize.width) / 2, (kWindowFrame.size.height - kEditorSize.height) / 2},
       kEditorSize});
  // Null when there is no page window or it cannot host an alert window. In that case, and for
  // scene 3 even with a host, the editor's window is centred and shown by itself.
  auto* host = dynamic_cast<VLAlertWindowHost*>(pageWindow.get());
  if (scene != 3 && host) {
    host->setAlertWindow(window);
  } else {
    window->center();
    window->makeKeyAndOrderFront();
  }
  // The kit's placement of a controller's view: it hears its appearance steps around it.
  VLBaseViewController::swapViews(nullptr, root, [&] { window->contentView()->addSubview(root); });
  // Laid out only now, since the constraints need the editor's view to be inside the content view.
  vl_layoutConstraints(window->contentView());
  return AvatarEditorTestApi(std::move(window), std::move(editor));
}

template <class Copy>
void AvatarEditorTestApi<Copy>::setTabs(const std::vector<std::string>& titles, int selected) {
  std::vector<std::shared_ptr<typename Copy::TitleData>> records;
  for (const auto& title : titles) {
    auto record = std::make_shared<typename Copy::TitleData>();
    record->setTitle(title);
    // The count before the push is this record's index: for titles A and B with selected 1, A sees
    // 0 and B sees 1, so B is marked. A number outside the list, such as -1, marks none.
    record->setSelected(static_cast<int>(records.size()) == selected);
    records.push_back(record);
  }
  editor_->updateTitleViewDatas(records);
}

template <class Copy>
void AvatarEditorTestApi<Copy>::setItems(std::vector<std::shared_ptr<Model>> items) {
  editor_->updateElementViewDatas(std::move(items));
  // New items can change what has to be placed, so frames are settled before a test reads or
  // clicks them.
  vl_layoutConstraints(window_->contentView());
}

template <class Copy>
Result<> AvatarEditorTestApi<Copy>::clickTab(const std::string& title) {
  const auto& strip = editor_->titlesView();
  const auto& table = strip->tableView();
  auto index = -1;
  // The loop runs to the end, so with repeated titles the last one is taken.
  for (std::size_t i = 0; i < strip->columnDataAry().size(); ++i)
    if (strip->columnDataAry()[i]->title() == title) index = static_cast<int>(i);
  if (index < 0) return Result<>::refused("no such tab");
  // Near the column's left edge, where the title starts.
  auto column = table->rectOfColumn(index);
  // The event needs window coordinates, which is what converting to a null view gives. A column at
  // x 120 with height 40 is pressed at (122, 20) in the table.
  auto point = table->convertPointToView({column.origin.x + 2, column.size.height / 2}, nullptr);
  window_->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, point));
  return Result<>::done();
}

// Left and right are meant for the tab strip, so its table is made first responder before they are
// sent. Tab is handed to the window's own keyDown, and other keys go to whatever has the focus at
// the time.
template <class Copy>
void AvatarEditorTestApi<Copy>::key(std::uint16_t code, unsigned long long flags) {
  if (code == kKeyLeft || code == kKeyRight) {
    window_->makeFirstResponder(editor_->titlesView()->tableView());
    window_->sendKeyDown(code, flags);
  } else if (code == kKeyTab) {
    window_->keyDown(NSEvent::keyDown(code, flags));
  } else {
    window_->sendKeyDown(code, flags);
  }
}

template <class Copy>
void AvatarEditorTestApi<Copy>::arrow(Side side) {
  const auto& strip = editor_->titlesView();
  (side == Side::Left ? strip->leftButton() : strip->rightButton())->performClick();
}

template <class Copy>
void AvatarEditorTestApi<Copy>::apply() {
  editor_->doneButton()->performClick();
}

template <class Copy>
void AvatarEditorTestApi<Copy>::cancel() {
  editor_->cancelButton()->performClick();
}

template <class Copy>
Result<> AvatarEditorTestApi<Copy>::answerPrompt(Prompt answer) {
  auto prompt = editor_->exitView();
  // The prompt object can exist while hidden, so its visibility is tested too.
  if (!prompt || !prompt->isVisible()) return Result<>::refused("no prompt shown");
  // Escape has no button title, so it takes its own path; Exit and Keep are pressed by their
  // localized titles.
  if (answer == Prompt::Escape)
    prompt->pressEscapeForTesting();
  else
    prompt->pressButtonForTesting(localizedString(answer == Prompt::Exit ? kExitTitle : kKeepTitle));
  return Result<>::done();
}

template <class Copy>
void AvatarEditorTestApi<Copy>::close() {
  auto root = editor_->view();
  // The counterpart of the swap in placeAlone: the view is removed inside the callback so that its
  // disappearance steps run around the removal, while the window is still open.
  VLBaseViewController::swapViews(root, nullptr, [&] { root->removeFromSuperview(); });
  window_->close();
}

template <class Copy>
std::vector<AvatarEditorTab> AvatarEditorTestApi<Copy>::tabs() const {
  std::vector<AvatarEditorTab> out;
  const auto& strip = editor_->titlesView();
  const auto& table = strip->tableView();
  // Column i of the table belongs to record i, and at() throws if the table has fewer columns than
  // the strip has records.
  for (std::size_t i = 0; i < strip->columnDataAry().size(); ++i)
    out.push_back({strip->columnDataAry()[i]->title(), table->tableColumns().at(i)->width(),
                   static_cast<std::int64_t>(i) == strip->oldSelectIndex()});
  return out;
}

template <class Copy>
std::optional<Frame> AvatarEditorTestApi<Copy>::line() const {
  const auto& l = editor_->titlesView()->bottomLineViewIfAny();
  if (!l) return std::nullopt;
  // The frame is in the coordinates of the line's superview, not the window's.
  auto f = l->frame();
  return Frame{f.origin.x, f.origin.y, f.size.width, f.size.height};
}

template <class Copy>
AvatarEditorArrows AvatarEditorTestApi<Copy>::arrows() const {
  const auto& strip = editor_->titlesView();
  // The controls report being hidden, so each value is negated to say what shows. The order is
  // left button, left blur, right button, right blur.
  return {!strip->leftButton()->isHidden(), !strip->leftBlurView()->isHidden(), !strip->rightButton()->isHidden(),
          !strip->rightBlurView()->isHidden()};
}

template <class Copy>
std::string AvatarEditorTestApi<Copy>::voiceOver() const {
  return editor_->titlesView()->tableView()->accessibilityLabel();
}

template <class Copy>
std::optional<std::string> AvatarEditorTestApi<Copy>::previewState() const {
  // Passed as an NSView* for the same address the preview is looked up by; nullopt means no record
  // was found for this view.
  auto state = Copy::preview(static_cast<NSView*>(editor_->videoPreview().get()));
  if (!state) return std::nullopt;
  return velt_data::describeCustom3DAvatarPreview(*state);
}

template <class Copy>
std::string AvatarEditorTestApi<Copy>::prompt() const {
  auto prompt = editor_->exitView();
  // Empty when the prompt is absent or hidden, so an empty result means that no text is showing.
  return prompt && prompt->isVisible() ? prompt->attributedInfomationText()->string() : "";
}

template <class Copy>
bool AvatarEditorTestApi<Copy>::applyEnabled() const {
  return editor_->doneButton()->isEnabled();
}

template <class Copy>
bool AvatarEditorTestApi<Copy>::cancelEnabled() const {
  return editor_->cancelButton()->isEnabled();
}

// The members are defined in this .cpp, so a further copy needs its own instantiation line here
// before callers can link to it.
template class AvatarEditorTestApi<MainAvatarEditorCopy>;
template class AvatarEditorTestApi<MeetingAvatarEditorCopy>;

}  // namespace velt_testing

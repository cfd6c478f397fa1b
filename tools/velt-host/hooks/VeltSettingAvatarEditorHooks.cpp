// The avatar editor page as operations of the effects hook, before the
// manager that will open it exists: "avatar-window-open" (scene) makes this
// process's avatar window with the cartoon editor in it, over the scene's
// page window (scene 3: centred on its own); "avatar-window-tabs" (titles,
// selected) and "avatar-window-items" (kind, category, none) hand the editor
// its tabs and the store's items as the manager will; "avatar-window-act"
// (what: tab <title> | key <left|right|tab|shift-tab|escape> | arrow
// <left|right> | apply | cancel | prompt <exit|keep|escape> | changes
// <yes|no|unanswered> | close) plays the user and the manager's answer; each
// answers {"avatarWindow": ...}, as "avatar-window" does. A recording
// delegate stands in for the manager: it decides nothing and notes what the
// editor tells it.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Egret/Controls.h"
#include "Kestrel/VLAlertPanel.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLConstraintMaker.h"
#include "VeltSettingAvatarGrid.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "ps/Controls.h"

namespace {

constexpr NSRect kWindowFrame{{0, 0}, {700, 700}};
constexpr NSSize kEditorSize{528, 606};
constexpr std::uint16_t kLeftKey = 123, kRightKey = 124, kTabKey = 48, kEscapeKey = 53;
constexpr std::uint64_t kShift = 0x20000;

struct MeetingCopy {
  using Window = VLHumanAvatarWindow;
  using Controller = VLHumanAvatarController;
  using Delegate = VLHumanAvatarControllerDelegate;
  using TitleData = VLHumanAvatarTitleAvatarData;
  using Model = VLHumanAvatarElementModel;
  static std::optional<velt_data::Custom3DAvatarPreviewState> preview(const void* view) {
    return egret_controls::avatarPreview(view);
  }
};
struct MainCopy {
  using Window = VLSTHumanAvatarWindow;
  using Controller = VLSTHumanAvatarController;
  using Delegate = VLSTHumanAvatarControllerDelegate;
  using TitleData = VLSTHumanAvatarTitleAvatarData;
  using Model = VLSTHumanAvatarElementModel;
  static std::optional<velt_data::Custom3DAvatarPreviewState> preview(const void* view) {
    return ps_controls::avatarPreview(view);
  }
};

// The manager's place: notes each report; answers the exit question as told.
template <class Copy>
class Recorder : public Copy::Delegate {
 public:
  using Model = typename Copy::Model;
  void hasStartedPreview() override { reports.push_back("preview started"); }
  bool respondsToNeedShowExitView() const override { return exitAnswer.has_value(); }
  bool needShowExitView() override { return *exitAnswer; }
  bool respondsToHumanAvatarDidSave() const override { return true; }
  void humanAvatarDidSave() override { reports.push_back("save"); }
  bool respondsToHumanAvatarDidCancel() const override { return true; }
  void humanAvatarDidCancel() override { reports.push_back("cancel"); }
  bool respondsToSelectTitleAtIndex() const override { return true; }
  void selectTitleAtIndex(std::int64_t i) override { reports.push_back("tab " + std::to_string(i)); }
  bool respondsToElementViewWillDeselectWithData() const override { return true; }
  void elementViewWillDeselectWithData(Model& m) override {
    m.setIsSelected(false);
    reports.push_back("leave " + m.name());
  }
  bool respondsToElementViewDidSelectWithData() const override { return true; }
  void elementViewDidSelectWithData(Model& m) override {
    m.setIsSelected(true);
    reports.push_back("pick " + m.name());
  }
  std::vector<std::string> reports;
  std::optional<bool> exitAnswer = false;
};

template <class Copy>
struct Page {
  std::shared_ptr<typename Copy::Window> window;
  std::shared_ptr<typename Copy::Controller> editor;
  std::shared_ptr<Recorder<Copy>> recorder = std::make_shared<Recorder<Copy>>();
};
template <class Copy>
Page<Copy>& page() {
  static Page<Copy> made;  // main thread only, as the hook is
  return made;
}

template <class Copy>
nlohmann::json describe() {
  auto& p = page<Copy>();
  if (!p.window || !p.window->isVisible()) return nullptr;
  auto& e = *p.editor;
  auto host = p.window->hostWindow();
  nlohmann::json tabs = nlohmann::json::array();
  const auto& strip = e.titlesView();
  const auto& table = strip->tableView();
  for (std::size_t i = 0; i < strip->columnDataAry().size(); ++i)
    tabs.push_back({{"title", strip->columnDataAry()[i]->title()},
                    {"width", table->tableColumns().at(i)->width()},
                    {"selected", static_cast<std::int64_t>(i) == strip->oldSelectIndex()}});
  nlohmann::json line = nullptr;
  if (const auto& l = strip->bottomLineViewIfAny()) {
    auto f = l->frame();
    line = {f.origin.x, f.origin.y, f.size.width, f.size.height};
  }
  auto state = Copy::preview(static_cast<NSView*>(e.videoPreview().get()));
  auto prompt = e.exitView();
  return {{"scene", p.window->scene()},
          {"level", p.window->level()},
          {"host", host ? (host->title().empty() ? "a window" : host->title()) : "none"},
          {"movable", p.window->isMovableByWindowBackground()},
          {"key", p.window->isKeyWindow()},
          {"tabs", tabs},
          {"line", line},
          {"arrows",
           {{"left", !strip->leftButton()->isHidden()},
            {"leftShade", !strip->leftBlurView()->isHidden()},
            {"right", !strip->rightButton()->isHidden()},
            {"rightShade", !strip->rightBlurView()->isHidden()}}},
          {"voiceOver", table->accessibilityLabel()},
          {"apply", e.doneButton()->isEnabled()},
          {"cancel", e.cancelButton()->isEnabled()},
          {"preview", state ? velt_data::describeCustom3DAvatarPreview(*state) : "no call yet"},
          {"prompt", prompt && prompt->isVisible() ? prompt->attributedInfomationText()->string() : ""},
          {"reports", std::exchange(p.recorder->reports, {})},
          {"grid", VeltSettingDescribeAvatarGrid(p.window)}};
}

template <class Copy>
nlohmann::json open(VLVirtualEffectsMgrCore& m, long scene) {
  auto& p = page<Copy>();
  if (p.window && p.window->isVisible()) return {{"error", "the avatar window is open"}};
  p.window = Copy::Window::initWithFrame(kWindowFrame, scene);
  p.editor = Copy::Controller::make();
  p.editor->setDelegate(p.recorder);
  auto root = p.editor->view();
  root->setFrame({{(kWindowFrame.size.width - kEditorSize.width) / 2, (kWindowFrame.size.height - kEditorSize.height) / 2},
                  kEditorSize});
  auto pageView = m.pageForScene(scene);
  auto pageWindow = pageView ? pageView->view()->window() : nullptr;
  auto* host = dynamic_cast<VLAlertWindowHost*>(pageWindow.get());
  if (scene != 3 && host) {
    host->setAlertWindow(p.window);
  } else {
    p.window->center();
    p.window->makeKeyAndOrderFront();
  }
  p.editor->viewAppear([&] { p.window->contentView()->addSubview(root); });
  vl_layoutConstraints(p.window->contentView());
  return {{"avatarWindow", describe<Copy>()}};
}

template <class Copy>
nlohmann::json tabs(const nlohmann::json& request) {
  auto& p = page<Copy>();
  if (!p.editor) return {{"error", "no avatar window open"}};
  std::vector<std::shared_ptr<typename Copy::TitleData>> records;
  auto selected = request.value("selected", -1);
  for (const auto& title : request.value("titles", std::vector<std::string>{})) {
    auto record = std::make_shared<typename Copy::TitleData>();
    record->setTitle(title);
    record->setSelected(static_cast<int>(records.size()) == selected);
    records.push_back(record);
  }
  p.editor->updateTitleViewDatas(records);
  return {{"avatarWindow", describe<Copy>()}};
}

template <class Copy>
nlohmann::json act(const nlohmann::json& request) {
  auto& p = page<Copy>();
  if (!p.window || !p.window->isVisible()) return {{"error", "no avatar window open"}};
  auto& e = *p.editor;
  auto what = request.value("what", std::string());
  auto arg = request.value("arg", std::string());
  if (what == "tab") {
    const auto& strip = e.titlesView();
    const auto& table = strip->tableView();
    auto index = -1;
    for (std::size_t i = 0; i < strip->columnDataAry().size(); ++i)
      if (strip->columnDataAry()[i]->title() == arg) index = static_cast<int>(i);
    if (index < 0) return {{"error", "no such tab"}};
    // Near the column's left edge, where the title starts.
    auto column = table->rectOfColumn(index);
    auto point = table->convertPointToView({column.origin.x + 2, column.size.height / 2}, nullptr);
    p.window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, point));
  } else if (what == "key") {
    if (arg == "left" || arg == "right") {
      p.window->makeFirstResponder(e.titlesView()->tableView());
      p.window->sendKeyDown(arg == "left" ? kLeftKey : kRightKey);
    } else if (arg == "tab" || arg == "shift-tab") {
      p.window->keyDown(NSEvent::keyDown(kTabKey, arg == "tab" ? 0 : kShift));
    } else if (arg == "escape") {
      p.window->sendKeyDown(kEscapeKey);
    } else {
      return {{"error", "no such key"}};
    }
  } else if (what == "arrow") {
    (arg == "left" ? e.titlesView()->leftButton() : e.titlesView()->rightButton())->performClick();
  } else if (what == "apply") {
    e.doneButton()->performClick();
  } else if (what == "cancel") {
    e.cancelButton()->performClick();
  } else if (what == "prompt") {
    auto prompt = e.exitView();
    if (!prompt || !prompt->isVisible()) return {{"error", "no prompt shown"}};
    if (arg == "escape")
      prompt->pressEscapeForTesting();
    else
      prompt->pressButtonForTesting(localizedString(arg == "exit" ? "LN_Human_Avatar_Exit_Without_Saving_464490"
                                                                   : "LN_Human_Avatar_Keep_Editing_464490"));
  } else if (what == "changes") {
    p.recorder->exitAnswer = arg == "unanswered" ? std::nullopt : std::optional<bool>(arg == "yes");
  } else if (what == "close") {
    p.editor->viewDisappear([&] { p.editor->view()->removeFromSuperview(); });
    p.window->close();
    return {{"avatarWindow", nullptr}, {"reports", std::exchange(p.recorder->reports, {})}};
  } else {
    return {{"error", "no such action"}};
  }
  return {{"avatarWindow", describe<Copy>()}};
}

template <class F>
nlohmann::json withCopy(VLVirtualEffectsMgrCore& m, F&& work) {
  if (dynamic_cast<VLSTVirtualEffectsMgr*>(&m)) return work(MainCopy{});
  return work(MeetingCopy{});
}

template <class Copy>
nlohmann::json items(const nlohmann::json& request) {
  auto& p = page<Copy>();
  if (!p.editor) return {{"error", "no avatar window open"}};
  p.editor->updateElementViewDatas(VeltSettingAvatarGridItems<typename Copy::Model>(request));
  vl_layoutConstraints(p.window->contentView());
  return {{"avatarWindow", describe<Copy>()}};
}

const bool kWindowOps =
    VeltSettingRegisterEffectsOp("avatar-window-open",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withCopy(m, [&](auto copy) {
                                     return open<decltype(copy)>(m, request.value("scene", 3L));
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-window",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withCopy(m, [&](auto copy) {
                                     return nlohmann::json{{"avatarWindow", describe<decltype(copy)>()}};
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-window-tabs",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withCopy(m, [&](auto copy) { return tabs<decltype(copy)>(request); });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-window-items",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withCopy(m, [&](auto copy) { return items<decltype(copy)>(request); });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-window-act", [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
      return withCopy(m, [&](auto copy) { return act<decltype(copy)>(request); });
    });

}  // namespace

std::shared_ptr<NSWindow> VeltSettingAvatarEditorPageWindow(bool main) {
  if (main) return page<MainCopy>().window && page<MainCopy>().window->isVisible() ? page<MainCopy>().window : nullptr;
  return page<MeetingCopy>().window && page<MeetingCopy>().window->isVisible() ? page<MeetingCopy>().window : nullptr;
}

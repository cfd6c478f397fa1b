// The avatar editor's hooks: its page alone in a window of its own (a
// recording manager behind it), the item grid of the editor the Avatars
// section opened, and the avatar window a manager opened, each through its
// test API.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/NSPathUtilities.h"
#include "IVeltHostAvatarEditorHooks.h"
#include "Plover/BskPaths.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingAvatarsSection.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "testing/Avatar/AvatarCreatorTestApi.h"
#include "testing/Avatar/AvatarEditorRecorder.h"
#include "testing/Avatar/AvatarEditorTestApi.h"
#include "testing/Avatar/AvatarElementGridTestApi.h"

namespace {

using velt_testing::AvatarCreatorTestApi;
using velt_testing::AvatarEditorEvent;
using velt_testing::AvatarEditorRecorder;
using velt_testing::AvatarEditorTestApi;
using velt_testing::AvatarElementGridTestApi;
using velt_testing::AvatarItemKind;
using velt_testing::MainAvatarEditorCopy;
using velt_testing::MeetingAvatarEditorCopy;
using velt_testing::Result;

// Elements leaves the switch for the return at the end, so that the function returns a word for
// any value.
std::string wordOf(AvatarItemKind kind) {
  switch (kind) {
    case AvatarItemKind::Colors:
      return "colors";
    case AvatarItemKind::Effects:
      return "effects";
    case AvatarItemKind::Elements:
      break;
  }
  return "elements";
}

// The tab's title the manager would give a category's items.
std::string titleOf(AvatarItemKind kind, int category) { return wordOf(kind) + " " + std::to_string(category); }

// What the editor told its manager, in velt-host's words.
std::string wordsOf(const AvatarEditorEvent& e) {
  using Kind = AvatarEditorEvent::Kind;
  // ExitAsked has no words and ends in an empty string; reports() drops such events before they
  // get here.
  switch (e.kind) {
    case Kind::PreviewStarted:
      return "preview started";
    case Kind::Saved:
      return "save";
    case Kind::Cancelled:
      return "cancel";
    case Kind::Tab:
      return "tab " + std::to_string(e.index);
    case Kind::Left:
      return "leave " + e.name;
    case Kind::Picked:
      return "pick " + e.name;
    case Kind::ExitAsked:
      break;
  }
  return "";
}

// The editor page alone, one a copy.
template <class C>
struct Alone {
  using Copy = C;
  // Empty until openAlone() places the page. close() leaves it set, so a value here doesn't mean
  // that a window is on screen; shown() tells that.
  std::optional<AvatarEditorTestApi<C>> api;
  // Made once and shared with each page placed, so it outlives the window and can still be read
  // after close().
  std::shared_ptr<AvatarEditorRecorder<C>> recorder = [] {
    auto r = std::make_shared<AvatarEditorRecorder<C>>();
    r->followsSelection = true;
    return r;
  }();
  // Tests visibility as well, since the window can be gone while api still holds a value.
  bool shown() const { return api && api->window()->isVisible(); }
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    for (const auto& e : recorder->take())
      if (e.kind != AvatarEditorEvent::Kind::ExitAsked) out.push_back(wordsOf(e));
    return out;
  }
};

template <bool kMain>
std::vector<VeltHostStoredAvatar> storeAvatars() {
  // The same "type/index" ids as in the state of the creator, so the two can be matched.
  std::vector<VeltHostStoredAvatar> out;
  auto add = [&](int type, int index, const std::string& thumb, std::size_t parts) {
    out.push_back({std::to_string(type) + "/" + std::to_string(index),
                   thumb.empty() ? "" : std::filesystem::path(thumb).filename().string(), parts});
  };
  if constexpr (kMain) {
    for (const auto& a : ps_controls::customAvatars())
      add(a.avatarId.type, a.avatarId.index, a.thumbPath.str(), a.component.elements.size());
  } else {
    for (const auto& a : egret_controls::customAvatars())
      add(a.type, a.index, a.thumbPath.str(), a.component.elements.size());
  }
  return out;
}

std::vector<std::string> folderFiles() {
  // Expanded here because std::filesystem gives the tilde no meaning. A folder that can't be
  // opened leaves the list empty.
  std::filesystem::path folder = NSStringByExpandingTildeInPath(Bsk::GetVeltVideoCustom3DAvatarPath());
  std::error_code failed;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
    names.push_back(entry.path().filename().string() + " (" + std::to_string(entry.file_size(failed)) + " bytes)");
  // Sorted, as a directory is read in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

class AvatarEditorHooks final : public IVeltHostAvatarEditorHooks {
 public:
  Window window() override {
    // The second member stays empty because the reports travel inside the described window. Only
    // close() fills it, having no window left to describe.
    return withCopy([](auto& alone, auto&) -> Window { return VeltHostAvatarWindowAnswer{describe(alone), {}}; });
  }

  Window openAlone(long scene) override {
    return withCopy([scene](auto& alone, VLVirtualEffectsMgrCore& m) -> Window {
      using Copy = typename std::decay_t<decltype(alone)>::Copy;
      // One page alone at a time for each copy: a visible one must be closed before another is
      // placed.
      if (alone.shown()) return Window::refused("the avatar window is open");
      auto page = m.pageForScene(scene);
      // Lets the old page go before the new one is placed. With emplace() alone, placeAlone()
      // would run as its argument while the old page still existed.
      alone.api.reset();
      alone.api.emplace(
          AvatarEditorTestApi<Copy>::placeAlone(scene, page ? page->view()->window() : nullptr, alone.recorder));
      return VeltHostAvatarWindowAnswer{describe(alone), {}};
    });
  }

  Window setTabs(const std::vector<std::string>& titles, int selected) override {
    return withCopy([&](auto& alone, auto&) -> Window {
      if (!alone.api) return Window::refused("no avatar window open");
      alone.api->setTabs(titles, selected);
      return VeltHostAvatarWindowAnswer{describe(alone), {}};
    });
  }

  Window setItems(AvatarItemKind kind, int category, bool none) override {
    return withCopy([&](auto& alone, auto&) -> Window {
      using Copy = typename std::decay_t<decltype(alone)>::Copy;
      if (!alone.api) return Window::refused("no avatar window open");
      // Both the kind and the category go into the title, so colors of category 3 appear under
      // "colors 3".
      alone.api->setItems(
          AvatarElementGridTestApi<Copy>::itemsFromStore(kind, category, none, titleOf(kind, category)));
      return VeltHostAvatarWindowAnswer{describe(alone), {}};
    });
  }

  Window clickTab(const std::string& title) override {
    return acting([&](auto& api) { return api.clickTab(title); });
  }
  Window key(std::uint16_t code, unsigned long long flags) override {
    return acting([&](auto& api) {
      api.key(code, flags);
      return Result<>::done();
    });
  }
  Window arrow(VeltHostAvatarSide side) override {
    return acting([&](auto& api) {
      using Api = std::decay_t<decltype(api)>;
      // The host's enum is translated into the one nested in the test API, which is a separate
      // type for each copy.
      api.arrow(side == VeltHostAvatarSide::Left ? Api::Side::Left : Api::Side::Right);
      return Result<>::done();
    });
  }
  Window apply() override {
    return acting([](auto& api) {
      api.apply();
      return Result<>::done();
    });
  }
  Window cancel() override {
    return acting([](auto& api) {
      api.cancel();
      return Result<>::done();
    });
  }
  Window answerPrompt(VeltHostAvatarPrompt answer) override {
    return acting([&](auto& api) {
      using Prompt = typename std::decay_t<decltype(api)>::Prompt;
      // Any answer other than Exit or Keep is passed on as Escape.
      return api.answerPrompt(answer == VeltHostAvatarPrompt::Exit   ? Prompt::Exit
                              : answer == VeltHostAvatarPrompt::Keep ? Prompt::Keep
                                                                     : Prompt::Escape);
    });
  }
  Window setChanges(VeltHostAvatarChanges answer) override {
    return withCopy([&](auto& alone, auto&) -> Window {
      if (!alone.shown()) return Window::refused("no avatar window open");
      // Three states in an optional: Unanswered gives nullopt, Yes gives true and the remaining
      // answer gives false.
      alone.recorder->exitAnswer = answer == VeltHostAvatarChanges::Unanswered
                                       ? std::nullopt
                                       : std::optional<bool>(answer == VeltHostAvatarChanges::Yes);
      return VeltHostAvatarWindowAnswer{describe(alone), {}};
    });
  }
  Window close() override {
    return withCopy([](auto& alone, auto&) -> Window {
      if (!alone.shown()) return Window::refused("no avatar window open");
      alone.api->close();
      // The reports are read after the window has closed, so that whatever closing makes the
      // editor tell its manager is among them.
      return VeltHostAvatarWindowAnswer{std::nullopt, alone.reports()};
    });
  }

  Result<> showGrid(AvatarItemKind kind, int category, bool none) override {
    // With false the page alone is passed over and the grid goes into the section's editor, even
    // while that page is open. pick() and hover() go through onGrid(), which prefers the page
    // alone.
    return withEditor(false, [&](auto copy, const std::shared_ptr<NSWindow>& window) {
      using Grid = AvatarElementGridTestApi<decltype(copy)>;
      Grid::show(window, Grid::itemsFromStore(kind, category, none, titleOf(kind, category)));
      return Result<>::done();
    });
  }
  Result<> pick(const std::string& name) override {
    return onGrid([&](auto& grid) { return grid.pick(name); });
  }
  Result<> hover(const std::string& name) override {
    return onGrid([&](auto& grid) { return grid.hover(name); });
  }

  Result<VeltHostAvatarCreator> creator() override {
    auto* m = VeltSettingEffectsManager();
    auto shown = withCreator([](auto copy, auto& mgr) -> Result<std::optional<velt_testing::AvatarCreatorState>> {
      return std::optional(AvatarCreatorTestApi<decltype(copy)>(mgr).state());
    });
    // Refused only when the search itself fails. An empty state, for no window, still goes out
    // with the stored avatars and the folder's files.
    if (!shown) return Result<VeltHostAvatarCreator>::refused(shown.refusal());
    bool main = dynamic_cast<VLSTVirtualEffectsMgr*>(m) != nullptr;
    return VeltHostAvatarCreator{shown.value(), main ? storeAvatars<true>() : storeAvatars<false>(), folderFiles()};
  }
  Result<> clickCreator(const std::string& button) override {
    return creatorAct([&](auto copy, auto& mgr) { return AvatarCreatorTestApi<decltype(copy)>(mgr).click(button); });
  }
  Result<> creatorTab(const std::string& title) override {
    return creatorAct([&](auto copy, auto& mgr) { return AvatarCreatorTestApi<decltype(copy)>(mgr).clickTab(title); });
  }

 private:
  // Hands work this process's copy of the page alone and the manager.
  template <class F>
  Window withCopy(F&& work) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Window::refused("no effects manager");
    // The manager's class decides which copy is used. The work must compile for both, hence the
    // generic lambdas passed in, and each copy keeps its own page and recorder.
    if (dynamic_cast<VLSTVirtualEffectsMgr*>(m)) return work(main_, *m);
    return work(meeting_, *m);
  }

  template <class Act>
  Window acting(Act&& act) {
    return withCopy([&](auto& alone, auto&) -> Window {
      // Unlike setTabs() and setItems(), which need only a placed page, a user's act needs one
      // that is visible.
      if (!alone.shown()) return Window::refused("no avatar window open");
      // A refusal by the act is passed on and nothing is described; otherwise the state returned
      // is the one after the act.
      if (auto done = act(*alone.api); !done) return Window::refused(done.refusal());
      return VeltHostAvatarWindowAnswer{describe(alone), {}};
    });
  }

  template <class Copy>
  static std::optional<VeltHostAvatarWindow> describe(Alone<Copy>& alone) {
    // A page that was never placed and one no longer visible both give nullopt, and api is not
    // touched before this check.
    if (!alone.shown()) return std::nullopt;
    const auto& api = *alone.api;
    const auto& w = *api.window();
    auto host = w.hostWindow();
    VeltHostAvatarWindow out;
    out.scene = w.scene();
    out.level = w.level();
    // Keeps a host without a title ("a window") apart from no host at all ("none").
    out.host = host ? (host->title().empty() ? "a window" : host->title()) : "none";
    out.movable = w.isMovableByWindowBackground();
    out.key = w.isKeyWindow();
    out.tabs = api.tabs();
    out.line = api.line();
    out.arrows = api.arrows();
    out.voiceOver = api.voiceOver();
    out.apply = api.applyEnabled();
    out.cancel = api.cancelEnabled();
    out.preview = api.previewState().value_or("no call yet");
    out.prompt = api.prompt();
    out.reports = alone.reports();
    // The grid stays unset when the window has none, so callers can tell that from an empty grid.
    if (auto grid = AvatarElementGridTestApi<Copy>::in(api.window())) out.grid = grid->state();
    return out;
  }

  // The open editor's window, or the editor page's own when asked and open.
  template <class F>
  Result<> withEditor(bool pageWindow, F&& work) {
    return VeltSettingWithAvatarsSection<Result<>>([&](auto&, auto& section, auto copy) -> Result<> {
      using Copy = decltype(copy);
      if (pageWindow) {
        auto& alone = aloneOf(copy);
        // The page's own window is used only when asked for and visible; otherwise the search goes
        // on to the section's editor. The cast brings both windows to the one type the work
        // accepts.
        if (alone.shown()) return work(copy, std::static_pointer_cast<NSWindow>(alone.api->window()));
      }
      const auto& editor = section.humanAvatarMgrIfAny();
      // Existing is not enough: the manager must also report the window as showing, else a grid
      // would be put into a hidden editor.
      if (!editor || !editor->isHumanAvatarWindowShowing() || !editor->humanWindowIfAny())
        return Result<>::refused("no avatar editor open");
      return work(Copy{}, std::static_pointer_cast<NSWindow>(editor->humanWindowIfAny()));
    });
  }

  template <class Act>
  Result<> onGrid(Act&& act) {
    return withEditor(true, [&](auto copy, const std::shared_ptr<NSWindow>& window) {
      auto grid = AvatarElementGridTestApi<decltype(copy)>::in(window);
      // An editor without a grid is refused here, so the act can rely on having one.
      if (!grid) return Result<>::refused("no item grid in the editor");
      return act(*grid);
    });
  }

  // Overloads on the tag type pick the member at compile time, for generic code that knows the
  // copy only as a type.
  Alone<MainAvatarEditorCopy>& aloneOf(MainAvatarEditorCopy) { return main_; }
  Alone<MeetingAvatarEditorCopy>& aloneOf(MeetingAvatarEditorCopy) { return meeting_; }

  // The manager of the shown page's section, else of the host's own page;
  // nullopt when neither has a window.
  template <class F>
  static Result<std::optional<velt_testing::AvatarCreatorState>> withCreator(F&& work) {
    using Answer = Result<std::optional<velt_testing::AvatarCreatorState>>;
    auto* m = VeltSettingEffectsManager();
    if (!m) return Answer::refused("no effects manager");
    // The host's own page comes first and is handled as the meeting copy. The shown page's section
    // is asked only if that page is missing or its manager has no window.
    auto hosted = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(
        m->pageForScene(VLVirtualEffectsMgrCore::kSceneHostPage));
    if (hosted)
      if (const auto& mgr = hosted->humanAvatarSection()->humanAvatarMgrIfAny(); mgr && mgr->humanWindowIfAny())
        return work(MeetingAvatarEditorCopy{}, *mgr);
    return VeltSettingWithAvatarsSection<Answer>([&](auto&, auto& section, auto copy) -> Answer {
      const auto& mgr = section.humanAvatarMgrIfAny();
      // A section without a window is a valid, empty answer; refusals are kept for a search that
      // couldn't be made.
      if (!mgr || !mgr->humanWindowIfAny()) return std::optional<velt_testing::AvatarCreatorState>();
      return work(copy, *mgr);
    });
  }

  template <class Act>
  static Result<> creatorAct(Act&& act) {
    // withCreator() can return only a creator state, so the act's own result is carried out
    // through this variable and the state returned by the lambda is a mere filler.
    Result<> acted = Result<>::done();
    auto found = withCreator([&](auto copy, auto& mgr) -> Result<std::optional<velt_testing::AvatarCreatorState>> {
      acted = act(copy, mgr);
      return std::optional<velt_testing::AvatarCreatorState>();
    });
    // A failed search takes precedence, as the act has not run then.
    if (!found) return Result<>::refused(found.refusal());
    return acted;
  }

  Alone<MainAvatarEditorCopy> main_;
  Alone<MeetingAvatarEditorCopy> meeting_;
};

// Registered while the program's statics are set up. The one object made here holds both pages
// alone, which is how a window opened by one call is still there for the next.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostAvatarEditorHooks>(std::make_unique<AvatarEditorHooks>());

}  // namespace

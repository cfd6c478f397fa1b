/*
 * Exercises the avatar window and its video preview without an editor or a manager, for each copy
 * in EditorCopies. Windows made by open report their closing to one shared client. A preview in a
 * shown window drives a renderer, whose state the tests read back through Copy::preview with the
 * preview's view as the key. A preview outside a window reaches no renderer, so tests that expect
 * a state call shownPreview first. The closing test is bound to the meeting window and its options
 * record.
 */
#include "AvatarEditorFixture.h"
#include "Starling/VLPlainWindow.h"

namespace {

// The manager as the window's delegate: counts the end reports.
template <class Copy>
class WindowClient : public Copy::WindowDelegate {
 public:
  bool respondsToHumanAvatarWindowHasBeenClosed() const override { return true; }
  void humanAvatarWindowHasBeenClosed() override { ++closed; }
  // Adds up over all windows of a test, since open gives them the same client. A test that wants a
  // fresh count sets it back to 0.
  int closed = 0;
};

template <class Copy>
class AvatarWindowTest : public VeltModuleTest {
 protected:
  using Window = typename Copy::Window;
  using Preview = typename Copy::Preview;
  void SetUp() override {
    VeltModuleTest::SetUp();
    MeetingEditorCopy::setUp({});
    MainEditorCopy::setUp({});
  }
  // Scene 3 is the choice where a test does not depend on the scene.
  std::shared_ptr<Window> open(long scene) {
    auto window = Window::initWithFrame({{0, 0}, {700, 700}}, scene);
    window->setDelegate(client);
    return window;
  }
  // A preview in a shown window.
  std::shared_ptr<Preview> shownPreview() {
    window = open(3);
    preview = std::make_shared<Preview>();
    window->contentView()->addSubview(preview);
    window->makeKeyAndOrderFront();
    return preview;
  }
  // Empty as long as no renderer was reached for this view. After a stop there is still a state,
  // with running false, so "never started" and "stopped" can be told apart.
  std::optional<velt_data::Custom3DAvatarPreviewState> state() {
    return Copy::preview(static_cast<NSView*>(preview.get()));
  }

  std::shared_ptr<WindowClient<Copy>> client = std::make_shared<WindowClient<Copy>>();
  std::shared_ptr<Window> window;
  std::shared_ptr<Preview> preview;
};
TYPED_TEST_SUITE(AvatarWindowTest, EditorCopies, EditorCopyNames);

TYPED_TEST(AvatarWindowTest, TheWindowFloatsBorderlessAndOnlyTheHostPageOneMovesByItsBackground) {
  // Scenes 1 and 2 behave alike; scene 3 alone moves by its background and sets an appearance of
  // its own.
  for (long scene : {1L, 2L, 3L}) {
    SCOPED_TRACE(scene);
    auto window = this->open(scene);
    EXPECT_EQ(window->styleMask(), NSWindowStyleMaskBorderless);
    EXPECT_EQ(window->backing(), NSBackingStoreBuffered);
    EXPECT_FALSE(window->isDeferred() || window->isOpaque() || window->isReleasedWhenClosed());
    // AppKit's borderless windows decline to become key by default, so the window class has to
    // allow it for the keyboard to reach the editor.
    EXPECT_TRUE(window->hasShadow() && window->canBecomeKeyWindow());
    EXPECT_EQ(window->backgroundColor(), NSColor::clearColor());
    EXPECT_EQ(window->level(), 3);
    EXPECT_EQ(window->title(), "LN_Create_Your_Avatar_461829");
    EXPECT_EQ(window->isMovableByWindowBackground(), scene == 3);
    EXPECT_EQ(window->appearance(), scene == 3 ? vl_meetingAppearance() : nullptr);
  }
}

// Keeps the keys that reach it past the window.
class KeySink : public NSResponder {
 public:
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

// Asking for a focus move and achieving one are different things: in the third row the window asks
// for the next view once, focus stays where it was, and the Tab is passed on. The last row uses a
// key other than Tab, which is passed on without any request.
TYPED_TEST(AvatarWindowTest, TabIsConsumedOnlyWhenFocusMoved) {
  struct Case {
    std::uint16_t key;
    std::uint64_t flags;
    bool moves;
    int next, previous;
    bool passedOn;
  };
  const Case cases[] = {{48, 0, true, 1, 0, false},
                        {48, 0x20000, true, 0, 1, false},
                        {48, 0, false, 1, 0, true},
                        {0, 0, true, 0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags ? "shift-tab" : c.key == 48 ? (c.moves ? "tab" : "tab, focus stays") : "another key");
    auto w = this->open(3);
    auto sink = std::make_shared<KeySink>();
    // As the next responder, the sink receives just the keys the window does not consume.
    w->setNextResponder(sink);
    w->setKeyFocusMovesForTesting(c.moves);
    w->keyDown(NSEvent::keyDown(c.key, c.flags));
    EXPECT_EQ(w->nextKeyViewSelections(), c.next);
    EXPECT_EQ(w->previousKeyViewSelections(), c.previous);
    EXPECT_EQ(sink->keys.size(), c.passedOn ? 1u : 0u);
  }
}

TYPED_TEST(AvatarWindowTest, CloseDetachesEndsTheSheetClearsTheAlertViewAndReports) {
  auto host = VLPlainWindow::initWithContentRect({{0, 0}, {900, 900}}, true, false, false, false);
  host->makeKeyAndOrderFront();
  auto window = this->open(1);
  // Attaching through the host is what gives the window its hostWindow, so the close below has a
  // link to undo on both sides.
  host->setAlertWindow(window);
  ASSERT_EQ(window->hostWindow(), host);
  auto sheet = NSWindow::make({{0, 0}, {100, 100}}, NSWindowStyleMaskTitled);
  window->beginSheet(sheet);
  window->setAlertView(std::make_shared<NSView>(NSRect{{0, 0}, {50, 50}}));
  window->close();
  EXPECT_EQ(host->alertWindow(), nullptr);
  EXPECT_EQ(window->hostWindow(), nullptr);
  EXPECT_EQ(window->attachedSheet(), nullptr);
  EXPECT_EQ(window->alertView(), nullptr);
  EXPECT_FALSE(window->isVisible());
  // Dropped by its host first, then its own close: both report.
  EXPECT_EQ(this->client->closed, 2);

  // A window on its own reports its close once.
  auto alone = this->open(3);
  alone->makeKeyAndOrderFront();
  // The first part left the count at 2; from here the test counts only for the window on its own.
  this->client->closed = 0;
  alone->close();
  EXPECT_EQ(this->client->closed, 1);

  // The host dropping it, replaced by another window, reports too.
  host->setAlertWindow(alone);
  // The replacement pushes the old window out without a call to its close, and the count goes from
  // 1 to 2.
  host->setAlertWindow(NSWindow::make({{0, 0}, {10, 10}}, NSWindowStyleMaskTitled));
  EXPECT_EQ(this->client->closed, 2);
  EXPECT_FALSE(alone->isVisible());
}

TYPED_TEST(AvatarWindowTest, PreviewStartsOnlyShownAndStopsOnce) {
  auto preview = std::make_shared<typename TypeParam::Preview>();
  // state() looks at the fixture's member, so the preview made here is stored there too.
  this->preview = preview;
  preview->startPreview();
  EXPECT_EQ(preview->renderer(), nullptr);
  EXPECT_EQ(this->state(), std::nullopt);
  // Stopping a preview that never started has to leave no trace, not even a stopped state.
  preview->stopPreview();
  EXPECT_EQ(this->state(), std::nullopt);

  // Replaces the windowless preview with a new one in a shown window.
  this->shownPreview();
  this->preview->startPreview();
  ASSERT_NE(this->preview->renderer(), nullptr);
  auto started = this->state();
  ASSERT_TRUE(started);
  EXPECT_TRUE(started->running && started->renderBound);
  this->preview->stopPreview();
  // The second stop finds the renderer already released and must change nothing.
  this->preview->stopPreview();
  auto stopped = this->state();
  EXPECT_FALSE(stopped->running || stopped->renderBound);
  EXPECT_EQ(this->preview->renderer(), nullptr);
}

TYPED_TEST(AvatarWindowTest, ApplyAndCategoryFetchTheRendererAfresh) {
  this->shownPreview();
  velt_data::Custom3DAvatarComponent look;
  look.elements = {{2, {1, 3}}, {12, {4, 2}}};
  look.colors = {{12, 0x3A2A1A}};
  // Not started: an apply still reaches the renderer of now.
  this->preview->applyPreviewWithComponent(look);
  this->preview->updateHumanAvatarActiveLabel(12);
  auto shown = this->state();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->component, look);
  EXPECT_EQ(shown->applies, 1);
  // The description gathers both calls: the category from the label update, the elements and
  // colours from the apply, with 0x3A2A1A printed as #3A2A1A. "stopped" is right because
  // startPreview has not run yet.
  EXPECT_EQ(
      velt_data::describeCustom3DAvatarPreview(*shown),
      "stopped, category 12, elements {2: (1, 3), 12: (4, 2)}, colours {12: #3A2A1A}, effects {}, applied 1 time");

  this->preview->startPreview();
  // Takes the renderer away while the preview is running. Apply and category look it up again and
  // find none, so the count stays at 1 and the category at 12, even though the preview still holds
  // the renderer it started with.
  TypeParam::removeRenderer();
  this->preview->applyPreviewWithComponent({});
  this->preview->updateHumanAvatarActiveLabel(0);
  EXPECT_EQ(this->state()->applies, 1);
  EXPECT_EQ(this->state()->category, 12);
  // The stop uses the renderer it started on.
  this->preview->stopPreview();
  EXPECT_FALSE(this->state()->running);
}

TYPED_TEST(AvatarWindowTest, NoRendererNoCalls) {
  // Removed before the start, unlike in the test above, so the preview has no renderer to hold on
  // to and all four calls have to do nothing.
  TypeParam::removeRenderer();
  this->shownPreview();
  this->preview->startPreview();
  this->preview->applyPreviewWithComponent({});
  this->preview->updateHumanAvatarActiveLabel(3);
  this->preview->stopPreview();
  EXPECT_EQ(this->state(), std::nullopt);
  EXPECT_EQ(this->preview->renderer(), nullptr);
}

class AvatarWindowMeetingTest : public VeltModuleTest {};

TEST_F(AvatarWindowMeetingTest, TheMeetingApplyPassesAZeroedOptionsRecord) {
  egret_controls::setMeetingPresent(true);
  auto window = VLHumanAvatarWindow::initWithFrame({{0, 0}, {700, 700}}, 3);
  auto preview = std::make_shared<VLHumanAvatarVideoPreview>();
  window->contentView()->addSubview(preview);
  window->makeKeyAndOrderFront();
  preview->startPreview();
  EXPECT_NE(preview->avatarVideoApi(), nullptr);
  preview->applyPreviewWithComponent({});
  auto options = egret_controls::avatarPreviewOptions(static_cast<NSView*>(preview.get()));
  ASSERT_TRUE(options);
  // The record travels beside the component, so each field is checked for a stray value.
  EXPECT_EQ(options->flags, 0);
  EXPECT_EQ(options->mode, 0);
  EXPECT_EQ(options->extra.str(), "");
  preview->stopPreview();
}

}  // namespace

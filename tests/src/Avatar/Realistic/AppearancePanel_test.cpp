/*
 * Checks where the appearance settings panel is placed, what closes it and what it leaves behind
 * once closed or released. PanelFixture sets a host window with an anchor button on a fixed
 * screen; the typed suites run the same checks on both real controllers, while the sizing cases
 * put a fake content of a chosen size under the same controller base. Events are sent through the
 * application, so a controller's monitor meets them before the target window does. Observer counts
 * and a dismissal counter then show whether closing cleaned up and told its owner once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSScreen.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Foundation/NSNotificationCenter.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLSpeecher.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "support/VeltModuleTest.h"

namespace {

// Virtual key codes, as NSEvent's keyCode carries them: they name a key on the keyboard, not a
// character.
constexpr std::uint16_t kEscape = 53;
constexpr std::uint16_t kSpace = 49;
// The content with nothing read: the rows, the pop-up shown.
constexpr double kContentHeight = 224;

// A view that takes the keyboard and records what reaches it.
class RecordingView : public NSView {
 public:
  using NSView::NSView;
  // Without this a window would refuse the view as first responder, and keys sent to the window
  // would not reach it.
  bool acceptsFirstResponder() const override { return true; }
  // The key is recorded and not passed on, so the list holds exactly what got past the monitor.
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  void mouseDown(const NSEvent&) override { ++clicks; }
  // Left and right presses share one counter, so a test compares it with a count taken just
  // before.
  void rightMouseDown(const NSEvent&) override { ++clicks; }
  std::vector<std::uint16_t> keys;
  int clicks = 0;
};

// A content whose fitting size the test says, as the window asks of it.
NSSize gFitting{200, 120};
// loadView takes no argument, so the size comes in through gFitting, which must be set before the
// view is first loaded.
class FakeContent : public VLBaseViewController {
 public:
  // setView has to come before resize, because resize ties the body to view().
  void loadView() override {
    auto root = std::make_shared<NSView>(NSRect{});
    body = std::make_shared<NSView>(NSRect{});
    root->addSubview(body);
    setView(root);
    resize(gFitting);
  }
  void resize(NSSize size) {
    // Remaking drops the earlier width and height. Merely adding new ones would leave two
    // contradicting sizes on the body once the content grows.
    vl_remakeConstraints(body, [&](VLConstraintMaker& make) {
      make.left().equalTo(view());
      make.top().equalTo(view());
      make.width().equalTo(size.width);
      make.height().equalTo(size.height);
    });
  }
  // The content grew: it relays out and says so.
  void grow(NSSize size) {
    resize(size);
    // The block is empty until a controller sets it, and calling an empty std::function throws.
    if (changed) changed();
  }
  // These methods only count or record. The controller base is a template over the copy, so it
  // finds them by name, and renaming one breaks the build rather than a check.
  void reload() { ++reloads; }
  void setContentLayoutDidChange(std::function<void()> block) { changed = std::move(block); }
  void focusInitialAccessibilityElement() { ++focusRequests; }
  void announceTouchUpControlAfterDelay(double delay) { announcements.push_back(delay); }
  std::shared_ptr<NSView> body;
  std::function<void()> changed;
  int reloads = 0, focusRequests = 0;
  std::vector<double> announcements;
};
// Declared ahead because the two types name each other: FakeCopy lists the controller, and the
// controller's base is instantiated with FakeCopy.
class FakeWindowController;
// Pairs the fake content with the real panel window, so the sizing tests still run the panel's own
// code.
struct FakeCopy {
  using AppearanceContent = FakeContent;
  using AppearancePanel = VLRAAppearanceSettingsPanelWindow;
  using AppearanceWindow = FakeWindowController;
};
class FakeWindowController : public VLRAAppearanceSettingsWindowControllerBase<FakeCopy> {
 public:
  static std::shared_ptr<FakeWindowController> init(NSSize fitting) {
    // Set before setUp, which brings in the content. A content loaded earlier keeps the size it
    // was built with, so several controllers of different widths can follow one another.
    gFitting = fitting;
    auto controller = std::make_shared<FakeWindowController>();
    // setUp runs on an object already owned by a shared_ptr; if it fails the caller gets null
    // instead of a half-made controller.
    return controller->setUp() ? controller : nullptr;
  }
};

// A host window on a 1440 x 900 screen whose visible part leaves out a
// 25-point menu bar, with an anchor button in it.
class PanelFixture : public VeltModuleTest {
 protected:
  static constexpr NSRect kScreen{{0, 0}, {1440, 900}};
  static constexpr NSRect kVisible{{0, 0}, {1440, 875}};
  std::shared_ptr<NSWindow> host = NSWindow::make({{200, 300}, {800, 500}}, NSWindowStyleMaskTitled);
  std::shared_ptr<RecordingView> hostContent = std::make_shared<RecordingView>(NSRect{{0, 0}, {800, 500}});
  std::shared_ptr<VLButton> anchor = VLButton::buttonWithColorStyle(1);
  int dismissals = 0;

  void SetUp() override {
    VeltModuleTest::SetUp();
    NSScreen::setScreensWithVisibleFramesForTesting({{kScreen, kVisible}});
    host->contentView()->addSubview(hostContent);
    // On the screen the anchor is {{240, 360}, {40, 32}}: the host's origin 200, 300 plus 40, 60.
    // Its top edge is at 392, so a panel 8 above it has its origin at 240, 400, the point the
    // tests expect.
    anchor->setFrame({{40, 60}, {40, 32}});
    hostContent->addSubview(anchor);
    host->makeKeyAndOrderFront();
  }
  void TearDown() override {
    // The pointer position is static state that outlives a test, so it is put back before the next
    // one.
    NSEvent::setMouseLocationForTesting({});
    VeltModuleTest::TearDown();
  }
  template <class Controller>
  void watch(Controller& controller) {
    // The block captures the fixture. In the typed suite the controller is a member of a derived
    // class, so it is destroyed before the counter it writes to.
    controller.setOnDismiss([this] { ++dismissals; });
  }
  static void send(const NSEvent& event, const std::shared_ptr<NSWindow>& window) {
    // Sending to the window directly would bypass event monitors. A null window stands for an
    // event that belongs to none.
    NSApplication::shared().sendEvent(event, window);
  }
  static NSEvent click(NSEvent::Type type, NSPoint at) { return NSEvent::mouse(type, at); }
  // One showing adds one observation of each kind, so the sum is 2 after one showing and 4 after
  // two. Zero means that nothing still listens to the host.
  static std::size_t hostObservations() {
    return NSNotificationCenter::defaultCenter().observerCount(NSWindowWillCloseNotification) +
           NSNotificationCenter::defaultCenter().observerCount(NSWindowDidMiniaturizeNotification);
  }
};

TEST(AppearancePanelPlacement, AboveTheAnchorInsideTheVisibleFrame) {
  const NSRect visible{{0, 0}, {1440, 875}};
  struct Row {
    const char* name;
    NSRect anchor;
    NSRect visible;
    NSPoint origin;
  };
  // Across, the panel starts at the anchor's left edge, held 8 inside the visible frame: for the
  // anchor at 1300 the limit is 1440 - 300 - 8 = 1132. In the 310-wide frame that limit is 2,
  // below the left limit of 8, and the left one wins.
  const NSSize size{300, 200};
  // Upward, the origin is 360 + 32 + 8 = 400. With the anchor at 660 it would be 700 and the top
  // 900, past 875 - 8 = 867, so the panel goes below: 660 - 8 - 200 = 452. In the 320-high frame
  // the same rule gives 100 - 208 = -108, and nothing pulls it back up.
  const std::vector<Row> rows = {
      {"at the anchor's left edge, 8 above it", {{240, 360}, {40, 32}}, visible, {240, 400}},
      {"8 inside the right edge", {{1300, 360}, {40, 32}}, visible, {1132, 400}},
      {"8 inside the left edge", {{3, 360}, {40, 32}}, visible, {8, 400}},
      {"outside on the left", {{-50, 360}, {40, 32}}, visible, {8, 400}},
      {"the left edge wins in a narrow frame", {{20, 360}, {40, 32}}, {{0, 0}, {310, 875}}, {8, 400}},
      {"below when within 8 of the top", {{240, 660}, {40, 32}}, visible, {240, 452}},
      {"below even off the bottom", {{240, 100}, {40, 32}}, {{0, 0}, {1440, 320}}, {240, -108}},
      {"a visible frame that does not start at zero", {{1500, 360}, {40, 32}}, {{1440, 0}, {1280, 800}}, {1500, 400}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    NSRect frame = vl_appearance_panel::panelFrame(size, row.anchor, row.visible);
    EXPECT_EQ(frame.origin, row.origin);
    // Only the origin is adjusted; a frame too small for the panel does not shrink it.
    EXPECT_EQ(frame.size, size);
  }
}

template <class Controller>
class AppearanceWindowTest : public PanelFixture {
 protected:
  // Made while the fixture is constructed, before SetUp sets the screens and shows the host, so
  // the position has to be worked out at showing time and not at creation.
  std::shared_ptr<Controller> controller = Controller::init();
  std::shared_ptr<typename Controller::Panel> panel() { return controller->panel(); }
};
using Controllers =
    ::testing::Types<VLSTRealisticAvatarAppearanceSettingsWindowController, VLRAAppearanceSettingsWindowController>;
TYPED_TEST_SUITE(AppearanceWindowTest, Controllers, CopyNames<VLSTRealisticAvatarAppearanceSettingsWindowController>);

TYPED_TEST(AppearanceWindowTest, MadeHiddenAsARoundedFloatingPanelAroundItsContent) {
  auto panel = this->panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->cornerRadius(), 12);
  EXPECT_TRUE(panel->styleMask() & 16u);
  EXPECT_EQ(panel->level(), 1);
  EXPECT_FALSE(panel->isMovable());
  EXPECT_TRUE(panel->responseESC());
  EXPECT_FALSE(panel->hidesOnDeactivate());
  EXPECT_EQ(panel->accessibilityTitle(), "Appearance settings");
  EXPECT_TRUE(panel->acceptsFirstResponder());
  EXPECT_FALSE(this->controller->isShowing());
  // The monitor belongs to the shown state: showing installs it and dismissing removes it.
  EXPECT_FALSE(this->controller->hasEventMonitor());

  // The content: its four rows, the panel as wide as the least panel.
  auto content = this->controller->appearanceVC();
  EXPECT_EQ(panel->contentView(), content->view());
  EXPECT_TRUE(content->contentLayoutDidChange());
  EXPECT_EQ(this->controller->panelWidth(), 280);
  auto rows = content->rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->titleLabel()->stringValue(), "Touch up my appearance");
  // The panel view's focus order must be the content's own, since both the key-view loop and the
  // accessibility children are drawn from it.
  EXPECT_EQ(content->panelView()->orderedFocusViews(), content->focusOrderedSubviews());
  EXPECT_EQ(content->view()->fittingSize(), (NSSize{280, kContentHeight}));

  // The key-view loop walks the controls as the panel view names them, a
  // row its shown help button, then its switch.
  auto loop = [&] {
    std::vector<std::shared_ptr<NSView>> out;
    for (const auto& v : content->panelView()->visibleOrderedFocusViews()) {
      // A plain control stands for itself. A row is replaced by the controls inside it, because
      // the loop holds those and not the row.
      auto row = std::dynamic_pointer_cast<VLVEVideoSettingItem>(v);
      if (!row) {
        out.push_back(v);
        continue;
      }
      if (!row->helpButton()->isHidden()) out.push_back(row->helpButton());
      out.push_back(row->toggleView());
    }
    return out;
  };
  EXPECT_EQ(vl_keyViewLoop(content->view()), loop());
  rows[1]->setHidden(true);
  auto walked = vl_keyViewLoop(content->view());
  EXPECT_EQ(walked, loop());
  // The expected list is computed again from the same panel view, so a hidden row left in both
  // lists would still compare equal. This count catches that case.
  EXPECT_EQ(std::count(walked.begin(), walked.end(), rows[1]->toggleView()), 0);
}

TYPED_TEST(AppearanceWindowTest, ShownAsAChildAboveTheAnchorWithFocusAndAnnouncement) {
  this->watch(*this->controller);
  this->controller->showRelativeToView(this->anchor);
  auto panel = this->panel();
  EXPECT_TRUE(this->controller->isShowing());
  EXPECT_EQ(panel->parentWindow(), this->host);
  EXPECT_TRUE(panel->isKeyWindow());
  // The panel's top is 400 + 224 = 624, well under the limit of 867, so it stays above the anchor.
  EXPECT_EQ(panel->frame(), (NSRect{{240, 400}, {280, kContentHeight}}));
  EXPECT_TRUE(this->controller->hasEventMonitor());
  EXPECT_EQ(this->hostObservations(), 2u);
  // The announcement is only queued at this point, with its delay of 2.0; the text joins the
  // control's name and its state.
  EXPECT_EQ(VLSpeecher::delayedRequestsForTesting(),
            (std::vector<VLSpeecher::DelayedRequest>{{"Touch up my appearance, Off, ", 2.0}}));
  // The first control takes the focus on a later turn.
  auto toggle = this->controller->appearanceVC()->touchUpItem()->toggleView();
  // Checked before the queue has run, so a focus set at once during showing would fail here.
  EXPECT_NE(panel->firstResponder(), toggle);
  this->env.runUntilIdle();
  EXPECT_EQ(panel->firstResponder(), toggle);

  // Shown again: the same monitor, the observations once more; one dismissal
  // takes them all away and tells once.
  this->controller->showRelativeToView(this->anchor);
  // The second showing adds two more observations without removing the first two. Dismissing has
  // to drop all four, or the host's closing would still reach a hidden panel.
  EXPECT_EQ(this->hostObservations(), 4u);
  this->controller->dismiss();
  EXPECT_EQ(this->hostObservations(), 0u);
  EXPECT_FALSE(this->controller->hasEventMonitor());
  EXPECT_TRUE(this->host->childWindows().empty());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(this->dismissals, 1);
  // Dismissing a hidden panel does nothing, so the owner is not told a second time.
  this->controller->dismiss();
  EXPECT_EQ(this->dismissals, 1);
}

// Escape anywhere closes the panel and goes no further; hidden, it goes on.
TYPED_TEST(AppearanceWindowTest, EscapeAnywhereClosesThePanelAndIsConsumed) {
  auto other = NSWindow::make({{900, 100}, {300, 200}}, NSWindowStyleMaskTitled);
  auto field = std::make_shared<RecordingView>(NSRect{{0, 0}, {300, 200}});
  other->contentView()->addSubview(field);
  // The field must be first responder, or its key list would stay empty whatever the monitor did.
  other->makeFirstResponder(field);
  this->watch(*this->controller);
  this->controller->showRelativeToView(this->anchor);
  // A key other than Escape passes through the monitor and leaves the panel open.
  this->send(NSEvent::keyDown(kSpace), other);
  EXPECT_TRUE(this->controller->isShowing());
  this->send(NSEvent::keyDown(kEscape), other);
  EXPECT_FALSE(this->controller->isShowing());
  // Only the space arrived: the Escape that closed the panel was swallowed before it reached the
  // other window.
  EXPECT_EQ(field->keys, std::vector<std::uint16_t>{kSpace});
  EXPECT_EQ(this->dismissals, 1);
  this->send(NSEvent::keyDown(kEscape), other);
  EXPECT_EQ(field->keys, (std::vector<std::uint16_t>{kSpace, kEscape}));

  // The panel's own Escape, and cancelOperation, end it the same way.
  this->controller->showRelativeToView(this->anchor);
  // With the monitor gone, the panel's own key handler has to do the closing, and the owner is
  // again told once.
  this->controller->removeEventMonitor();
  this->panel()->keyDown(NSEvent::keyDown(kEscape));
  EXPECT_FALSE(this->controller->isShowing());
  EXPECT_EQ(this->dismissals, 2);
}

TYPED_TEST(AppearanceWindowTest, ClicksOutsideTheAnchorOrThePanelCloseIt) {
  this->watch(*this->controller);
  auto third = NSWindow::make({{900, 100}, {300, 200}}, NSWindowStyleMaskTitled);
  this->controller->showRelativeToView(this->anchor);
  // On the anchor: left alone (the opener's toggle decides).
  this->send(this->click(NSEvent::Type::LeftMouseDown, {50, 70}), this->host);
  // {50, 70} is in the host's coordinates and lies on the anchor, which spans 40 to 80 across and
  // 60 to 92 up. Closing here as well would let the opener's toggle show the panel again at once.
  EXPECT_TRUE(this->controller->isShowing());
  // In a third window: left alone.
  this->send(this->click(NSEvent::Type::LeftMouseDown, {10, 10}), third);
  EXPECT_TRUE(this->controller->isShowing());
  // Inside the panel's content: left alone.
  NSEvent::setMouseLocationForTesting({300, 450});
  // Both positions name one point: the pointer at 300, 450 on the screen, less the panel's origin
  // 240, 400, is 60, 50 in the panel.
  this->send(this->click(NSEvent::Type::LeftMouseDown, {60, 50}), this->panel());
  EXPECT_TRUE(this->controller->isShowing());
  // A right click in the host outside the anchor: closed, and still delivered.
  int clicks = this->hostContent->clicks;
  this->send(this->click(NSEvent::Type::RightMouseDown, {400, 300}), this->host);
  EXPECT_FALSE(this->controller->isShowing());
  EXPECT_EQ(this->hostContent->clicks, clicks + 1);
  EXPECT_EQ(this->dismissals, 1);
  // A press that belongs to no window, with the pointer off the panel.
  this->controller->showRelativeToView(this->anchor);
  // An event without a window has no window coordinates to test, so the pointer decides. At 100,
  // 100 it is off the panel, which spans 240 to 520 across and 400 to 624 up.
  NSEvent::setMouseLocationForTesting({100, 100});
  this->send(this->click(NSEvent::Type::LeftMouseDown, {0, 0}), nullptr);
  EXPECT_FALSE(this->controller->isShowing());
  EXPECT_EQ(this->dismissals, 2);
}

TYPED_TEST(AppearanceWindowTest, TheHostWindowClosingOrMinimisingClosesItOnce) {
  this->watch(*this->controller);
  this->controller->showRelativeToView(this->anchor);
  this->host->miniaturize();
  EXPECT_FALSE(this->controller->isShowing());
  EXPECT_EQ(this->dismissals, 1);
  this->host->deminiaturize();
  this->controller->showRelativeToView(this->anchor);
  // Shown twice on purpose: two observations of the host's closing are now in place, yet the
  // dismissal count may rise only from 1 to 2.
  this->controller->showRelativeToView(this->anchor);
  this->host->close();
  EXPECT_FALSE(this->controller->isShowing());
  EXPECT_EQ(this->dismissals, 2);
  EXPECT_EQ(this->hostObservations(), 0u);
}

TYPED_TEST(AppearanceWindowTest, AnAnchorInNoWindowOrGoneChangesNothing) {
  this->watch(*this->controller);
  auto loose = VLButton::buttonWithColorStyle(1);
  // The button has no superview and so no window to attach to or measure from; like null, it must
  // leave no monitor or observation behind.
  this->controller->showRelativeToView(loose);
  this->controller->showRelativeToView(nullptr);
  EXPECT_FALSE(this->controller->isShowing());
  EXPECT_FALSE(this->controller->hasEventMonitor());
  EXPECT_EQ(this->hostObservations(), 0u);

  this->controller->showRelativeToView(this->anchor);
  NSRect shown = this->panel()->frame();
  this->anchor->removeFromSuperview();
  // The superview and the fixture have both let go of the button. Re-anchoring then has nothing to
  // measure from and must keep the last frame, while dismissing must work without the anchor.
  this->anchor.reset();
  this->controller->resizeToFitContentAndReanchor();
  EXPECT_EQ(this->panel()->frame(), shown);
  this->controller->dismiss();
  EXPECT_FALSE(this->controller->isShowing());
  EXPECT_FALSE(this->controller->hasEventMonitor());
  EXPECT_EQ(this->dismissals, 1);
}

// Released while shown, the controller takes its monitor and observations
// along; the panel is its owner's to order out.
TYPED_TEST(AppearanceWindowTest, ReleasedItLeavesNoMonitorOrObservation) {
  this->controller->showRelativeToView(this->anchor);
  // This reference keeps the panel alive after the controller is gone, so its visibility can still
  // be asked.
  std::shared_ptr<NSWindow> panel = this->panel();
  this->controller.reset();
  EXPECT_EQ(this->hostObservations(), 0u);
  EXPECT_TRUE(panel->isVisible());
  // A monitor left behind would act on this Escape; the panel staying visible shows that none did.
  this->send(NSEvent::keyDown(kEscape), this->host);
  EXPECT_TRUE(panel->isVisible());
}

using PanelWindowTest = PanelFixture;

TEST_F(PanelWindowTest, TheWidthIsTheContentsClampedOnceAndTheHeightFollows) {
  // The width is held between 280 and 460: 200 becomes 280, 600 becomes 460, and 300 is kept.
  EXPECT_EQ(FakeWindowController::init({200, 120})->panelWidth(), 280);
  EXPECT_EQ(FakeWindowController::init({600, 120})->panelWidth(), 460);
  auto controller = FakeWindowController::init({300, 120});
  EXPECT_EQ(controller->panelWidth(), 300);
  // Held apart from the controller so that the content, and the block set on it, survive the
  // controller's release at the end.
  auto held = controller->appearanceVC();
  auto& content = *held;
  // Reloaded at creation before the block was set, and again at each showing.
  EXPECT_EQ(content.reloads, 1);
  controller->showRelativeToView(anchor);
  EXPECT_EQ(content.reloads, 2);
  EXPECT_EQ(content.focusRequests, 1);
  EXPECT_EQ(content.announcements, std::vector<double>{2.0});
  EXPECT_EQ(controller->window()->frame(), (NSRect{{240, 400}, {300, 120}}));

  // Grown wider and taller: the width stays, the panel moves below when it
  // no longer fits above.
  content.grow({500, 300});
  // The content now asks for 500 across, but the width settled at creation stays 300. The top is
  // 400 + 300 = 700, so there is still room above.
  EXPECT_EQ(controller->window()->frame(), (NSRect{{240, 400}, {300, 300}}));
  content.grow({500, 480});
  // Above, the top would be 400 + 480 = 880, past 867. Below, the origin is 360 - 8 - 480 = -128,
  // written here as 352 - 480.
  EXPECT_EQ(controller->window()->frame(), (NSRect{{240, 352 - 480}, {300, 480}}));
  // Gone, the controller's block does nothing.
  controller.reset();
  content.grow({500, 100});
}

TEST_F(PanelWindowTest, AWindowWithoutAScreenIsPlacedOnTheMainScreen) {
  host->setScreenForTesting(nullptr, true);
  auto controller = FakeWindowController::init({300, 120});
  NSRect frame = controller->panelFrameForSize({300, 120}, anchor);
  EXPECT_EQ(frame.origin, (NSPoint{240, 400}));
  // In a main screen 500 wide the right limit is 500 - 300 - 8 = 192, left of the anchor's 240.
  // The changed origin proves that the main screen's visible frame is the one used.
  NSScreen::setScreensWithVisibleFramesForTesting({{kScreen, {{0, 0}, {500, 875}}}});
  EXPECT_EQ(controller->panelFrameForSize({300, 120}, anchor).origin, (NSPoint{192, 400}));
}

// The row of the effects page under the panel's names, both copies.
template <class Row>
class AppearanceRowTest : public VeltModuleTest {
 protected:
  std::shared_ptr<Row> row = Row::initWithFrame();
};
using Rows = ::testing::Types<VLSTRealisticAvatarAppearanceSettingItem, VLRAAppearanceSettingItem>;
TYPED_TEST_SUITE(AppearanceRowTest, Rows, CopyNames<VLSTRealisticAvatarAppearanceSettingItem>);

TYPED_TEST(AppearanceRowTest, EnabledLookChildrenAndKeys) {
  auto& row = *this->row;
  EXPECT_TRUE(row.enabled());
  EXPECT_TRUE(row.helpButton()->isHidden());
  EXPECT_TRUE(row.badgeView()->isHidden());
  EXPECT_EQ(row.titleLabel()->textColor(), StarlingColor::colorWithTokenName("textStrongerNeutral"));
  row.setEnabled(false);
  EXPECT_FALSE(row.toggleView()->isEnabled());
  EXPECT_FALSE(row.iconImageView()->isEnabled());
  // Disabling the row turns off its switch and icon but leaves the help button working.
  EXPECT_TRUE(row.helpButton()->isEnabled());
  EXPECT_EQ(row.titleLabel()->textColor(), StarlingColor::colorWithTokenName("disable"));
  row.setEnabled(true);
  EXPECT_EQ(row.titleLabel()->textColor(), StarlingColor::colorWithTokenName("textStrongerNeutral"));

  std::vector<std::shared_ptr<NSView>> toggleOnly{row.toggleView()};
  // The key-view list names the help button even while it is hidden; the accessibility children
  // leave it out until it shows.
  std::vector<std::shared_ptr<NSView>> both{row.helpButton(), row.toggleView()};
  EXPECT_EQ(row.accessibilityChildren(), toggleOnly);
  EXPECT_EQ(row.canBecomeKeySubViews(), both);
  row.helpButton()->setHidden(false);
  EXPECT_EQ(row.accessibilityChildren(), both);

  // Space goes to the window, other keys up the chain.
  auto window = NSWindow::make({{0, 0}, {300, 60}}, 0);
  auto below = std::make_shared<RecordingView>(NSRect{{0, 0}, {300, 60}});
  window->contentView()->addSubview(below);
  // The row sits inside the recording view, so a key it passes up the responder chain is recorded
  // there.
  below->addSubview(this->row);
  row.keyDown(NSEvent::keyDown(kSpace));
  EXPECT_TRUE(below->keys.empty());
  row.keyDown(NSEvent::keyDown(36));
  EXPECT_EQ(below->keys, std::vector<std::uint16_t>{36});
}

TEST(AppearancePanelView, HiddenControlsDropOutOfFocusAndAccessibility) {
  auto panel = std::make_shared<VLSTRealisticAvatarAppearanceSettingsPanelView>(NSRect{{0, 0}, {300, 200}});
  auto first = std::make_shared<NSView>(NSRect{});
  auto slider = std::make_shared<NSView>(NSRect{});
  auto last = std::make_shared<NSView>(NSRect{});
  for (const auto& v : {first, slider, last}) panel->addSubview(v);
  panel->setOrderedFocusViews({first, slider, last});
  slider->setHidden(true);
  // The two lists filter differently: a view hidden from accessibility still takes the keyboard,
  // whereas a hidden view drops out of both.
  last->setAccessibilityHidden(true);
  EXPECT_EQ(panel->canBecomeKeySubViews(), (std::vector<std::shared_ptr<NSView>>{first, last}));
  EXPECT_EQ(panel->accessibilityChildren(), (std::vector<std::shared_ptr<NSView>>{first}));
  slider->setHidden(false);
  EXPECT_EQ(panel->visibleOrderedFocusViews(), (std::vector<std::shared_ptr<NSView>>{first, slider, last}));

  // Nothing shows: no key views, and the view's own children.
  for (const auto& v : {first, slider, last}) v->setHidden(true);
  // Added as a subview but not named in the focus order, so it can appear only when the ordered
  // views yield nothing.
  auto plain = std::make_shared<NSView>(NSRect{});
  panel->addSubview(plain);
  EXPECT_TRUE(panel->canBecomeKeySubViews().empty());
  EXPECT_EQ(panel->accessibilityChildren(), std::vector<std::shared_ptr<NSView>>{plain});
  // Children set by hand take the place of the view's own in this fallback, and are returned as
  // given although this one is still hidden.
  panel->setAccessibilityChildren({first});
  EXPECT_EQ(panel->accessibilityChildren(), std::vector<std::shared_ptr<NSView>>{first});
}

}  // namespace

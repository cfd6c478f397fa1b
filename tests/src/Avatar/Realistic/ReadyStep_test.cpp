#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "Merlin/VLLogSink.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSRenderSink.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "ps/Controls.h"
#include "src/Avatar/Realistic/RAPageCopies.h"

namespace {

constexpr const char* kFrameSizeLine =
    "[AIAvatarCallback] Ready preview received render frame size change, hide loading";

// The settings service reports a frame-size change of a render of one scene.
void reportFrameSize(VLPSScene scene) {
  ps_controls::fireSinks<ps::IPSRenderMgrSink>([scene](ps::IPSRenderMgrSink& sink) {
    auto* own = dynamic_cast<VLPSRenderSink*>(&sink);
    if (own && own->scene() == scene) sink.OnRenderFrameSizeChanged(nullptr);
  });
}

// How each copy's process tells the page that the preview was redrawn.
template <class Copy>
struct ReadySignal;
template <>
struct ReadySignal<MeetingPageCopy> {
  static void setUp() { app_controls::installMeetingWindowRouter(); }
  static void play() { app_controls::postForceUpdateVideo(0x200000); }
};
template <>
struct ReadySignal<MainPageCopy> {
  static void setUp() {
    ps_controls::installSimulatedService();
    for (VLPSScene scene : {1u, 2u}) ASSERT_NE(VLPSMgr::appMgrForScene(scene)->ensurePSApp(), nullptr);
  }
  static void play() { reportFrameSize(1); }
};

template <class Copy>
class ReadyStepTest : public VeltModuleTest {
 protected:
  using Page = typename Copy::Ready;
  void SetUp() override {
    VeltModuleTest::SetUp();
    ReadySignal<Copy>::setUp();
    page->setDelegate(delegate);
  }
  void signal() {
    ReadySignal<Copy>::play();
    env.runUntilIdle();
  }
  // The veil up, over exactly the preview, its spinner turning at its centre.
  bool veiled() {
    const auto& overlay = page->previewOverlayView();
    const auto& spinner = page->previewLoadingSpinner();
    bool up = overlay->superview() == page->videoPreviewController()->view();
    EXPECT_EQ(spinner->superview() == overlay, up);
    EXPECT_EQ(spinner->isAnimating(), up);
    return up;
  }
  std::shared_ptr<RecordingPageDelegate<Copy>> delegate = std::make_shared<RecordingPageDelegate<Copy>>();
  std::shared_ptr<Page> page = std::make_shared<Page>();
};
TYPED_TEST_SUITE(ReadyStepTest, RAPageCopies, RAPageCopyNames);

// The preview controller's view, the description and Apply; a dark HUD
// veil within the window, always active; a regular spinner, all margins
// flexible, hidden while stopped.
TYPED_TEST(ReadyStepTest, IsBuiltOverTheCopysCameraPreview) {
  auto& page = *this->page;
  auto root = page.view();
  ASSERT_EQ(root->subviews().size(), 3u);
  EXPECT_EQ(root->subviews()[0], page.videoPreviewController()->view());
  EXPECT_EQ(root->subviews()[1], page.descriptionLabel());
  EXPECT_EQ(root->subviews()[2], page.applyButton());
  EXPECT_FALSE(page.videoPreviewController()->parentViewController());
  const auto& text = *page.descriptionLabel();
  EXPECT_EQ(text.stringValue(), "LN_RA_Preview_Page_Description_1107967");
  EXPECT_EQ(text.font(), fontWithTypograph(6, false));
  EXPECT_EQ(text.textColor(), StarlingColor::textStrongNeutral());
  EXPECT_EQ(page.applyButton()->colorStyle(), 0);
  EXPECT_EQ(page.applyButton()->title(), "LN_Realistic_Avatar_Apply_1034845");
  EXPECT_EQ(page.applyButton()->accessibilityLabel(), "LN_Realistic_Avatar_Apply_1034845");
  const auto& veil = *page.previewOverlayView();
  EXPECT_EQ(veil.material(), 13);
  EXPECT_EQ(veil.blendingMode(), 1);
  EXPECT_EQ(veil.state(), 1);
  ASSERT_TRUE(veil.appearance());
  EXPECT_EQ(veil.appearance()->name(), NSAppearanceNameDarkAqua);
  const auto& spinner = *page.previewLoadingSpinner();
  EXPECT_EQ(spinner.style(), NSProgressIndicatorStyle::Spinning);
  EXPECT_EQ(spinner.controlSize(), NSControlSizeRegular);
  EXPECT_EQ(spinner.autoresizingMask(), 45u);
  EXPECT_FALSE(spinner.isDisplayedWhenStopped());
  EXPECT_TRUE(spinner.isIndeterminate());
  EXPECT_EQ(spinner.frame().size, (NSSize{32, 32}));
  EXPECT_FALSE(this->veiled());
}

// Each appearance veils the preview until the process's signal; each
// disappearance takes the veil away, also while it is up.
TYPED_TEST(ReadyStepTest, TheVeilIsBackAtEveryAppearanceUntilTheSignal) {
  PageWindow<typename TestFixture::Page> shown(this->page);
  for (bool signalled : {true, false, true}) {
    SCOPED_TRACE(signalled);
    shown.show();
    EXPECT_TRUE(this->veiled());
    if (signalled) {
      this->signal();
      EXPECT_FALSE(this->veiled());
    }
    shown.hide();
    EXPECT_FALSE(this->veiled());
  }
}

// Apply reports every click, under the veil and after it; a delegate that
// does not answer, or none, hears nothing.
TYPED_TEST(ReadyStepTest, ApplyWorksUnderTheVeil) {
  PageWindow<typename TestFixture::Page> shown(this->page);
  shown.show();
  ASSERT_TRUE(this->veiled());
  this->page->applyButton()->performClick();
  this->page->applyButton()->performClick();
  this->signal();
  this->page->applyButton()->performClick();
  EXPECT_EQ(this->delegate->calls, (std::vector<std::string>{"save", "save", "save"}));
  EXPECT_TRUE(this->page->applyButton()->isEnabled());
  this->delegate->answers = false;
  this->page->applyButton()->performClick();
  EXPECT_EQ(this->delegate->calls.size(), 3u);
  this->delegate.reset();
  this->page->applyButton()->performClick();
}

// At two widths: the preview 42 in at 16:9, the description 16 under it
// with the same margins, Apply 48 under that at the bottom right; the veil
// covers exactly the preview and the spinner sits at its centre.
TYPED_TEST(ReadyStepTest, LayoutFollowsThePageWidth) {
  PageWindow<typename TestFixture::Page> shown(this->page);
  shown.show();
  auto& page = *this->page;
  for (double width : {684.0, 560.0}) {
    SCOPED_TRACE(width);
    shown.resize(width);
    auto preview = page.videoPreviewController()->view();
    NSRect box{{42, 0}, {width - 84, (width - 84) * 0.5625}};
    EXPECT_EQ(preview->frame(), box);
    NSRect text = page.descriptionLabel()->frame();
    EXPECT_EQ(text.origin, (NSPoint{42, box.size.height + 16}));
    EXPECT_DOUBLE_EQ(text.size.width, width - 84);
    NSRect apply = page.applyButton()->frame();
    EXPECT_DOUBLE_EQ(apply.origin.y, text.origin.y + text.size.height + 48);
    EXPECT_DOUBLE_EQ(apply.origin.x + apply.size.width, width - 24);
    EXPECT_DOUBLE_EQ(apply.size.height, 32);
    EXPECT_DOUBLE_EQ(page.view()->frame().size.height, apply.origin.y + 32 + 24);
    EXPECT_EQ(page.previewOverlayView()->frame(), (NSRect{{0, 0}, box.size}));
    NSRect spinner = page.previewLoadingSpinner()->frame();
    EXPECT_EQ(spinner.origin, (NSPoint{(box.size.width - 32) / 2, (box.size.height - 32) / 2}));
  }
}

// The meeting copy listens to the meeting router, not the module's router,
// exactly while it shows, and only to bit 21 of forceUpdateVideo:user:.
class MeetingReadyStepTest : public VeltModuleTest {
 protected:
  std::shared_ptr<VLRAReadyViewController> page = std::make_shared<VLRAReadyViewController>();
  bool veiled() { return page->previewOverlayView()->superview() != nullptr; }
};

TEST_F(MeetingReadyStepTest, OnlyBit21TakesTheVeilAway) {
  app_controls::installMeetingWindowRouter();
  PageWindow<VLRAReadyViewController> shown(page);
  EXPECT_EQ(app_controls::postForceUpdateVideo(0x200000), 0u);
  shown.show();
  EXPECT_FALSE(VLRouterCenter::shared().isTargetRegistered<VLMTForceUpdateProtocol>(page.get()));
  struct Post {
    std::uint64_t flags;
    bool veiledAfter;
  } posts[] = {{0x100000 | 0x400000, true}, {0x1, true}, {0x200000 | 0x1, false}, {0x200000, false}};
  for (const auto& p : posts) {
    EXPECT_EQ(app_controls::postForceUpdateVideo(p.flags), 1u) << p.flags;
    EXPECT_EQ(veiled(), p.veiledAfter) << p.flags;
  }
  shown.hide();
  EXPECT_EQ(app_controls::postForceUpdateVideo(0x200000), 0u);
  // The other optional methods are the protocol's empty ones.
  page->forceUpdateAllVideos(0x200000);
}

TEST_F(MeetingReadyStepTest, WithoutAMeetingRouterTheVeilStaysUntilThePageLeaves) {
  PageWindow<VLRAReadyViewController> shown(page);
  shown.show();
  EXPECT_EQ(app_controls::postForceUpdateVideo(0x200000), 0u);
  app_controls::installMeetingWindowRouter();
  EXPECT_EQ(app_controls::postForceUpdateVideo(0x200000), 0u);
  EXPECT_TRUE(veiled());
  shown.hide();
  EXPECT_FALSE(veiled());
}

// The main copy hears scene 1's render reports, on the main queue, while
// it shows: the first takes the veil away with its log line, later ones
// only log; scene 2's never arrive.
class MainReadyStepTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    ReadySignal<MainPageCopy>::setUp();
    VLLogSink::shared().takeCapturedLines();
  }
  std::size_t logged() {
    auto lines = VLLogSink::shared().takeCapturedLines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find(kFrameSizeLine) != std::string::npos;
    }));
  }
  bool veiled() { return page->previewOverlayView()->superview() != nullptr; }
  std::shared_ptr<VLSTRealisticAvatarReadyViewController> page =
      std::make_shared<VLSTRealisticAvatarReadyViewController>();
};

TEST_F(MainReadyStepTest, OnlySceneOneReportsReachThePage) {
  PageWindow<VLSTRealisticAvatarReadyViewController> shown(page);
  shown.show();
  logged();
  reportFrameSize(2);
  env.runUntilIdle();
  EXPECT_TRUE(veiled());
  EXPECT_EQ(logged(), 0u);

  reportFrameSize(1);
  EXPECT_TRUE(veiled());  // not before the main queue runs
  env.runUntilIdle();
  EXPECT_FALSE(veiled());
  EXPECT_EQ(logged(), 1u);
  reportFrameSize(1);
  env.runUntilIdle();
  EXPECT_FALSE(veiled());
  EXPECT_EQ(logged(), 1u);

  // A report queued as the page leaves finds it gone.
  shown.show();
  reportFrameSize(1);
  shown.hide();
  env.runUntilIdle();
  EXPECT_EQ(logged(), 0u);
  EXPECT_FALSE(VLRouterCenter::shared().isTargetRegistered<VLPSRenderStatusProtocol>(page.get()));
}

}  // namespace

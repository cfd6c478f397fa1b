// The likeness-check step of both processes, alone in a plain window with a
// recording delegate: the service's answers queued per call, its events
// posted as each process's host posts them, the movements drawn from a set
// sequence and time on the virtual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarVerifyIdentityViewController.h"
#include "Darwin/Controls.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Merlin/VLLogSink.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"
#include "ps/IPSVideoDeviceMgrSink.h"
#include "src/Avatar/RealisticAvatarCopies.h"
#include "src/VirtualEffects/CopyNames.h"

namespace {

using Lines = std::vector<std::string>;

// The flow's side: what the step told it.
class RecordingDelegate : public VLSTRealisticAvatarVerifyIdentityViewControllerDelegate,
                          public VLRAVerifyIdentityViewControllerDelegate {
 public:
  void verifyIdentityViewControllerDidBack() override { heard.push_back("back"); }
  void verifyIdentityViewControllerDidVerificationComplete() override { heard.push_back("complete"); }
  void verifyIdentityViewControllerDidContinue(std::shared_ptr<NSBitmapImageRep> bitmap) override {
    heard.push_back("continue");
    bitmaps.push_back(std::move(bitmap));
  }
  Lines heard;
  std::vector<std::shared_ptr<NSBitmapImageRep>> bitmaps;
};

// A call's words.
Lines words(const std::string& call) {
  std::istringstream in(call);
  Lines out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The meeting's host posts on the main queue or from a thread of its own;
// the camera switch is the host's call into the relay on the main thread.
struct MeetingVerifyCopy : MeetingRACopy {
  using Page = VLRAVerifyIdentityViewController;
  using Delegate = VLRAVerifyIdentityViewControllerDelegate;
  static constexpr bool kLogsTimeout = false;
  static void postStatus(std::int32_t status, bool fromHostThread) {
    egret_controls::postRealisticAvatarEvent(
        [status](VLRealisticAvatarProtocol& t) {
          tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_STATUS_CHANGED record{};
          record.verifyStatus = status;
          t.onBioInfoVerifyStatusChanged(record);
        },
        fromHostThread);
  }
  static void postInternalError(std::int32_t code) {
    egret_controls::postRealisticAvatarEvent([code](VLRealisticAvatarProtocol& t) {
      t.onBioInfoVerifyInternalError({nullptr, code});
    });
  }
  static void switchCamera(int) { VLDeviceStatusHelper::shared()->notifyConfCameraSelectedChanged(); }
  // "EnableBioInfoVerify 3 0.000000 0.000000 0.000000 0.000000 64x48 0 """
  static std::size_t modeWord() { return 1; }
};

// The settings service calls its sinks on its own thread; the relay hears
// the default camera change there too.
struct MainVerifyCopy : MainRACopy {
  using Page = VLSTRealisticAvatarVerifyIdentityViewController;
  using Delegate = VLSTRealisticAvatarVerifyIdentityViewControllerDelegate;
  static constexpr bool kLogsTimeout = true;
  static void postStatus(std::int32_t status, bool) {
    ps::PSBioInfoVerifyStatusInfo record;
    record.verifyStatus = status;
    ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>(
        [record](auto& sink) { sink.OnBioInfoVerifyStatusChanged(kRACamera, record); });
  }
  static void postInternalError(std::int32_t code) {
    ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>(
        [code](auto& sink) { sink.OnBioInfoVerifyInternalError(kRACamera, {nullptr, code}); });
  }
  // Between the two cameras, the first switch to the front one.
  static void switchCamera(int count) {
    ps_controls::changeDefaultCamera(count % 2 ? "cam-front" : kRACamera);
    ps_controls::drainServiceThread();
  }
  // "StartBioInfoVerify cam-usb 3 0.000000 0.000000 0.000000 0.000000 64x48 0"
  static std::size_t modeWord() { return 2; }
};

template <class Copy>
class VerifyIdentityTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  using Page = typename Copy::Page;
  std::shared_ptr<Page> page;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<NSImage> photo;
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {684, 600}}, NSWindowStyleMaskTitled);

  void SetUp() override {
    RealisticAvatarCopyTest<Copy>::SetUp();
    ps_controls::setCameras({{kRACamera, "USB Camera", ""}, {"cam-front", "Front Camera", ""}});
    VLDeviceStatusHelper::shared()->startup();
    photo = std::make_shared<NSImage>("photo", NSSize{64, 48});
    photo->setBitmap(std::make_shared<ImageIOBitmap>(ImageIOBitmap{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, 0x7F)}));
    page = std::make_shared<Page>();
    page->setDelegate(std::static_pointer_cast<typename Copy::Delegate>(delegate));
    page->setPhoto(photo);
    show();
  }
  void TearDown() override {
    if (page->hasAppeared()) leave();
    RealisticAvatarCopyTest<Copy>::TearDown();
  }

  void show() {
    page->viewAppear([&] { window->contentView()->addSubview(page->view()); });
    vl_remakeConstraints(page->view(), [&](VLConstraintMaker& make) {
      make.left().equalTo(window->contentView());
      make.top().equalTo(window->contentView());
      make.width().equalTo(window->contentView());
    });
    settle();
    requests();
  }
  void leave() {
    page->viewDisappear([&] { page->view()->removeFromSuperview(); });
    settle();
  }
  void settle() {
    ps_controls::drainServiceThread();
    this->env.runUntilIdle();
  }
  void advance(double seconds) {
    this->env.fastForwardBySeconds(seconds);
    settle();
  }
  void draws(std::vector<std::uint32_t> values) { darwin_controls::setUniformDraws(std::move(values)); }
  void status(std::int32_t value, bool fromHostThread = false) {
    Copy::postStatus(value, fromHostThread);
    settle();
  }
  void internalError(std::int32_t code) {
    Copy::postInternalError(code);
    settle();
  }
  void switchCamera() {
    Copy::switchCamera(++switches_);
    settle();
  }
  void click(const std::shared_ptr<VLButton>& button) {
    ASSERT_FALSE(button->isHidden());
    button->performClick();
    settle();
  }
  void start() { click(page->startButton()); }
  void tryAgain() { click(page->tryAgainButton()); }
  void answerNext(RARequest request, std::vector<std::int64_t> answers) {
    if constexpr (std::is_same_v<Copy, MainVerifyCopy>)
      ps_controls::queueAnswers(Copy::name(request), answers);
    else
      egret_controls::queueAnswers(Copy::name(request), answers);
  }

  // The likeness-check requests since the last call: "enable 3", "update 0",
  // "disable", "moderation".
  Lines requests() {
    Lines out;
    for (const auto& call : this->serviceCalls()) {
      auto w = words(call);
      const std::string& name = w[0];
      if (name == Copy::name(RARequest::EnableVerify)) out.push_back("enable " + w[Copy::modeWord()]);
      if (name == Copy::name(RARequest::UpdateVerify)) out.push_back("update " + w[Copy::modeWord()]);
      if (name == Copy::name(RARequest::DisableVerify)) out.push_back("disable");
      if (name == Copy::name(RARequest::Moderation)) out.push_back("moderation");
    }
    return out;
  }
  // The picture each request carried since the last call.
  Lines pictures() {
    Lines out;
    for (const auto& call : this->serviceCalls()) {
      auto w = words(call);
      if (w[0] == Copy::name(RARequest::EnableVerify) || w[0] == Copy::name(RARequest::UpdateVerify))
        out.push_back(w[Copy::modeWord() + 5] + " rect " + w[Copy::modeWord() + 1] + " flag " + w[Copy::modeWord() + 6]);
    }
    return out;
  }

  // The buttons shown: "Start Back Continue(off)".
  std::string buttons() {
    std::string out;
    auto add = [&](const std::shared_ptr<VLButton>& b, const char* name) {
      if (b->isHidden()) return;
      out += (out.empty() ? "" : " ") + std::string(name) + (b->isEnabled() ? "" : "(off)");
    };
    add(page->startButton(), "Start");
    add(page->backButton(), "Back");
    add(page->continueButton(), "Continue");
    add(page->tryAgainButton(), "Try again");
    return out;
  }
  // The tip: "hidden", or its text and icon.
  std::string tip() {
    auto& t = *page->tipView();
    if (t.isHidden()) return "hidden";
    std::string text = t.label()->stringValue();
    const auto& icon = t.imageView();
    return text + (icon->isHidden() || !icon->image() ? "" : " [" + icon->image()->name() + "]");
  }
  static std::string text(const char* key) { return localizedString(key); }
  static std::string instruction(std::int32_t mode) { return *Page::getTipStringWithMode(mode); }
  static std::string checked(const std::string& shown) { return shown + " [setting_realistic_avatar_check_mark]"; }
  static std::string failed(const char* key) { return text(key) + " [setting_realistic_avatar_red_error]"; }
  std::vector<std::int32_t> pool() { return page->modes(); }
  // The step's own log lines since the last call that hold the fragment.
  Lines logged(const std::string& fragment) {
    Lines out;
    for (const auto& line : VLLogSink::shared().takeCapturedLines())
      if (line.find("VerifyIdentityViewController") != std::string::npos && line.find(fragment) != std::string::npos)
        out.push_back(line);
    return out;
  }

  int switches_ = 0;
  const std::string kUnable = failed("LN_RA_Unable_Verify_1034845");
  const std::string kPhotoUnable = failed("LN_RA_Photo_Unable_Verify_Photo_1034845");
  const std::string kSuccessful = checked(text("LN_RA_Matching_Successful_1034845"));
};

using VerifyCopies = ::testing::Types<MainVerifyCopy, MeetingVerifyCopy>;
TYPED_TEST_SUITE(VerifyIdentityTest, VerifyCopies, CopyNames<MainVerifyCopy>);

TYPED_TEST(VerifyIdentityTest, BuiltInOrderOverTheCameraAndLaidOutBelowIt) {
  auto root = this->page->view();
  const auto& subviews = root->subviews();
  ASSERT_EQ(subviews.size(), 7u);
  EXPECT_EQ(subviews[0], this->page->videoPreviewController()->view());
  EXPECT_EQ(subviews[1], this->page->startButton());
  EXPECT_EQ(subviews[2], this->page->descriptionLabel());
  EXPECT_EQ(subviews[5], this->page->tryAgainButton());
  EXPECT_EQ(subviews[6], this->page->tipView());
  EXPECT_FALSE(this->page->nibName());
  EXPECT_EQ(this->page->startButton()->accessibilityLabel(), this->text("LN_RA_Start_Matching_1034845"));
  EXPECT_EQ(this->page->tryAgainButton()->accessibilityLabel(), "");
  EXPECT_EQ(this->page->descriptionLabel()->stringValue(), this->text("LN_RA_Verify_New_Description_1107967"));
  EXPECT_EQ(this->page->tipView()->accessibilityRole(), "");

  this->draws({0});
  this->start();
  vl_layoutConstraints(this->window->contentView());
  NSRect camera = this->page->videoPreviewController()->view()->frame();
  EXPECT_EQ(camera.origin.x, 42);
  EXPECT_EQ(camera.size.width, 600);
  EXPECT_DOUBLE_EQ(camera.size.height, 600 * 0.5625);
  NSRect start = this->page->startButton()->frame();
  EXPECT_DOUBLE_EQ(start.origin.x + start.size.width / 2, 342);
  EXPECT_DOUBLE_EQ(start.origin.y + start.size.height, camera.size.height - 10);
  EXPECT_EQ(this->page->descriptionLabel()->frame().origin.y, camera.size.height + 16);
  NSRect next = this->page->continueButton()->frame();
  EXPECT_EQ(next.origin.x + next.size.width, 684 - 24);
  EXPECT_EQ(next.size.height, 32);
  NSRect back = this->page->backButton()->frame();
  EXPECT_EQ(back.origin.x + back.size.width, next.origin.x - 8);
  EXPECT_DOUBLE_EQ(back.origin.y + back.size.height / 2, next.origin.y + next.size.height / 2);
  NSRect again = this->page->tryAgainButton()->frame();
  EXPECT_EQ(again.origin.x + again.size.width, 684 - 24);
  EXPECT_EQ(again.size.height, 32);
}

// The button table, and the tip changed only where the steps say.
TYPED_TEST(VerifyIdentityTest, EachPageStatusShowsItsButtons) {
  EXPECT_EQ(this->buttons(), "Start Back Continue(off)");
  EXPECT_EQ(this->tip(), "hidden");
  this->page->tipView()->showWithTipString(std::string("kept"), nullptr);
  struct Case {
    std::int64_t status;
    const char* buttons;
  };
  for (const Case& c : {Case{1, "Back Continue(off)"}, Case{2, "Back Continue"}, Case{3, "Try again"},
                        Case{7, "Try again"}, Case{-1, "Try again"}}) {
    SCOPED_TRACE(c.status);
    this->page->updateUIWithStatus(c.status);
    EXPECT_EQ(this->buttons(), c.buttons);
    EXPECT_EQ(this->tip(), "kept");
  }
  this->page->updateUIWithStatus(0);
  EXPECT_EQ(this->buttons(), "Start Back Continue(off)");
  EXPECT_EQ(this->tip(), "hidden");
}

TYPED_TEST(VerifyIdentityTest, OnlyTheFiveMovementsHaveAnInstruction) {
  using Page = typename TypeParam::Page;
  const char* keys[] = {"LN_RA_Verify_Blink_1034845", "LN_RA_Verify_Open_mouth_1034845",
                        "LN_RA_Verify_Turn_left_1034845", "LN_RA_Verify_Turn_right_1034845",
                        "LN_RA_Verify_Nod_head_1034845"};
  for (std::int32_t mode = 1; mode <= 5; ++mode) EXPECT_EQ(Page::getTipStringWithMode(mode), this->text(keys[mode - 1]));
  for (std::int32_t mode : {0, 6, -1}) EXPECT_FALSE(Page::getTipStringWithMode(mode)) << mode;
}

TYPED_TEST(VerifyIdentityTest, StartEnablesTheDrawnMovementAndShowsItsInstruction) {
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  this->draws({2});
  this->start();
  EXPECT_EQ(this->requests(), Lines{"enable 3"});
  EXPECT_EQ(this->page->pageStatus(), 1);
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  EXPECT_EQ(this->tip(), this->instruction(3));
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 4, 5}));
  EXPECT_EQ(this->page->currentVerifyMode(), 3);
  EXPECT_TRUE(this->page->bioInfoVerifyEnabled());
  EXPECT_TRUE(this->page->hasPendingTimeout());
}

// Each request is built afresh: the photo's bitmap, a zero rect, no flag.
TYPED_TEST(VerifyIdentityTest, RequestsCarryThePhotoAndNothingElse) {
  this->draws({0});
  this->start();
  this->status(1);
  EXPECT_EQ(this->pictures(), (Lines{"\"64x48\" rect 0.000000 flag 0", "\"64x48\" rect 0.000000 flag 0"}));
  this->page->setPhoto(nullptr);
  this->status(1);
  EXPECT_EQ(this->pictures(), Lines{"\"none\" rect 0.000000 flag 0"});
}

TYPED_TEST(VerifyIdentityTest, TwoPassedMovementsCompleteTheCheckOnce) {
  this->draws({0, 0});
  this->start();
  this->requests();
  this->status(1);
  EXPECT_EQ(this->requests(), Lines{"update 0"});
  EXPECT_FALSE(this->page->hasPendingTimeout());
  EXPECT_TRUE(this->page->hasPendingContinuation());
  // The passed movement keeps its text with a check mark for a second.
  this->advance(0.999);
  EXPECT_EQ(this->tip(), this->checked(this->instruction(1)));
  EXPECT_EQ(this->requests(), Lines{});
  this->advance(0.001);
  EXPECT_EQ(this->requests(), Lines{"update 2"});
  EXPECT_EQ(this->tip(), this->instruction(2));
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_EQ(this->page->pageStatus(), 1);

  this->status(1);
  this->advance(1.0);
  EXPECT_EQ(this->requests(), (Lines{"update 0", "disable", "moderation"}));
  EXPECT_EQ(this->tip(), this->kSuccessful);
  EXPECT_EQ(this->buttons(), "Back Continue");
  EXPECT_FALSE(this->page->bioInfoVerifyEnabled());
  EXPECT_EQ(this->delegate->heard, Lines{"complete"});
  this->advance(20);
  EXPECT_EQ(this->requests(), Lines{});
  EXPECT_EQ(this->delegate->heard, Lines{"complete"});
}

// A VERIFYING status neither stops nor extends the movement's 8 s; the
// main copy's timeout writes an empty info line.
TYPED_TEST(VerifyIdentityTest, AMovementThatOnlyVerifiesFailsAtEightSeconds) {
  this->draws({4});
  this->start();
  this->requests();
  this->advance(7.9);
  this->status(0);
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  EXPECT_EQ(this->logged("NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_VERIFYING").size(), 1u);
  this->advance(0.1);
  EXPECT_EQ(this->requests(), Lines{"update 0"});
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->tip(), this->kUnable);
  EXPECT_TRUE(this->page->bioInfoVerifyEnabled());
  EXPECT_EQ(this->page->currentVerifyMode(), 5);
  EXPECT_EQ(this->logged("verificationTimeout]").size(), TypeParam::kLogsTimeout ? 1u : 0u);
}

TYPED_TEST(VerifyIdentityTest, APassCancelsTheTimeout) {
  this->draws({0, 0});
  this->start();
  this->advance(7.0);
  this->status(1);
  this->requests();
  this->advance(0.99);
  EXPECT_EQ(this->requests(), Lines{});
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  // The second movement has its own eight seconds from its instruction.
  this->advance(0.01 + 7.99);
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  this->advance(0.01);
  EXPECT_EQ(this->buttons(), "Try again");
}

// Every failure ends the movement: the timeout cancelled, the service
// paused, Try again offered with the failure's text.
TYPED_TEST(VerifyIdentityTest, FailureStatusesEndTheMovement) {
  struct Case {
    std::int32_t status;
    const char* logged;
    bool photoRefused;
  };
  for (const Case& c : {Case{2, "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_FAILURE", false},
                        Case{3, "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_FAILURE_ID_VERIFY", true},
                        Case{9, " default", false}, Case{-4, " default", false}}) {
    SCOPED_TRACE(c.status);
    this->draws({1});
    if (this->page->pageStatus() == 3)
      this->tryAgain();
    else
      this->start();
    this->requests();
    VLLogSink::shared().takeCapturedLines();
    this->status(c.status);
    EXPECT_EQ(this->requests(), Lines{"update 0"});
    EXPECT_EQ(this->buttons(), "Try again");
    EXPECT_EQ(this->tip(), c.photoRefused ? this->kPhotoUnable : this->kUnable);
    EXPECT_EQ(this->logged(c.logged).size(), 1u);
    EXPECT_FALSE(this->page->hasPendingTimeout());
    this->advance(10);
    EXPECT_EQ(this->requests(), Lines{});
  }
}

// Try again starts a movement at once from all five, after any failure.
TYPED_TEST(VerifyIdentityTest, AnInternalErrorThenTryAgainGivesAFullEightSeconds) {
  this->draws({3, 3});
  this->start();
  this->advance(3);
  this->internalError(-7);
  EXPECT_EQ(this->logged("onBioInfoVerifyInternalError: -7").size(), 1u);
  EXPECT_EQ(this->tip(), this->kUnable);
  this->requests();
  this->tryAgain();
  EXPECT_EQ(this->requests(), (Lines{"moderation", "update 4"}));
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  EXPECT_EQ(this->tip(), this->instruction(4));
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 3, 5}));
  this->advance(7.9);
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  this->advance(0.1);
  EXPECT_EQ(this->buttons(), "Try again");
}

TYPED_TEST(VerifyIdentityTest, APhotoRefusedByModerationFailsTheCheckAndTryAgainGoesBack) {
  TypeParam::answer(RARequest::Moderation, 3);
  this->draws({0, 0});
  this->start();
  this->status(1);
  this->advance(1);
  this->status(1);
  this->advance(1);
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->tip(), this->kPhotoUnable);
  EXPECT_FALSE(this->page->bioInfoVerifyEnabled());
  EXPECT_EQ(this->delegate->heard, Lines{});
  this->requests();
  this->tryAgain();
  EXPECT_EQ(this->requests(), Lines{"moderation"});
  EXPECT_EQ(this->delegate->heard, Lines{"back"});
}

// A refused Start fails without taking the movement; the Try again after
// it asks the service to update a check it never enabled, and takes its
// answer either way.
TYPED_TEST(VerifyIdentityTest, ARefusedStartFailsAndTryAgainUpdatesAsTheServiceAnswers) {
  for (bool updateAccepted : {true, false}) {
    SCOPED_TRACE(updateAccepted);
    this->draws({2, 1});
    this->answerNext(RARequest::EnableVerify, {0});
    this->start();
    EXPECT_EQ(this->requests(), (Lines{"enable 3", "update 0"}));
    EXPECT_EQ(this->buttons(), "Try again");
    EXPECT_EQ(this->tip(), this->kUnable);
    EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(this->page->bioInfoVerifyEnabled());

    this->answerNext(RARequest::UpdateVerify, {updateAccepted ? 1 : 0});
    this->tryAgain();
    EXPECT_EQ(this->requests(), (Lines{"moderation", "update 2"}));
    EXPECT_EQ(this->buttons(), updateAccepted ? "Back Continue(off)" : "Try again");
    EXPECT_EQ(this->tip(), updateAccepted ? this->instruction(2) : this->kUnable);
    EXPECT_EQ(this->page->hasPendingTimeout(), updateAccepted);
    this->leave();
    this->show();
  }
}

TYPED_TEST(VerifyIdentityTest, ARefusedNextMovementFailsAndKeepsTheTip) {
  this->draws({0, 1});
  this->start();
  this->status(1);
  this->answerNext(RARequest::UpdateVerify, {0});
  this->requests();
  this->advance(1);
  EXPECT_EQ(this->requests(), Lines{"update 3"});
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->tip(), this->checked(this->instruction(1)));
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{2, 3, 4, 5}));
  EXPECT_FALSE(this->page->hasPendingTimeout());

  // Try again refused in turn: the tip still shows what it showed.
  this->draws({0});
  this->answerNext(RARequest::UpdateVerify, {0});
  this->tryAgain();
  EXPECT_EQ(this->requests(), (Lines{"moderation", "update 1"}));
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->tip(), this->checked(this->instruction(1)));
}

// A camera switch re-enables a running or failed check with its movement;
// the timeout runs on; idle or completed, nothing happens.
TYPED_TEST(VerifyIdentityTest, ACameraSwitchReEnablesTheCheckWithItsMovement) {
  this->switchCamera();
  EXPECT_EQ(this->requests(), Lines{});

  this->draws({4, 0});
  this->start();
  this->advance(3);
  this->requests();
  VLLogSink::shared().takeCapturedLines();
  this->switchCamera();
  EXPECT_EQ(this->requests(), Lines{"enable 5"});
  EXPECT_EQ(this->logged("camera auto-switched, re-enable bio info verify with mode: 5").size(), 1u);
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  this->advance(4.9);
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  this->advance(0.1);
  EXPECT_EQ(this->buttons(), "Try again");

  // Failed: the failed movement again, and the buttons stay.
  this->requests();
  this->switchCamera();
  EXPECT_EQ(this->requests(), Lines{"enable 5"});
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->tip(), this->kUnable);
}

TYPED_TEST(VerifyIdentityTest, ARefusedReEnableFailsTheCheck) {
  this->draws({0});
  this->start();
  this->answerNext(RARequest::EnableVerify, {0});
  this->requests();
  this->switchCamera();
  EXPECT_EQ(this->requests(), (Lines{"enable 1", "update 0"}));
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->tip(), this->kUnable);
  EXPECT_FALSE(this->page->hasPendingTimeout());
}

TYPED_TEST(VerifyIdentityTest, ACameraSwitchAfterCompletionChangesNothing) {
  this->draws({0, 0});
  this->start();
  this->status(1);
  this->advance(1);
  this->status(1);
  this->advance(1);
  this->requests();
  this->switchCamera();
  EXPECT_EQ(this->requests(), Lines{});
  EXPECT_EQ(this->buttons(), "Back Continue");
}

// Leaving ends the check whatever it was doing; coming back starts at Start.
TYPED_TEST(VerifyIdentityTest, LeavingEndsTheCheckAndComingBackStartsAgain) {
  enum Moment { kRunning, kPaused, kFailedInPause };
  for (Moment moment : {kRunning, kPaused, kFailedInPause}) {
    SCOPED_TRACE(moment);
    this->draws({0, 0});
    this->start();
    if (moment != kRunning) this->status(1);
    if (moment == kFailedInPause) this->status(2);
    this->requests();
    this->leave();
    EXPECT_EQ(this->requests(), Lines{"disable"});
    EXPECT_FALSE(this->page->bioInfoVerifyEnabled());
    EXPECT_FALSE(this->page->hasPendingTimeout());
    EXPECT_FALSE(this->page->hasPendingContinuation());
    this->status(1);
    this->advance(10);
    EXPECT_EQ(this->requests(), Lines{});
    EXPECT_EQ(this->delegate->heard, Lines{});

    this->show();
    EXPECT_EQ(this->buttons(), "Start Back Continue(off)");
    EXPECT_EQ(this->tip(), "hidden");
    EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(this->page->currentVerifyMode(), 0);
  }
}

// A failure during the pause ends the attempt: no next movement, no
// success a second later.
TYPED_TEST(VerifyIdentityTest, AFailureDuringThePauseIsNotFollowedByTheNextMovement) {
  for (std::int32_t failure : {2, 3}) {
    SCOPED_TRACE(failure);
    this->draws({0, 0});
    this->start();
    this->status(1);
    this->advance(0.5);
    this->status(failure);
    this->requests();
    this->advance(2);
    EXPECT_EQ(this->requests(), Lines{});
    EXPECT_EQ(this->buttons(), "Try again");
    EXPECT_EQ(this->delegate->heard, Lines{});
    this->leave();
    this->show();
  }
  // The second movement's pause: a failure there gives no success either.
  this->draws({0, 0});
  this->start();
  this->status(1);
  this->advance(1);
  this->status(1);
  this->internalError(1);
  this->advance(2);
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->delegate->heard, Lines{});
  EXPECT_EQ(this->tip(), this->kUnable);
}

// A pass's continuation acts only on its own attempt: Try again within the
// second leaves the old one idle.
TYPED_TEST(VerifyIdentityTest, ALateContinuationDoesNotActOnTheNextAttempt) {
  this->draws({0, 0});
  this->start();
  this->status(1);
  this->status(2);
  this->advance(0.5);
  this->tryAgain();
  this->requests();
  this->advance(0.6);
  EXPECT_EQ(this->requests(), Lines{});
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(this->tip(), this->instruction(1));
}

TYPED_TEST(VerifyIdentityTest, TwoPassesInOnePauseRunOneContinuation) {
  this->draws({0, 0});
  this->start();
  this->status(1);
  this->advance(0.5);
  this->status(1);
  this->requests();
  this->advance(0.5);
  EXPECT_EQ(this->requests(), Lines{});
  this->advance(0.5);
  EXPECT_EQ(this->requests(), Lines{"update 2"});
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{3, 4, 5}));
  this->advance(2);
  EXPECT_EQ(this->requests(), Lines{});
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  EXPECT_EQ(this->delegate->heard, Lines{});
}

// A pass on a failed page (after the camera switch re-enabled it) checks
// nothing more: no attempt runs.
TYPED_TEST(VerifyIdentityTest, APassWithNoAttemptRunningGoesNowhere) {
  this->draws({0});
  this->start();
  this->status(2);
  this->switchCamera();
  this->status(1);
  EXPECT_EQ(this->tip(), this->checked(this->text("LN_RA_Unable_Verify_1034845")));
  this->requests();
  this->advance(2);
  EXPECT_EQ(this->requests(), Lines{});
  EXPECT_EQ(this->buttons(), "Try again");
}

TYPED_TEST(VerifyIdentityTest, BackAndContinueTellTheFlow) {
  this->click(this->page->backButton());
  EXPECT_EQ(this->delegate->heard, Lines{"back"});
  this->page->updateUIWithStatus(2);
  this->click(this->page->continueButton());
  this->page->setPhoto(nullptr);
  this->click(this->page->continueButton());
  EXPECT_EQ(this->delegate->heard, (Lines{"back", "continue", "continue"}));
  ASSERT_TRUE(this->delegate->bitmaps[0]);
  EXPECT_EQ(this->delegate->bitmaps[0]->pixels(), this->photo->bitmap());
  EXPECT_FALSE(this->delegate->bitmaps[1]);

  // Without a delegate the buttons do nothing beyond the page.
  this->delegate.reset();
  this->click(this->page->backButton());
}

// Off the main thread, events wait for the main queue and are dropped once
// the step has left.
TYPED_TEST(VerifyIdentityTest, EventsFromOtherThreadsReachTheStepOnTheMainThread) {
  this->draws({0});
  this->start();
  TypeParam::postStatus(2, true);
  ps_controls::drainServiceThread();
  DispatchWaitForPoolIdle();
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  this->env.runUntilIdle();
  EXPECT_EQ(this->buttons(), "Try again");

  this->leave();
  this->show();
  this->draws({0});
  this->start();
  TypeParam::postStatus(2, true);
  ps_controls::drainServiceThread();
  DispatchWaitForPoolIdle();
  this->page->viewDisappear([&] { this->page->view()->removeFromSuperview(); });
  this->env.runUntilIdle();
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  EXPECT_EQ(this->tip(), this->instruction(1));
}

// The main copy's relay hears the camera change on the service thread; the
// step acts once the main queue runs.
using MainVerifyIdentityTest = VerifyIdentityTest<MainVerifyCopy>;
TEST_F(MainVerifyIdentityTest, TheRelaysCameraSwitchWaitsForTheMainQueue) {
  draws({2});
  start();
  requests();
  ps_controls::changeDefaultCamera("cam-front");
  ps_controls::drainServiceThread();
  EXPECT_EQ(requests(), Lines{});
  env.runUntilIdle();
  EXPECT_EQ(requests(), Lines{"enable 3"});
}

}  // namespace

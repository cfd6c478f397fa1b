// Camera switches, leaving the step, the pause between movements and events from other threads.

#include "src/Avatar/Realistic/VerifyIdentityFixture.h"

namespace {

template <class Copy>
class VerifyIdentityAttemptsTest : public VerifyIdentityTest<Copy> {};
TYPED_TEST_SUITE(VerifyIdentityAttemptsTest, VerifyCopies, CopyNames<MainVerifyCopy>);

// A camera switch re-enables a running or failed check with its movement;
// the timeout runs on; idle or completed, nothing happens.
TYPED_TEST(VerifyIdentityAttemptsTest, ACameraSwitchReEnablesTheCheckWithItsMovement) {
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
TYPED_TEST(VerifyIdentityAttemptsTest, ARefusedReEnableFailsTheCheck) {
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
TYPED_TEST(VerifyIdentityAttemptsTest, ACameraSwitchAfterCompletionChangesNothing) {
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
TYPED_TEST(VerifyIdentityAttemptsTest, LeavingEndsTheCheckAndComingBackStartsAgain) {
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
TYPED_TEST(VerifyIdentityAttemptsTest, AFailureDuringThePauseIsNotFollowedByTheNextMovement) {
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
TYPED_TEST(VerifyIdentityAttemptsTest, ALateContinuationDoesNotActOnTheNextAttempt) {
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
TYPED_TEST(VerifyIdentityAttemptsTest, TwoPassesInOnePauseRunOneContinuation) {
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
// With no check running (idle, passed, or failed and re-enabled by a camera
// switch) a status is logged by name and changes nothing: no pause is sent,
// the tip and the buttons stay as they are.
TYPED_TEST(VerifyIdentityAttemptsTest, AStatusWithNoCheckRunningIsOnlyLogged) {
  enum Moment { kIdle, kPassed, kFailedAndSwitched };
  struct Case {
    Moment moment;
    std::int32_t status;
    const char* logged;
  };
  const char* kSuccess = "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_SUCCESS";
  for (const Case& c :
       {Case{kIdle, 1, kSuccess}, Case{kIdle, 2, "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_FAILURE"},
        Case{kIdle, 3, "NVQ_MC_VIDEO_DEVICE_BIO_INFO_VERIFY_STATUS_FAILURE_ID_VERIFY"}, Case{kIdle, 9, " default"},
        Case{kPassed, 1, kSuccess}, Case{kPassed, 2, "STATUS_FAILURE"}, Case{kFailedAndSwitched, 1, kSuccess}}) {
    SCOPED_TRACE(std::to_string(c.moment) + " " + std::to_string(c.status));
    this->draws({0, 0});
    if (c.moment != kIdle) this->start();
    if (c.moment == kPassed) {
      this->status(1);
      this->advance(1);
      this->status(1);
      this->advance(1);
    } else if (c.moment == kFailedAndSwitched) {
      this->status(2);
      this->switchCamera();
    }
    auto buttons = this->buttons(), tip = this->tip();
    auto heard = this->delegate->heard;
    this->requests();
    VLLogSink::shared().takeCapturedLines();
    this->status(c.status);
    EXPECT_EQ(this->logged(c.logged).size(), 1u);
    this->advance(10);
    EXPECT_EQ(this->requests(), Lines{});
    EXPECT_EQ(this->buttons(), buttons);
    EXPECT_EQ(this->tip(), tip);
    EXPECT_EQ(this->delegate->heard, heard);
    this->leave();
    this->show();
  }
}
// Off the main thread, events wait for the main queue and are dropped once
// the step has left.
TYPED_TEST(VerifyIdentityAttemptsTest, EventsFromOtherThreadsReachTheStepOnTheMainThread) {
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

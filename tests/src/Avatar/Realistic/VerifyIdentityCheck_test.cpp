// The likeness check run: passed movements, timeouts, failures and refusals.

#include "src/Avatar/Realistic/VerifyIdentityFixture.h"

namespace {

// Runs the step from Start to its end by feeding it verify statuses and virtual time, then
// compares the requests sent, the buttons, the tip and the modes left to draw. A draw is an index
// into the modes still in the pool: draws {0, 0} give mode 1 from {1, 2, 3, 4, 5}, then mode 2
// from {2, 3, 4, 5}. Reading requests() or logged() also empties what it read, so a bare
// requests() call sets the point from which the next comparison counts.
template <class Copy>
class VerifyIdentityCheckTest : public VerifyIdentityTest<Copy> {};
TYPED_TEST_SUITE(VerifyIdentityCheckTest, VerifyCopies, CopyNames<MainVerifyCopy>);

TYPED_TEST(VerifyIdentityCheckTest, TwoPassedMovementsCompleteTheCheckOnce) {
  this->draws({0, 0});
  this->start();
  this->requests();
  this->status(1);
  // A pass pauses the service with mode 0 at once and drops the movement's timeout; the next
  // movement waits for a continuation one second later.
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
  // The second pass draws nothing more: after its second the check is disabled, then the photo's
  // moderation is asked for, and an accepted photo leads to the success tip.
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
TYPED_TEST(VerifyIdentityCheckTest, AMovementThatOnlyVerifiesFailsAtEightSeconds) {
  this->draws({4});
  this->start();
  this->requests();
  this->advance(7.9);
  // Status 0 is the VERIFYING one. It is logged but sends nothing, so the "update 0" below comes
  // from the timeout at 7.9 + 0.1 = 8 s.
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
TYPED_TEST(VerifyIdentityCheckTest, APassCancelsTheTimeout) {
  this->draws({0, 0});
  this->start();
  this->advance(7.0);
  this->status(1);
  this->requests();
  // At 7.99 s from Start the page is still in the second after the pass. The continuation falls
  // due at 8.0 s, just when the first timeout would have fired had the pass left it running.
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
TYPED_TEST(VerifyIdentityCheckTest, FailureStatusesEndTheMovement) {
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
    // The first case begins from Start; the later ones find the page failed by the case before,
    // with Start hidden, and click() insists on a visible button.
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
TYPED_TEST(VerifyIdentityCheckTest, AnInternalErrorThenTryAgainGivesAFullEightSeconds) {
  this->draws({3, 3});
  this->start();
  this->advance(3);
  this->internalError(-7);
  EXPECT_EQ(this->logged("onBioInfoVerifyInternalError: -7").size(), 1u);
  EXPECT_EQ(this->tip(), this->kUnable);
  this->requests();
  this->tryAgain();
  // Draw 3 from all five gives mode 4 again; had the pool stayed at {1, 2, 3, 5}, it would have
  // given 5. Moderation is asked before the movement is sent.
  EXPECT_EQ(this->requests(), (Lines{"moderation", "update 4"}));
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  EXPECT_EQ(this->tip(), this->instruction(4));
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 3, 5}));
  this->advance(7.9);
  EXPECT_EQ(this->buttons(), "Back Continue(off)");
  this->advance(0.1);
  EXPECT_EQ(this->buttons(), "Try again");
}
TYPED_TEST(VerifyIdentityCheckTest, APhotoRefusedByModerationFailsTheCheckAndTryAgainGoesBack) {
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
  // With the photo itself refused, Try again asks for moderation once more and reports back to the
  // flow instead of drawing a movement.
  this->tryAgain();
  EXPECT_EQ(this->requests(), Lines{"moderation"});
  EXPECT_EQ(this->delegate->heard, Lines{"back"});
}
// A refused Start fails without taking the movement; the Try again after
// it asks the service to update a check it never enabled, and takes its
// answer either way.
TYPED_TEST(VerifyIdentityCheckTest, ARefusedStartFailsAndTryAgainUpdatesAsTheServiceAnswers) {
  for (bool updateAccepted : {true, false}) {
    SCOPED_TRACE(updateAccepted);
    this->draws({2, 1});
    // The zero refuses the enable. Draw 2 had picked mode 3, but a movement leaves the pool only
    // once the service accepts it, so all five remain.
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
    // Leaving and showing the page again returns it to its first state, so the next round can
    // click Start.
    this->leave();
    this->show();
  }
}
TYPED_TEST(VerifyIdentityCheckTest, ARefusedNextMovementFailsAndKeepsTheTip) {
  this->draws({0, 1});
  this->start();
  this->status(1);
  // This has to follow the pass: the pass sends an "update 0" of its own, which would use up the
  // refusal meant for the next movement.
  this->answerNext(RARequest::UpdateVerify, {0});
  this->requests();
  this->advance(1);
  EXPECT_EQ(this->requests(), Lines{"update 3"});
  EXPECT_EQ(this->buttons(), "Try again");
  EXPECT_EQ(this->tip(), this->checked(this->instruction(1)));
  // Draw 1 from {2, 3, 4, 5} picked mode 3, and the refusal leaves it in the pool.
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

}  // namespace

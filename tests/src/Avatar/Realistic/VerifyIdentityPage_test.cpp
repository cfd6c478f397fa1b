// The likeness-check step's views, buttons, instructions and requests, and its reports to the flow.

#include "src/Avatar/Realistic/VerifyIdentityFixture.h"

namespace {

// Checks what the page is built from, which buttons each page status shows, which modes have an
// instruction, and what a click sends to the service or the delegate. Each test starts from the
// page as the fixture has shown it, with Start on offer, all five modes in the pool and the
// requests made while showing it discarded. The suite runs once per copy.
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
  // The frames are measured with a movement running, so Start is no longer shown but still has its
  // place. The 600-wide camera is centred in the 684-wide window: (684 - 600) / 2 = 42, with its
  // middle at 42 + 300 = 342.
  vl_layoutConstraints(this->window->contentView());
  NSRect camera = this->page->videoPreviewController()->view()->frame();
  EXPECT_EQ(camera.origin.x, 42);
  EXPECT_EQ(camera.size.width, 600);
  EXPECT_DOUBLE_EQ(camera.size.height, 600 * 0.5625);
  NSRect start = this->page->startButton()->frame();
  EXPECT_DOUBLE_EQ(start.origin.x + start.size.width / 2, 342);
  // The camera is 337.5 high, so Start ends at 327.5, over the picture, and the description begins
  // at 353.5, below it.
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
  // A tip placed by hand shows that the statuses in the table leave the tip alone, while status 0
  // at the end hides it.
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
  for (std::int32_t mode = 1; mode <= 5; ++mode)
    EXPECT_EQ(Page::getTipStringWithMode(mode), this->text(keys[mode - 1]));
  // A mode outside 1 to 5 gives an empty optional, so the fixture's instruction(), which
  // dereferences the result, must be given 1 to 5.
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
  // Draw 2 is an index, not a mode: it picks the third of {1, 2, 3, 4, 5}, which is 3, and the
  // accepted movement leaves the pool.
  EXPECT_EQ(this->pool(), (std::vector<std::int32_t>{1, 2, 4, 5}));
  EXPECT_EQ(this->page->currentVerifyMode(), 3);
  EXPECT_TRUE(this->page->bioInfoVerifyEnabled());
  EXPECT_TRUE(this->page->hasPendingTimeout());
}
// Each request is built afresh: the photo's bitmap, a zero rect, no flag.
TYPED_TEST(VerifyIdentityTest, RequestsCarryThePhotoAndNothingElse) {
  this->draws({0});
  this->start();
  // The pass adds the pausing update, so two pictures are read below, one from the enable and one
  // from the pause.
  this->status(1);
  EXPECT_EQ(this->pictures(), (Lines{"\"64x48\" rect 0.000000 flag 0", "\"64x48\" rect 0.000000 flag 0"}));
  // Clearing the photo between two requests shows that the picture is read as each one is built;
  // one kept from Start would still say 64x48.
  this->page->setPhoto(nullptr);
  this->status(1);
  EXPECT_EQ(this->pictures(), Lines{"\"none\" rect 0.000000 flag 0"});
}
TYPED_TEST(VerifyIdentityTest, BackAndContinueTellTheFlow) {
  this->click(this->page->backButton());
  EXPECT_EQ(this->delegate->heard, Lines{"back"});
  // Setting the status directly turns Continue on without running a check.
  this->page->updateUIWithStatus(2);
  this->click(this->page->continueButton());
  // Continue still reports when there is no photo and hands over a null bitmap, so a delegate must
  // be ready for one.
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

}  // namespace

// The create-background flow over the effects page and its container.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppKit/NSAccessibilityNotification.h"
#include "EffectsPageFixture.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/View/VLAIImageWebViewController.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "testing/Effects/CreateBackgroundTestApi.h"

namespace {
// The base class depends on Copy, so its members aren't found by plain name lookup; the using
// declarations bring in page and env. Other inherited names are reached through this.
template <class Copy>
class CreateFlowTest : public EffectsPageFixture<Copy> {
 protected:
  using EffectsPageFixture<Copy>::page;
  using EffectsPageFixture<Copy>::env;
  // Valid only once the flow has been opened, since it dereferences the container.
  std::shared_ptr<NSView> flow() { return page->createVC()->view(); }
  int focusPostsFor(const std::shared_ptr<NSView>& view) {
    int n = 0;
    for (const auto& p : NSAccessibilityPostedNotificationsForTesting())
      n += p.element.lock() == view && p.notification == NSAccessibilityFocusedUIElementChangedNotification;
    return n;
  }
};
TYPED_TEST_SUITE(CreateFlowTest, PageCopies, PageCopyNames);
}  // namespace

// Opening tracks the Create tile, adds the container once, 16 below the
// preview to the bottom, in place of the strip and the list, and puts the
// focus on the back arrow after the turn.
TYPED_TEST(CreateFlowTest, OpeningShowsTheFlowInPlaceOfTheStripAndTheList) {
  // The answers are in place before the page opens, so that it can read them while it loads.
  this->answer(kEverySection);
  this->open();
  this->page->vbViewModelRequestCreateBackground();
  const auto& container = this->page->createVC();
  EXPECT_EQ(container->parentViewController(), this->page);
  EXPECT_TRUE(std::dynamic_pointer_cast<VLAIImageWebViewController>(container->webViewController()));
  EXPECT_TRUE(this->page->isCreateBackgroundFlowShown());
  EXPECT_TRUE(this->page->tabView()->isHidden());
  EXPECT_TRUE(this->page->imageScrollView()->isHidden());
  // The frames are only meaningful after a layout pass, as opening adds the container but this
  // test reads its position.
  this->layOut();
  auto preview = this->page->videoPreviewController()->view()->frame();
  auto frame = this->flow()->frame();
  // The gap starts at the preview's lower edge, so y grows downwards here and the bottom is the
  // larger number, 628.
  EXPECT_EQ(frame.origin.y, preview.maxY() + VLVirtualEffectsPage::kCreateFlowGap);
  EXPECT_EQ(frame.maxY(), 628);
  EXPECT_EQ(frame.size.width, 480);
  ASSERT_EQ(VLClientV2EventTracker::trackedEventsForTesting().size(), 1u);
  EXPECT_EQ(VLClientV2EventTracker::trackedEventsForTesting()[0],
            (VLClientV2EventTelemetry{260, 120, std::nullopt, 1, 1261, 794}));

  const auto& back = container->backButton();
  // Checked before the run loop turns: focus moved at once would pass the later check but break
  // the deferral.
  EXPECT_NE(this->window->firstResponder(), back) << "not before the turn";
  this->env.runUntilIdle();
  EXPECT_EQ(this->window->firstResponder(), back);
  EXPECT_EQ(this->focusPostsFor(back), 1);

  // A tab closes the flow; the next opening reuses the container and its page.
  auto ai = container->webViewController();
  // Index and tag are different numbers: clicking the tab at index 2 selects the tab tagged 1.
  this->page->tabView()->clickTabAtIndex(2);
  EXPECT_FALSE(this->page->isCreateBackgroundFlowShown());
  EXPECT_FALSE(this->page->tabView()->isHidden() || this->page->imageScrollView()->isHidden());
  EXPECT_EQ(this->page->selectedTabTag(), 1);
  this->page->vbViewModelRequestCreateBackground();
  // Adding the container a second time would make this 2.
  EXPECT_EQ(this->page->childViewControllers().size(), 1u);
  EXPECT_EQ(this->page->createVC()->webViewController(), ai);
  // Last among the subviews means in front of the rest, also on the second opening.
  EXPECT_EQ(this->page->view()->subviews().back(), this->flow());
  // Reusing the container doesn't silence tracking: two openings give two events.
  EXPECT_EQ(VLClientV2EventTracker::trackedEventsForTesting().size(), 2u);
}

// Back hides the flow and, after the turn, the visible Create tile gets the
// focus; without one nothing is focused.
TYPED_TEST(CreateFlowTest, BackReturnsTheFocusToTheCreateTile) {
  this->answer(kEverySection);
  this->answer({{"IsGenerativeAIVBEnabled", 1}});
  this->open();
  this->page->tabView()->clickTabAtIndex(2);
  this->page->vbViewModelRequestCreateBackground();
  // Lets the opening's own focus move finish first, so that it can't mix with the one that back
  // starts.
  this->env.runUntilIdle();
  std::shared_ptr<NSView> createTile;
  // The tile is looked up before back is pressed. Items of other classes give a null tile and
  // hence a null model, so only an action item holding a Create model counts.
  for (const auto& item : this->page->collectionView()->visibleItems()) {
    auto tile = std::dynamic_pointer_cast<VLVECollectionViewVBActionItem>(item);
    auto* model = tile ? dynamic_cast<VLVirtualEffectsVBTile*>(tile->model().get()) : nullptr;
    if (model && model->vbItemType() == kVLVBItemCreate) createTile = tile->view();
  }
  ASSERT_TRUE(velt_testing::CreateBackgroundTestApi(this->page).pressBack());
  EXPECT_FALSE(this->page->isCreateBackgroundFlowShown());
  EXPECT_FALSE(this->page->tabView()->isHidden());
  // Skips only after the checks that the flow closed and the tabs returned, so those still run for
  // a copy that lists no Create tile.
  if (!createTile) GTEST_SKIP() << "no Create tile listed here";
  EXPECT_EQ(this->focusPostsFor(createTile), 0) << "not before the turn";
  this->env.runUntilIdle();
  EXPECT_EQ(this->focusPostsFor(createTile), 1);
}

// The container alone: back does nothing until its owner sets the block;
// the focus moves only in a window; the arrow reads "Back".
TYPED_TEST(CreateFlowTest, TheContainersHeaderBackArrowAndFocus) {
  auto container = std::make_shared<VLVECreateBackgroundContainerVC>();
  container->backButton()->performClick();  // no block yet
  int backs = 0;
  container->setOnBackTapped([&] { ++backs; });
  container->backButton()->performClick();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(container->backButton()->title(), "");
  EXPECT_EQ(container->backButton()->accessibilityLabel(), "Back");
  EXPECT_EQ(container->titleLabel()->stringValue(), "LN_VB_Create_Background_Title_1208617");

  // The view is in no window yet, so even after a turn of the loop no focus notification may be
  // posted.
  container->focusBackButton();
  this->env.runUntilIdle();
  EXPECT_EQ(this->focusPostsFor(container->backButton()), 0);

  auto host = NSWindow::make({{0, 0}, {480, 400}}, NSWindowStyleMaskTitled);
  host->setContentView(container->view());
  vl_layoutConstraints(host->contentView());
  auto header = container->headerView()->frame();
  EXPECT_EQ(header.size.height, 44);
  EXPECT_EQ(header.origin.y, 0);
  auto back = container->backButton()->frame();
  // A 28-point arrow centred in the 44-point header leaves (44 - 28) / 2 = 8 above it.
  EXPECT_EQ(back, (NSRect{{12, 8}, {28, 28}}));
  auto aiPage = container->webViewController()->view()->frame();
  // The web page takes the rest of the window below the header: 400 - 44 = 356.
  EXPECT_EQ(aiPage, (NSRect{{0, 44}, {480, 356}}));
  container->focusBackButton();
  this->env.runUntilIdle();
  EXPECT_EQ(host->firstResponder(), container->backButton());
  EXPECT_EQ(this->focusPostsFor(container->backButton()), 1);
}

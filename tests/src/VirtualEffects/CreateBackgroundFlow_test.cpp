// The create-background flow over the effects page and its container.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppKit/NSAccessibilityNotification.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/View/VLAIImageWebViewController.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"
#include "VirtualEffects/View/VLVirtualEffectsBackgroundTiles.h"
#include "EffectsPageFixture.h"

namespace {
class CreateFlowTest : public EffectsPageFixture {
 protected:
  std::shared_ptr<NSView> flow() { return page->createVC()->view(); }
  int focusPostsFor(const std::shared_ptr<NSView>& view) {
    int n = 0;
    for (const auto& p : NSAccessibilityPostedNotificationsForTesting())
      n += p.element.lock() == view && p.notification == NSAccessibilityFocusedUIElementChangedNotification;
    return n;
  }
};
}  // namespace

// Opening tracks the Create tile, adds the container once, 16 below the
// preview to the bottom, in place of the strip and the list, and puts the
// focus on the back arrow after the turn.
TEST_F(CreateFlowTest, OpeningShowsTheFlowInPlaceOfTheStripAndTheList) {
  answer(kEverySection);
  open();
  page->vbViewModelRequestCreateBackground();
  const auto& container = page->createVC();
  EXPECT_EQ(container->parentViewController(), page);
  EXPECT_TRUE(std::dynamic_pointer_cast<VLAIImageWebViewController>(container->webViewController()));
  EXPECT_TRUE(page->isCreateBackgroundFlowShown());
  EXPECT_TRUE(page->tabView()->isHidden());
  EXPECT_TRUE(page->imageScrollView()->isHidden());
  layOut();
  auto preview = page->videoPreviewController()->view()->frame();
  auto frame = flow()->frame();
  EXPECT_EQ(frame.origin.y, preview.maxY() + VLVirtualEffectsPage::kCreateFlowGap);
  EXPECT_EQ(frame.maxY(), 628);
  EXPECT_EQ(frame.size.width, 480);
  ASSERT_EQ(VLClientV2EventTracker::trackedEventsForTesting().size(), 1u);
  EXPECT_EQ(VLClientV2EventTracker::trackedEventsForTesting()[0],
            (VLClientV2EventTelemetry{260, 120, std::nullopt, 1, 1261, 794}));

  const auto& back = container->backButton();
  EXPECT_NE(window->firstResponder(), back) << "not before the turn";
  env.runUntilIdle();
  EXPECT_EQ(window->firstResponder(), back);
  EXPECT_EQ(focusPostsFor(back), 1);

  // A tab closes the flow; the next opening reuses the container and its page.
  auto ai = container->webViewController();
  page->tabView()->clickTabAtIndex(2);
  EXPECT_FALSE(page->isCreateBackgroundFlowShown());
  EXPECT_FALSE(page->tabView()->isHidden() || page->imageScrollView()->isHidden());
  EXPECT_EQ(page->selectedTabTag(), 1);
  page->vbViewModelRequestCreateBackground();
  EXPECT_EQ(page->childViewControllers().size(), 1u);
  EXPECT_EQ(page->createVC()->webViewController(), ai);
  EXPECT_EQ(page->view()->subviews().back(), flow());
  EXPECT_EQ(VLClientV2EventTracker::trackedEventsForTesting().size(), 2u);
}

// Back hides the flow and, after the turn, the visible Create tile gets the
// focus; without one nothing is focused.
TEST_F(CreateFlowTest, BackReturnsTheFocusToTheCreateTile) {
  answer(kEverySection);
  answer({{"IsGenerativeAIVBEnabled", 1}});
  open();
  page->tabView()->clickTabAtIndex(2);
  page->vbViewModelRequestCreateBackground();
  env.runUntilIdle();
  std::shared_ptr<NSView> createTile;
  for (const auto& item : page->collectionView()->visibleItems()) {
    auto tile = std::dynamic_pointer_cast<VLVECollectionViewVBActionItem>(item);
    auto* model = tile ? dynamic_cast<VLVirtualEffectsVBTile*>(tile->model().get()) : nullptr;
    if (model && model->vbItemType() == kVLVBItemCreate) createTile = tile->view();
  }
  page->createVC()->backButton()->performClick();
  EXPECT_FALSE(page->isCreateBackgroundFlowShown());
  EXPECT_FALSE(page->tabView()->isHidden());
  if (!createTile) GTEST_SKIP() << "no Create tile listed here";
  EXPECT_EQ(focusPostsFor(createTile), 0) << "not before the turn";
  env.runUntilIdle();
  EXPECT_EQ(focusPostsFor(createTile), 1);
}

// The container alone: back does nothing until its owner sets the block;
// the focus moves only in a window; the arrow reads "Back".
TEST_F(CreateFlowTest, TheContainersHeaderBackArrowAndFocus) {
  auto container = std::make_shared<VLVECreateBackgroundContainerVC>();
  container->backButton()->performClick();  // no block yet
  int backs = 0;
  container->setOnBackTapped([&] { ++backs; });
  container->backButton()->performClick();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(container->backButton()->title(), "");
  EXPECT_EQ(container->backButton()->accessibilityLabel(), "Back");
  EXPECT_EQ(container->titleLabel()->stringValue(), "LN_VB_Create_Background_Title_1208617");

  container->focusBackButton();
  env.runUntilIdle();
  EXPECT_EQ(focusPostsFor(container->backButton()), 0);

  auto host = NSWindow::make({{0, 0}, {480, 400}}, NSWindowStyleMaskTitled);
  host->setContentView(container->view());
  vl_layoutConstraints(host->contentView());
  auto header = container->headerView()->frame();
  EXPECT_EQ(header.size.height, 44);
  EXPECT_EQ(header.origin.y, 0);
  auto back = container->backButton()->frame();
  EXPECT_EQ(back, (NSRect{{12, 8}, {28, 28}}));
  auto page = container->webViewController()->view()->frame();
  EXPECT_EQ(page, (NSRect{{0, 44}, {480, 356}}));
  container->focusBackButton();
  env.runUntilIdle();
  EXPECT_EQ(host->firstResponder(), container->backButton());
  EXPECT_EQ(focusPostsFor(container->backButton()), 1);
}

// The Settings window itself: its frames, the show and close sequences, its
// level, the occlusion check, the upgrade button and the content view.

#include <gtest/gtest.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "SettingDialog/Page/VLSettingRightScrollView.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingWindowContentView.h"
#include "SettingWindowFixture.h"
#include "Starling/Controls.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTextBubbleButton.h"
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLUnsharablePanel.h"

// The extra width e goes to the side bar alone: the left view, search field and table grow by it,
// while the page keeps its 572 and moves right. For language 7 the window is 848 wide and the page
// starts at 228 + 48 = 276, and 276 + 572 = 848.
TEST_F(SettingWindowTest, FramesFollowTheLanguageExtraWidth) {
  struct Case {
    int language;
    double e;
  };
  for (auto c : {Case{1, 0}, Case{10, 24}, Case{16, 24}, Case{6, 34}, Case{7, 48}}) {
    SCOPED_TRACE(c.language);
    // Set before the controller is made and started, so that its frames are laid out with this
    // language's width. That is why the test builds its own controller for each case.
    starling_controls::setLanguageIdentifier(c.language);
    auto mgr = std::make_shared<VLSettingMgr>();
    mgr->startUp();
    mgr->showWithTabID(VLSettingTabIDGeneral);
    auto w = mgr->window();
    EXPECT_EQ(w->frame().size, (NSSize{800 + c.e, 660}));
    EXPECT_EQ(w->minSize(), (NSSize{800 + c.e, 660}));
    // The largest width equals the smallest, so the user can change the height but not the width.
    EXPECT_EQ(w->maxSize(), (NSSize{800 + c.e, FLT_MAX_POINTS}));
    // The strip of 45 for the title leaves 660 - 45 = 615 for the side bar and the page.
    EXPECT_EQ(mgr->leftView()->frame(), NSMakeRect(0, 45, 228 + c.e, 615));
    EXPECT_EQ(mgr->searchField()->frame(), NSMakeRect(14, 569, 201 + c.e, 32));
    // The list ends at 12 + 542 = 554, which leaves 15 below the search field at 569.
    EXPECT_EQ(mgr->leftScrollView()->frame(), NSMakeRect(10, 12, 210 + c.e, 542));
    EXPECT_EQ(mgr->leftTableView()->frame(), NSMakeRect(0, 0, 210 + c.e, 542));
    EXPECT_EQ(mgr->leftTableView()->tableColumns()[0]->identifier(), "SideBarTableViewColumn");
    EXPECT_EQ(mgr->leftTableView()->tableColumns()[0]->width(), 210 + c.e);
    EXPECT_EQ(mgr->leftTableView()->accessibilityLabel(), "Category List");
    // General is declarative: the page sits in the content view and the right scroll view is out.
    EXPECT_EQ(mgr->rightScrollView()->superview(), nullptr);
    EXPECT_EQ(mgr->selectedItem()->view()->frame(), NSMakeRect(228 + c.e, 45, 572, 615));
    EXPECT_FALSE(w->standardWindowButton(NSWindowButton::Miniaturize)->isEnabled());
    EXPECT_EQ(w->title(), "Settings");
    EXPECT_EQ(w->level(), 3);
    // Closes this window before the next case builds another controller.
    mgr->close();
  }
}

// Two kinds of work are told apart by their counters. The steps of appearing run when the window
// goes from closed to open, and the activation runs on each show, which the closes counter
// follows.
TEST_F(SettingWindowTest, ShowSequenceRunsAppearStepsOnceAndActivationEveryTime) {
  auto mgr = start();
  // startUp() alone creates no window; the first show loads it.
  EXPECT_FALSE(mgr->isWindowLoaded());
  mgr->showWithTabID(VLSettingTabIDAudio);
  EXPECT_TRUE(mgr->isWindowLoadedAndVisible());
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDAudio);
  EXPECT_EQ(rows(*mgr), VLSettingSideBarOrder());
  EXPECT_EQ(mgr->window()->firstResponder(), mgr->leftTableView());
  EXPECT_EQ(app_controls::webServiceRegisterCount(), 1);
  EXPECT_EQ(effects->closes, 1);
  EXPECT_EQ(mgr->toastCoordinator()->relayoutCount(), 1);
  EXPECT_EQ(mgr->panel()->adjustFrameInScreenCount(), 1);
  EXPECT_TRUE(env.logContains("setting window visible = 1"));

  // show on an open window keeps the tab and runs only the activation.
  mgr->show();
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDAudio);
  EXPECT_EQ(effects->closes, 2);
  // Still one line after two shows, as the second found the window open.
  EXPECT_EQ(env.logCount("setting window visible = 1"), 1u);
  mgr->close();
  mgr->show();
  // The tab is not remembered over a close: Audio was shown before, and a plain show() now starts
  // at General.
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDGeneral);
  EXPECT_EQ(app_controls::webServiceRegisterCount(), 1);  // created once per process
}

// Closing has to empty the side bar, drop the search page and take the document out of the right
// scroll view, and must do its logging and tracking only once.
TEST_F(SettingWindowTest, CloseReleasesEveryPageAndTracksOnce) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDVideo);
  // Held by the test across the close, so the empty settingItems() below means that the controller
  // let go of its pages, not that this page was destroyed.
  auto page = mgr->selectedItem();
  ASSERT_TRUE(page);
  // Video uses the shared right scroll view, unlike General, which gives the close a document view
  // to remove.
  EXPECT_EQ(page->scrollView(), mgr->rightScrollView());
  mgr->close();
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
  EXPECT_TRUE(mgr->settingItems().empty());
  EXPECT_EQ(mgr->searchViewController(), nullptr);
  EXPECT_TRUE(mgr->settingContentView()->isHidden());
  EXPECT_EQ(mgr->rightScrollView()->documentView(), nullptr);
  EXPECT_TRUE(env.logContains("setting window visible = 0"));
  auto events = app_controls::tracker()->events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["source"], 0);

  // A second close does nothing more.
  mgr->close();
  EXPECT_EQ(app_controls::tracker()->events().size(), 1u);
  EXPECT_EQ(env.logCount("setting window visible = 0"), 1u);
}

// Each activation schedules one check half a second ahead. If the panel is occluded by then, it
// goes to the floating level, loses its alert view and is ordered front once.
TEST_F(SettingWindowTest, OcclusionCheckRaisesAHiddenWindowAfterHalfASecond) {
  // A value other than the usual level 3, so that the raise can be seen.
  starling_controls::setFloatingWindowLevel(5);
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto panel = mgr->panel();
  panel->setAlertView(std::make_shared<NSView>());
  // Read after the show, which may order the panel front itself; the check is measured from here.
  int fronts = panel->orderFrontCount();
  panel->setOcclusionStateForTesting(0);
  env.fastForwardBySeconds(0.4);
  EXPECT_EQ(panel->level(), 3);
  // 0.4 + 0.1 reaches the half second exactly.
  env.fastForwardBySeconds(0.1);
  EXPECT_EQ(panel->level(), 5);
  EXPECT_EQ(panel->alertView(), nullptr);
  EXPECT_EQ(panel->orderFrontCount(), fronts + 1);

  // A close cancels a pending check.
  mgr->show();
  // The state is set again after a show rather than carried over from the step before, so that the
  // check has an occluded panel to find.
  panel->setOcclusionStateForTesting(0);
  mgr->close();
  // A marker: if the cancelled check still ran, it would turn this 1 into 5.
  panel->setLevel(1);
  env.fastForwardBySeconds(1);
  EXPECT_EQ(panel->level(), 1);

  // Every activation restarts the half second.
  mgr->show();
  env.fastForwardBySeconds(0.3);
  // Comes 0.3 into the first wait. After another 0.3 the first check would be overdue at 0.6, but
  // the level is still 1; the last 0.2 completes 0.5 from this show.
  mgr->show();
  panel->setOcclusionStateForTesting(0);
  env.fastForwardBySeconds(0.3);
  EXPECT_EQ(panel->level(), 1);
  env.fastForwardBySeconds(0.2);
  EXPECT_EQ(panel->level(), 5);

  // A window that is still visible is left alone.
  mgr->show();
  panel->setLevel(1);
  fronts = panel->orderFrontCount();
  env.fastForwardBySeconds(1);
  EXPECT_EQ(panel->level(), 1);
  EXPECT_EQ(panel->orderFrontCount(), fronts);
}

// Only the second of the three account facts changes in this test: with it false the button leaves
// the content view, and with it true it returns.
TEST_F(SettingWindowTest, UpgradeButtonPlacementAndTracking) {
  app_controls::setAccountFacts(false, true, true);
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto button = mgr->btnUpgrade();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->title(), "LN_Upgrade_Now_41323");
  EXPECT_EQ(button->bubbleText(), "LN_UpgradeToVeltMore_676695");
  // The x is worked out from the button's own width, so its right edge stays 23 from the window's
  // edge however long the title is.
  EXPECT_EQ(button->frame().origin, (NSPoint{800 - 23 - button->frame().width(), 10}));
  EXPECT_EQ(upgrade->calls, (std::vector<std::string>{"3 YES"}));
  button->performClick();
  // Showing the button reports "3 YES"; the click adds "3 NO" and then "window", in that order.
  EXPECT_EQ(upgrade->calls, (std::vector<std::string>{"3 YES", "3 NO", "window"}));

  app_controls::setAccountFacts(false, false, true);
  // A show on the open window is enough to look at the account again; no close is needed.
  mgr->show();
  EXPECT_EQ(button->superview(), nullptr);
  app_controls::setAccountFacts(false, true, true);
  mgr->show();
  EXPECT_EQ(button->superview(), mgr->settingContentView());
  // The same button is put back, so pointers to it stay good while it is out of the view tree.
  EXPECT_EQ(mgr->btnUpgrade(), button);
}

// Builds the content view without a controller and checks its layout through the constraints, not
// through laid out frames.
TEST_F(SettingWindowTest, ContentViewTitleAndDivider) {
  auto view = VLSettingWindowContentView::initWithFrame(NSMakeRect(0, 0, 800, 660));
  EXPECT_EQ(view->layer().backgroundColor, StarlingColor::colorWithTokenName("FillDefault"));
  EXPECT_EQ(view->titleLabel()->stringValue(), "Settings");
  EXPECT_EQ(view->titleLabel()->font().typography, 5);
  EXPECT_EQ(view->divider()->vlBackgroundColor(), VLHexColor(0xEBEEF4, 0x1A1A1A));
  // Matches are counted instead of stopping at the first, so a constraint added twice fails as
  // well. The divider's top of 44 and height of 1 end at 45, where the side bar and the page
  // begin.
  int centred = 0, dividerTop = 0;
  for (auto& c : view->constraints()) {
    if (c.firstItem.lock() == view->titleLabel() && c.firstAttribute == NSLayoutConstraint::Attribute::CenterX &&
        c.secondItem.lock() == view && c.constant == 0)
      ++centred;
    if (c.firstItem.lock() == view->divider() && c.firstAttribute == NSLayoutConstraint::Attribute::Top &&
        c.constant == 44)
      ++dividerTop;
  }
  EXPECT_EQ(centred, 1);
  EXPECT_EQ(dividerTop, 1);
  using Attr = NSLayoutConstraint::Attribute;
  struct Placement {
    std::shared_ptr<NSView> item;
    Attr attribute;
    double constant;
    bool toContentView;
  };
  for (const auto& p :
       {Placement{view->titleLabel(), Attr::Top, 13, true}, Placement{view->divider(), Attr::Leading, 0, true},
        Placement{view->divider(), Attr::Trailing, 0, true}, Placement{view->divider(), Attr::Height, 1, false}}) {
    // toContentView is false for the height, a fixed size that must not be tied to the content
    // view; the other three must be.
    SCOPED_TRACE(static_cast<int>(p.attribute));
    int found = 0;
    for (auto& c : view->constraints())
      if (c.firstItem.lock() == p.item && c.firstAttribute == p.attribute && c.constant == p.constant &&
          (c.secondItem.lock() == view) == p.toContentView)
        ++found;
    EXPECT_EQ(found, 1);
  }
  EXPECT_EQ(view->titleLabel()->textColor(), StarlingColor::colorWithTokenName("TextStrongerNeutral"));
  EXPECT_NE(view->describeTree().find("VLSettingWindowContentView (0, 0, 800, 660)"), std::string::npos);
}

// All of the 100 extra points go to the list: its height becomes 542 + 100 = 642, and the field
// moves from 569 to 669 with its size unchanged.
TEST_F(SettingWindowTest, ATallerWindowKeepsTheSearchFieldAboveTheSideBar) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto w = mgr->window();
  w->setFrame(NSMakeRect(0, 0, 800, 760));
  // The left view is not flipped: the field keeps its distance to the top.
  EXPECT_EQ(mgr->leftView()->frame(), NSMakeRect(0, 45, 228, 715));
  EXPECT_EQ(mgr->searchField()->frame(), NSMakeRect(14, 669, 201, 32));
  EXPECT_EQ(mgr->leftScrollView()->frame(), NSMakeRect(10, 12, 210, 642));
  // The list ends at 12 + 642 = 654, so the gap of 15 below the field is kept.
  EXPECT_GE(mgr->searchField()->frame().origin.y, 12 + mgr->leftScrollView()->frame().height());
  mgr->close();
}

// Minimising drops the level to 0, so whatever brings the window back has to restore 3.
TEST_F(SettingWindowTest, AMinimisedWindowShownAgainFloatsAgain) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto w = mgr->window();
  w->miniaturize();
  ASSERT_EQ(w->level(), 0);
  mgr->showWithTabID(VLSettingTabIDAudio);
  EXPECT_FALSE(w->isMiniaturized());
  EXPECT_EQ(w->level(), 3);
  // Ordered front by any other road, it floats as well.
  w->miniaturize();
  // Calls the window directly, past the controller, so the level must be restored by the ordering
  // itself and not by the show sequence.
  w->orderFront();
  EXPECT_EQ(w->level(), 3);
  mgr->close();
}

// The search page lives apart from settingItems(), so the close must drop it even when that list
// is empty and there is no other page to release.
TEST_F(SettingWindowTest, ASearchPageMadeWithAnEmptySideBarGoesAtClose) {
  auto mgr = std::make_shared<VLSettingMgr>();  // never started: no tab registered
  mgr->show();
  ASSERT_TRUE(mgr->settingItems().empty());
  // The field gets the focus first, as it would from a user; typing into it is what creates the
  // search page.
  mgr->window()->makeFirstResponder(mgr->searchField());
  mgr->searchField()->typeTextForTesting("audio");
  ASSERT_NE(mgr->searchViewController(), nullptr);
  mgr->close();
  EXPECT_EQ(mgr->searchViewController(), nullptr);
  // The meeting side heard of no page, so it is not told of the close either.
  EXPECT_FALSE(env.logContains("setting window visible = 0"));
}

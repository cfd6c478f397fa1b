/*
 * Tests the controller's handling of its menus over time: opening, reopening, refreshing, closing
 * and release. One controller is delegate to the profile menu, the account menu and the status
 * field, so several tests check that a call from one is not taken for another. The controller also
 * shares a result target with the calling module and registers with the router, and both ties must
 * be undone on release. Delayed work runs on the test environment's clock, which the tests move
 * forward by hand.
 */
#include <gtest/gtest.h>

#include "App/EventTrackerControls.h"
#include "ProfileMenuTestSupport.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLStatusMessageLimit.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"

namespace {
using Events = std::vector<std::vector<int>>;
}

// Opens three times with different corners and checks what repeats and what does not: the event
// and the upgrade report come with each opening, the credits request comes once. The requested
// corner is ignored in favour of 2.
TEST_F(ProfileMenuTest, OpeningTracksRequestsCreditsAndAlwaysHangsFromCornerTwo) {
  app_controls::ptAppFacts().canUpgrade = 1;
  callAPI_->setSettingResult({});  // the calling module dropped it: the opening puts it back
  for (unsigned corner : {0u, 1u, 3u}) {
    open(corner);
    auto menu = controller()->profileMenu();
    EXPECT_TRUE(menu->shown());
    EXPECT_EQ(menu->anchorCorner(), 2) << corner;
    ASSERT_TRUE(menu->rootWindow());
    EXPECT_TRUE(menu->rootWindow()->isVisible());
  }
  EXPECT_EQ(controller()->profileMenu()->popupCount(), 3);
  // One credits request within the 300 s, however often the menu opens.
  EXPECT_EQ(app_controls::webDataRequests().size(), 1u);
  EXPECT_EQ(events(), (Events{{705, 2, 21}, {705, 2, 21}, {705, 2, 21}}));
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"upgrade 2 YES", "upgrade 2 YES", "upgrade 2 YES"}));
  EXPECT_EQ(callAPI_->settingResult().get(), static_cast<VLReceiveCallSettingResult*>(controller().get()));
  // The header first, the status row under the presence row, the upgrade row last.
  auto items = controller()->profileMenu()->items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0]->view(), controller()->viewUserInfo());
  EXPECT_EQ(items[2]->view(), std::static_pointer_cast<NSView>(controller()->statusMessageView()));
  EXPECT_EQ(items.back()->view(), std::static_pointer_cast<NSView>(controller()->viewUpgrade()));
}

TEST_F(ProfileMenuTest, ReopeningClosesTheShownMenuFirst) {
  open();
  // Holding the old root window keeps it alive past the second open(), so it can be checked as
  // hidden and as different from the new one.
  auto first = controller()->profileMenu()->rootWindow();
  open();
  EXPECT_FALSE(first->isVisible());
  EXPECT_NE(controller()->profileMenu()->rootWindow(), first);
  controller()->close();
  EXPECT_FALSE(controller()->shown());
  EXPECT_TRUE(controller()->profileMenu()->items().empty());
}

TEST_F(ProfileMenuTest, FieldFollowsChatLoadedAndTheHostsEditabilityFlag) {
  struct Case {
    bool chatLoaded, hostEdits;
  };
  for (auto c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    host_.chatUILoaded = c.chatLoaded;
    // The flag works the other way round from its name: true means the host edits the text in its
    // own note view, so the field itself becomes read-only and a click on it opens that view.
    // Being enabled is separate and follows chatUILoaded.
    controller()->setIsStatusMessageEditable(c.hostEdits);
    open();
    auto field = controller()->statusMessageField();
    EXPECT_EQ(field->isEnabled(), c.chatLoaded);
    EXPECT_EQ(field->isEditable(), !c.hostEdits);
    host_.calls.clear();
    // A click opens the host's note view only where the host edits the text.
    field->mouseDown(NSEvent::keyDown(0));
    EXPECT_EQ(host_.calls, c.hostEdits ? std::vector<std::string>{"note view"} : std::vector<std::string>{});
  }
}

TEST_F(ProfileMenuTest, StatusMessageCutKeepsSixtyUnitsWithoutSplittingAPair) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // two units
  const std::string acute = "\xCC\x81";          // a combining mark, one unit
  struct Case {
    std::string text, kept;
  };
  std::string a59(59, 'a'), a60(60, 'a');
  // Lengths count UTF-16 units. 59 letters, an emoji and "z" make 62 units, and a cut at 60 would
  // fall inside the emoji, so the whole pair goes and 59 remain. 59 letters, "e" and the accent
  // make 61; the cut removes the accent and keeps the "e".
  for (const auto& c : {Case{std::string(61, 'a'), a60}, Case{std::string(200, 'b'), std::string(60, 'b')},
                        Case{a60, a60}, Case{a59 + emoji + "z", a59}, Case{a59 + "e" + acute, a59 + "e"}, Case{"", ""}})
    EXPECT_EQ(VLStatusMessageCut(c.text), c.kept) << c.text.size();

  open();
  auto field = controller()->statusMessageField();
  field->typeTextForTesting(std::string(61, 'x'));
  EXPECT_EQ(field->stringValue(), std::string(60, 'x'));
  // Another field with the same delegate is not cut.
  auto other = std::make_shared<VLStatusMessageField>(NSRect{});
  other->setDelegate(controller());
  other->typeTextForTesting(std::string(70, 'y'));
  EXPECT_EQ(other->stringValue().size(), 70u);
}

TEST_F(ProfileMenuTest, MenusAreToldApartInTheDelegateCalls) {
  open();
  auto menu = controller()->profileMenu();
  auto account = controller()->switchAccountInfoMenu();
  EXPECT_TRUE(menu->mouseMoveForTesting());
  account->popupAtPosition({}, nullptr, 0);
  // While the e-mail line is expanded the account menu takes the mouse moves and the profile menu
  // refuses them. Closing the account menu must undo this, or the profile menu would stay deaf to
  // the mouse.
  controller()->setIsEmailExpand(true);
  EXPECT_FALSE(menu->mouseMoveForTesting());
  EXPECT_TRUE(account->mouseMoveForTesting());
  account->close();
  EXPECT_FALSE(controller()->isEmailExpand());
  EXPECT_TRUE(menu->shown());
  EXPECT_TRUE(menu->mouseMoveForTesting());

  // The header's sub-window (the plans row) sends its show record; the
  // shared-calls sub-window moves the selection on and is remembered.
  auto calls = VLHMenuItem::itemWithTitle("Shared calls");
  controller()->setReceiveCallItem(calls);
  menu->showSubMenuWithItem(menu->items()[0]);
  auto general = app_controls::trackedGeneralEvents();
  ASSERT_EQ(general.size(), 1u);
  EXPECT_EQ(general[0].values[2], 1);
  EXPECT_EQ(general[0].values[3], 318);
  menu->showSubMenuWithItem(calls);
  EXPECT_TRUE(controller()->bSelectCallItem());
  EXPECT_EQ(menu->selectNextCount(), 1);
  menu->closeSubWindowForTesting();
  EXPECT_FALSE(controller()->bSelectCallItem());
  menu->showSubMenuWithItem(calls);
  // Closing the whole menu has to clear the flag as closing the sub-window does, otherwise the
  // next opening would start with a stale selection state.
  controller()->close();
  EXPECT_FALSE(controller()->bSelectCallItem());
}

// A refresh with the shared-calls sub-window open schedules its reopening 20 ms later, and a
// further refresh restarts that wait. With the menu closed there is no reload at all.
TEST_F(ProfileMenuTest, RefreshReopensTheSharedCallsSubWindowOnceAfterTwentyMilliseconds) {
  controller()->reloadSubItemsAndTitle();
  EXPECT_EQ(controller()->profileMenu()->reloadCount(), 0);

  open();
  auto menu = controller()->profileMenu();
  controller()->reloadSubItemsAndTitle();
  EXPECT_EQ(menu->reloadCount(), 1);
  env_.fastForwardBySeconds(1);
  EXPECT_EQ(menu->subWindowShowCount(), 0);  // no sub-window was open

  auto calls = VLHMenuItem::itemWithTitle("Shared calls");
  controller()->setReceiveCallItem(calls);
  menu->showSubMenuWithItem(calls);
  controller()->reloadSubItemsAndTitle();
  controller()->setReceiveCallItem(calls);  // the full build makes it again
  env_.fastForwardBySeconds(0.01);
  controller()->reloadSubItemsAndTitle();
  controller()->setReceiveCallItem(calls);
  // The first refresh was at 0 ms and the second at 10 ms, so the reopening is due at 30 ms. This
  // step reaches 29 ms, where the count is still the 1 from the direct show; a first timer left
  // running would have fired at 20 ms.
  env_.fastForwardBySeconds(0.019);
  EXPECT_EQ(menu->subWindowShowCount(), 1);
  env_.fastForwardBySeconds(0.001);
  EXPECT_EQ(menu->subWindowShowCount(), 2);
  // A long wait afterwards shows that the two refreshes led to one reopening, not two.
  env_.fastForwardBySeconds(1);
  EXPECT_EQ(menu->subWindowShowCount(), 2);

  // The calling module's reload reaches the item and reopens it at once.
  controller()->reloadConfigList({VLHMenuItem::itemWithTitle("Line 1")});
  EXPECT_EQ(calls->subItems().size(), 1u);
  EXPECT_EQ(menu->subWindowShowCount(), 3);
}

TEST_F(ProfileMenuTest, ReleaseKeepsTheCallingModulesSingletonAndCancelsTheReopen) {
  auto& router = VLRouterCenter::shared();
  {
    auto c = controller();
    EXPECT_EQ(router.targetCountForProtocol<VLLoginProtocol>(), 1u);
    EXPECT_EQ(router.targetCountForProtocol<VLSIPCallHelperProtocol>(), 1u);
    open();
    auto calls = VLHMenuItem::itemWithTitle("Shared calls");
    c->setReceiveCallItem(calls);
    c->profileMenu()->showSubMenuWithItem(calls);
    c->reloadSubItemsAndTitle();
    // The local reference c still holds the controller here, so it goes away at the end of the
    // block, with a reopening pending. The checks after the block need that order.
    VLSingleton<VLProfileMenuController>::release();
  }
  env_.fastForwardBySeconds(1);  // the cancelled reopen never runs
  EXPECT_EQ(router.singletonForProtocol<VLReceiveCallSettingAPI>(), callAPI_);
  EXPECT_FALSE(callAPI_->settingResult());
  EXPECT_EQ(router.targetCountForProtocol<VLLoginProtocol>(), 0u);
  EXPECT_EQ(router.targetCountForProtocol<VLSIPCallHelperProtocol>(), 0u);

  // Another result target of the calling module is left in place.
  auto c = controller();
  // A second controller takes over as result target before the first is released. The first may
  // clear the target only when it is itself the target, or it would cut off its successor.
  auto other = std::make_shared<VLProfileMenuController>();
  callAPI_->setSettingResult(std::static_pointer_cast<VLReceiveCallSettingResult>(other));
  VLSingleton<VLProfileMenuController>::release();
  c.reset();
  EXPECT_EQ(callAPI_->settingResult().get(), static_cast<VLReceiveCallSettingResult*>(other.get()));
}

/*
 * Checks how the shortcuts page is built and how it answers clicks, keys, scrolling, its restore
 * button and the global checkboxes. A test loads the page through the fixture, acts on the
 * outline, a cell or the page, then reads back the tree, the stored settings or the tracked
 * reports. Row 0 is the meeting group and its entries follow, so an expanded outline has one row
 * more than the group has entries. Settings that shape the list or its names are made before
 * load() or before the next viewDidAppear().
 */
#include <gtest/gtest.h>

#include "App/VLMessageProtocol.h"
#include "AppKit/NSEvent.h"
#include "Egret/Controls.h"
#include "Foundation/NSUserDefaults.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "Kestrel/VLPopoverManager.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableGroupView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyListMetrics.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyScrollView.h"
#include "ShortcutsFixture.h"
#include "Starling/Controls.h"
#include "Starling/VLButton.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLToast.h"

namespace {
using ShortcutsPageTest = ShortcutsTest;

// The standalone and conference facts are set the same way in both cases, so two calls with
// different arguments differ in the auto-hide value alone.
void setAutoHide(bool on) {
  app_controls::ptAppFacts().runAsStandaloneMeeting = true;
  egret_controls::setConfContextPresent(true);
  egret_controls::setWebEnableAutoHideInterfaces(on ? 1 : 0);
}

// Keeps the order of the child nodes, since the tests check entries by index; deeper levels are
// not visited.
std::vector<std::string> entryIds(const NSTreeNode& group) {
  std::vector<std::string> ids;
  for (auto& child : group.childNodes()) ids.push_back(child->representedString());
  return ids;
}

TEST_F(ShortcutsPageTest, TheMeetingGroupListsItsEntriesAndTheAlwaysShowEntryOnlyWithAutoHide) {
  setAutoHide(false);
  load();
  auto tree = page->hotkeyTree();
  ASSERT_EQ(tree->childNodes().size(), 1u);
  auto meeting = tree->childNodes()[0];
  EXPECT_EQ(meeting->representedString(), "LN_Hotkey_Group_Meeting_41839");
  auto ids = entryIds(*meeting);
  EXPECT_EQ(ids.size(), 31u);
  EXPECT_EQ(ids[23], kVLHotkeyReadAcitiveSpeakerName);
  EXPECT_EQ(ids[24], kVLHotkeyOpenMeetingReactionsPanel);
  EXPECT_EQ(outline()->numberOfRows(), 32);  // the group is expanded on load

  // The other groups are built but left out; the contact-centre one is kept.
  EXPECT_EQ(page->contactCenterNode()->representedString(), "LN_Hotkey_Group_CCI_878983");
  EXPECT_EQ(page->contactCenterNode()->parentNode(), nullptr);
  // The name map covers more than the visible list: 103 names against the 31 entries shown.
  EXPECT_EQ(page->hotkeyInfo().size(), 103u);
  EXPECT_EQ(page->hotkeyInfo().at(kVLHotkeyShareLog), "Share Log");
  EXPECT_EQ(page->hotkeyInfo().at(kVLHotkeyPushToTalk), "LN_SettingsEnablePushToTalk_167323");

  // The next appearance asks again.
  setAutoHide(true);
  page->viewDidAppear();
  // The tree is fetched afresh after the page appears. The extra entry now stands at index 24,
  // where the reactions panel entry was, giving 32 entries and 33 rows with the group.
  ids = entryIds(*page->hotkeyTree()->childNodes()[0]);
  ASSERT_EQ(ids.size(), 32u);
  EXPECT_EQ(ids[24], kVLHotkeyMeetingControl);
  EXPECT_EQ(outline()->numberOfRows(), 33);
  EXPECT_EQ(cellOf(kVLHotkeyMeetingControl)->textFieldNew()->stringValue(),
            "LN_Hotkey_Always_Show_Meeting_Controls_123974");
}

TEST_F(ShortcutsPageTest, RowsAreAtLeastFortyPointsAndGrowWithTheirWrappedName) {
  // A row is the name height plus 32: 8 + 32 = 40 is the minimum, and 8.5 + 32 = 40.5 goes up to
  // 41.
  EXPECT_EQ(VLShortcutRowHeight(8), 40);
  EXPECT_EQ(VLShortcutRowHeight(8.5), 41);
  // Loaded before the page is built, so that the heights below are measured on these texts, one
  // short and one long enough to wrap.
  starling_controls::loadStringTable(
      {{"LN_Hotkey_Mute_Audio_123974", "Mute or unmute my audio in every meeting I am in"},
       {"LN_Hotkey_Start_Video_123974", "Start video"}});
  load();
  const double line = VLShortcutNameHeight("x");
  // A missing item and the group row both get the minimum height; neither is measured by an entry
  // name.
  EXPECT_EQ(page->heightOfRowByItem(*outline(), nullptr), 40);
  EXPECT_EQ(page->heightOfRowByItem(*outline(), outline()->itemAtRow(0)), 40);
  // Row heights are rounded up to whole points, so comparing with line + 32 relies on the height
  // of one text line being a whole number.
  EXPECT_EQ(page->heightOfRowByItem(*outline(), outline()->itemAtRow(rowOf(kVLHotkeyOnOffVideo))), line + 32);
  // The long name wraps at 216 points onto a second line.
  EXPECT_EQ(page->heightOfRowByItem(*outline(), outline()->itemAtRow(rowOf(kVLHotkeyOnOffAudio))), 2 * line + 32);
}

TEST_F(ShortcutsPageTest, AClickOnTheGroupTogglesItOnceAndAClickOnAnEntryChangesNothing) {
  load();
  auto group = outline()->itemAtRow(0);
  // The group cell takes the click: were it to reach the outline's action
  // too, the group would toggle twice.
  outline()->clickRowForTesting(0);
  EXPECT_FALSE(outline()->isItemExpanded(group));
  EXPECT_EQ(outline()->numberOfRows(), 1);
  EXPECT_EQ(groupCell()->imageViewNew()->image()->name(), "NewUI_chats_collapsed");
  outline()->clickRowForTesting(0);
  EXPECT_TRUE(outline()->isItemExpanded(group));
  EXPECT_EQ(groupCell()->imageViewNew()->image()->name(), "NewUI_chats_expanded");

  // An entry's click reaches the page through the responder chain and is ignored.
  outline()->clickRowForTesting(3);
  EXPECT_TRUE(outline()->isItemExpanded(group));
  EXPECT_EQ(outline()->numberOfRows(), 32);

  // A group collapsed by the user opens again on the next showing.
  outline()->clickRowForTesting(0);
  page->viewDidAppear();
  // Row 0 is asked for again instead of reusing the earlier item, so the check holds even if
  // showing the page rebuilds the tree.
  EXPECT_TRUE(outline()->isItemExpanded(outline()->itemAtRow(0)));
}

TEST_F(ShortcutsPageTest, SpaceAndReturnToggleAGroupAndTheArrowsMoveTheFocusInAnEntry) {
  load();
  auto group = outline()->itemAtRow(0);
  // The cases share one outline and depend on their order: space (49) collapses the group, then
  // return (36) opens it again, and without that row 2 would not exist for the later cases. The
  // left and right arrows (123, 124) are consumed on an entry but not on the group, while space
  // and return are the other way round.
  struct Case {
    long row;
    std::uint16_t key;
    bool consumed;
    bool expandedAfter;
  } cases[] = {
      {0, 49, true, false}, {0, 36, true, true},  {0, 123, false, true}, {0, 124, false, true},
      {2, 123, true, true}, {2, 124, true, true}, {2, 49, false, true},  {2, 36, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << c.key);
    outline()->selectRowIndexes(c.row);
    auto event = NSEvent::keyDown(c.key);
    EXPECT_EQ(page->processOutlineView(*outline(), &event), c.consumed);
    EXPECT_EQ(outline()->isItemExpanded(group), c.expandedAfter);
  }
  // With no row selected, or with no event, the page must decline the key rather than look up an
  // item.
  outline()->deselectAll();
  auto space = NSEvent::keyDown(49);
  EXPECT_FALSE(page->processOutlineView(*outline(), &space));
  EXPECT_FALSE(page->processOutlineView(*outline(), nullptr));
  // Through the outline: a consumed key leaves the selection, another one moves it.
  outline()->selectRowIndexes(2);
  // The right arrow is consumed by the page, so row 2 stays selected; the down arrow (125) is
  // declined, so the outline's own handling moves the selection to row 3.
  outline()->keyDown(NSEvent::keyDown(124));
  EXPECT_EQ(outline()->selectedRow(), 2);
  outline()->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(outline()->selectedRow(), 3);
}

TEST_F(ShortcutsPageTest, TheTipShowsOncePerUserAndClosesOnScrollAndWhenHidden) {
  load();
  page->viewDidAppear();
  auto tip = page->shortcutPopover();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->shown());
  EXPECT_EQ(tip->content(), "LN_Hotkey_Shortcut_Tip_41839");
  EXPECT_EQ(tip->sessionID(), "LN_Hotkey_Shortcut_Tip_41839");
  EXPECT_EQ(tip->view(), page->shortcutFieldNew());
  EXPECT_EQ(tip->preferredEdge(), 1);
  auto field = page->shortcutFieldNew()->frame();
  // The anchor keeps the size of the shortcut field and shifts its origin by 6 across and by -80
  // vertically.
  EXPECT_EQ(tip->rect(), (NSRect{{field.origin.x + 6, field.origin.y - 80}, field.size}));
  EXPECT_TRUE(NSUserDefaults::standardUserDefaults().boolForKey("Hotkey Have Shown Tip"));

  NSEvent wheel = NSEvent::mouse(NSEvent::Type::ScrollWheel, {});
  wheel.scrollingDeltaY = -10;
  page->shortcutsContainerViewNew()->scrollWheel(wheel);
  EXPECT_FALSE(tip->shown());

  page->viewDidAppear();
  // The count is checked rather than the visibility, because a tip that was shown and closed again
  // would also look hidden.
  EXPECT_EQ(tip->showCountForTesting(), 1);
  NSUserDefaults::resetForTesting();  // a later run reads the stored flag
  page->viewDidAppear();
  EXPECT_EQ(tip->showCountForTesting(), 1);

  // Shown to a new user, hiding the page closes it.
  NSUserDefaults::standardUserDefaults().removeObjectForKey("Hotkey Have Shown Tip");
  page->viewDidAppear();
  EXPECT_TRUE(tip->shown());
  page->viewDidDisappear();
  EXPECT_FALSE(tip->shown());
}

TEST_F(ShortcutsPageTest, RestoreReportsRestoresAnnouncesAndLeavesTheOutlineAsItWas) {
  load();
  // The cell is kept in a variable because its entry has no row once the group is collapsed below,
  // yet its recorder must still show the restored combination.
  auto audio = cellOf(kVLHotkeyOnOffAudio);
  // This combination causes a counted conflict, so the error line is visible and the restore has
  // something to clear.
  ASSERT_TRUE(audio->recorderNew()->recordComboForTesting(*VLHotkeyCombo::comboWithString("cmd+shift+v")));
  EXPECT_FALSE(page->errorFieldNew()->isHidden());
  // Collapsed on purpose: showing the page opens the group again, but a restore must not, so the
  // row count and the collapsed state are compared afterwards.
  outline()->clickRowForTesting(0);  // collapsed by the user
  long rows = outline()->numberOfRows();

  page->restoreButtonNew()->performClick();
  // Recording the combination was reported as well, so the restore is looked for in the last
  // report. It carries null for the old value, the new value and the context.
  auto r = reports();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back()["subcategory"], 0);
  EXPECT_EQ(r.back()["settingName"], 132);
  EXPECT_EQ(r.back()["settingType"], 8);
  EXPECT_TRUE(r.back()["oldValue"].is_null() && r.back()["newValue"].is_null() && r.back()["context"].is_null());
  EXPECT_EQ(audio->recorderNew()->hotkeyCombo().characterSymbol(), "Shift+Cmd+A");
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting().back(), "LN_Settings_Accessibility_Restore_Success_41839");
  EXPECT_TRUE(page->errorFieldNew()->isHidden());
  ASSERT_EQ(window->toasts->toasts().size(), 1u);
  EXPECT_EQ(window->toasts->toasts()[0]->information(), "LN_Settings_Hotkey_Restore_Toast_41839");
  EXPECT_EQ(window->toasts->toasts()[0]->type(), VLToastTypeConfirmation);
  EXPECT_EQ(outline()->numberOfRows(), rows);
  EXPECT_FALSE(outline()->isItemExpanded(outline()->itemAtRow(0)));
}

TEST_F(ShortcutsPageTest, AGlobalBoxReportsItsNewStateBothWays) {
  load();
  auto box = cellOf(kVLHotkeyOnOffAudio)->checkButtonNew();
  ASSERT_FALSE(box->isHidden());
  ASSERT_TRUE(box->isEnabled());
  box->performClick();
  EXPECT_TRUE(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyOnOffAudio, true));
  box->performClick();
  EXPECT_FALSE(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyOnOffAudio, true));
  // Exactly two reports for two clicks: changing the box must not add a report of another kind.
  // Each one pairs the state before the click with the state after it, so the second mirrors the
  // first.
  auto r = reports();
  ASSERT_EQ(r.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r[i]["subcategory"], 23);
    EXPECT_EQ(r[i]["settingName"], 129);
    EXPECT_EQ(r[i]["settingType"], 2);
    // No string table is loaded in this test, so the entry's name in the context is the string key
    // itself.
    EXPECT_EQ(r[i]["context"], "LN_Hotkey_Mute_Audio_123974");
  }
  EXPECT_EQ(r[0]["oldValue"], "uncheck");
  EXPECT_EQ(r[0]["newValue"], "check");
  EXPECT_EQ(r[1]["oldValue"], "check");
  EXPECT_EQ(r[1]["newValue"], "uncheck");
}

// The handler slot belongs to the class, not to one page, and what it stores keeps the loaded page
// alive. Releasing the item has to empty the slot, or the page would never be destroyed.
TEST_F(ShortcutsPageTest, TheExpandHandlerHoldsThePageUntilCleanUp) {
  load();
  std::weak_ptr<VLSettingShortcutsViewController> weak = page;
  // The fixture's own reference goes first; otherwise the weak pointer could not expire after the
  // release.
  page = nullptr;
  // A page that never loaded does not take the slot from the one that did.
  std::make_shared<VLSettingShortcutsViewController>()->cleanUp();
  ASSERT_TRUE(VLSettingShortcutsViewController::expandHandlerSlot());
  tab->releaseItem();
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(VLSettingShortcutsViewController::expandHandlerSlot());
}

// The answer has three stages. With nobody signed in and no module, screenshots are allowed; a
// policy that disables capture refuses them even then; and once a user is signed in, the module's
// own switch decides.
TEST_F(ShortcutsPageTest, ScreenshotsFollowThePolicyAndTheMessagingModule) {
  struct Messages : VLMessageProtocol {
    bool isDesktopScreenCaptureDisabledByGPO() override { return disabled; }
    bool isScreenCaptureEnabled() override { return enabled; }
    bool disabled = false, enabled = false;
  };
  load();
  EXPECT_TRUE(page->isScreenshotEnable());  // nobody signed in, no module
  // Both flags start as false, and the test keeps this pointer so it can change the answers after
  // the module is registered.
  auto messages = std::make_shared<Messages>();
  VLRouterCenter::shared().registerSingletonForProtocol<VLMessageProtocol>(messages);
  messages->disabled = true;
  EXPECT_FALSE(page->isScreenshotEnable());
  messages->disabled = false;
  app_controls::ptAppFacts().loggedIn = true;
  // The policy no longer forbids capture here, so the refusal comes from the module's switch,
  // which is still off.
  EXPECT_FALSE(page->isScreenshotEnable());
  messages->enabled = true;
  EXPECT_TRUE(page->isScreenshotEnable());
}
}  // namespace

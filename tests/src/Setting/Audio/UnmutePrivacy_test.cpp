/*
 * Tests the dialog that lists the hosts allowed to unmute and removes them, shown as the alert
 * view of the settings window. The list comes from the simulated service and is set before show().
 * Whether a removal has to be confirmed depends on the active meeting's host ID and on whether
 * audio is joined. The joined value arrives over an event bus, so tests run the queue to idle
 * after sending it.
 */
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "AudioTestFixture.h"
#include "Kestrel/VLAlertPanel.h"
#include "Kestrel/VLBaseTableCellView.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Setting/Audio/VLAuthorizationUserCellView.h"
#include "Setting/Audio/VLHostInfo.h"
#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLUnsharablePanel.h"
#include "testing/Audio/UnmuteDialogTestApi.h"

namespace {
using Names = std::vector<std::string>;

class UnmutePrivacyTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The settings window has to be up first, because show() hands the dialog's view to it.
    VLSettingMgr::shared()->startUp();
    VLSettingMgr::shared()->show();
    dialog->setRelayoutBlock([this] { ++relayouts; });
  }
  void show() { VLSettingMgr::shared()->setAlertView(dialog->view()); }
  Names rows() {
    Names out;
    for (const auto& h : dialog->dataSourceArray()) out.push_back(h->hostID() + ":" + h->hostName());
    return out;
  }
  void select(std::int64_t row) { (void)api().select(row); }
  // Only puts the value on the bus. Callers must run the environment to idle before relying on it.
  static void joinedAudio(bool joined) {
    VLXProcEventBus::toPTBus()->deliver("xproc-value/meeting/audio/joined", {{"value", joined}}, "7");
  }
  std::shared_ptr<VLBaseTableCellView> cell(std::int64_t row) {
    return std::dynamic_pointer_cast<VLBaseTableCellView>(dialog->tableView()->viewAtColumnRow(0, row));
  }
  velt_testing::UnmuteDialogTestApi api() const { return velt_testing::UnmuteDialogTestApi(dialog); }
  std::vector<bool> hovered() const { return api().hovered(); }
  void pointAtRow(std::int64_t row) { api().hover(row); }
  std::shared_ptr<VLUnmuteAudioPrivacyViewController> dialog = std::make_shared<VLUnmuteAudioPrivacyViewController>();
  int relayouts = 0;
};
}  // namespace

TEST_F(UnmutePrivacyTest, TheListKeepsReadableEntriesAndAnEmptyOneShowsNoOne) {
  // An entry needs both an ID and a name, so two of the four are dropped. Row numbers therefore
  // differ from positions in the service's list: Bo is fourth there but sits in row 1.
  ps_controls::setAllowedUnmuteHosts({{"h1", "Ann"}, {"", "No id"}, {"h3", ""}, {"h4", "Bo"}});
  show();
  EXPECT_EQ(rows(), (Names{"h1:Ann", "h4:Bo"}));
  EXPECT_FALSE(dialog->scrollView()->isHidden());
  EXPECT_TRUE(dialog->noDataLabel()->isHidden());
  // No row is selected yet, and Remove needs a selection.
  EXPECT_FALSE(dialog->removeButton()->isEnabled());
  EXPECT_EQ(std::dynamic_pointer_cast<VLAuthorizationUserCellView>(cell(1))->userNameLabel()->stringValue(), "Bo");
  EXPECT_EQ(dialog->view()->frame().size.height, 490);

  // Cancel with hosts listed: off the window, no relayout.
  dialog->cancelButton()->performClick();
  EXPECT_FALSE(VLSettingMgr::shared()->alertView());
  EXPECT_EQ(relayouts, 0);

  // Only the names-less entries left: "No one", and Cancel relayouts once.
  ps_controls::setAllowedUnmuteHosts({{"h3", ""}});
  // The same dialog object is shown again and has to pick up the service's new list.
  show();
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(dialog->scrollView()->isHidden());
  EXPECT_FALSE(dialog->noDataLabel()->isHidden());
  EXPECT_EQ(dialog->noDataLabel()->stringValue(), "No one");
  dialog->cancelButton()->performClick();
  // Relayout is asked for when the list is empty at closing. The first Cancel, with two hosts
  // listed, added nothing to this count.
  EXPECT_EQ(relayouts, 1);
}

TEST_F(UnmutePrivacyTest, OnlyTheCurrentHostWithAudioJoinedNeedsConfirmation) {
  struct Row {
    const char* activeHost;
    bool joined;
    std::int64_t selected;  // h1 is row 0, h2 row 1
    bool confirms;
  };
  // A confirmation needs an active host, that same host selected, and audio joined. Only the first
  // row meets all three, and each other row breaks one of them.
  const Row rows_[] = {
      {"h1", true, 0, true}, {"h1", false, 0, false}, {"h1", true, 1, false},
      {"", true, 0, false},  {"h9", true, 0, false},  // h9 is not in the list
  };
  for (const auto& r : rows_) {
    SCOPED_TRACE(&r - rows_);
    // An unconfirmed removal in the previous pass took a host away, so the list is restored each
    // time.
    ps_controls::setAllowedUnmuteHosts({{"h1", "Ann"}, {"h2", "Bo"}});
    app_controls::ptAppFacts().activeMeetingHostID = r.activeHost;
    joinedAudio(r.joined);
    env.runUntilIdle();
    show();
    select(r.selected);
    ASSERT_TRUE(dialog->removeButton()->isEnabled());
    dialog->removeButton()->performClick();
    auto alert = dialog->confirmAlert();
    // The alert object can outlive an earlier pass, so its presence alone proves nothing and it
    // counts only while visible.
    bool shown = alert && alert->isVisible();
    EXPECT_EQ(shown, r.confirms);
    // While the alert waits for an answer both hosts are still listed. Without a confirmation the
    // click has already removed one.
    EXPECT_EQ(rows().size(), r.confirms ? 2u : 1u);
    EXPECT_TRUE(VLSettingMgr::shared()->alertView());  // the dialog stays open
    // Closes the alert without removing anybody, so that the next pass starts with none on screen.
    if (shown) alert->pressEscapeForTesting();
  }
}

TEST_F(UnmutePrivacyTest, TheConfirmationRemovesOnItsDefaultButtonOnly) {
  ps_controls::setAllowedUnmuteHosts({{"h1", "Ann"}});
  app_controls::ptAppFacts().activeMeetingHostID = "h1";
  joinedAudio(true);
  env.runUntilIdle();
  show();
  select(0);
  dialog->removeButton()->performClick();
  auto alert = dialog->confirmAlert();
  ASSERT_TRUE(alert && alert->isVisible());
  EXPECT_EQ(alert->messageText(), "LN_Remove_Permission_Confirm_169862");
  EXPECT_TRUE(alert->attributedMessageText()->font().bold);
  ASSERT_TRUE(alert->pressButtonForTesting("Cancel"));
  EXPECT_EQ(rows(), Names{"h1:Ann"});
  // Cancel kept the selection, so Remove works again without another select(). The alert pointer
  // fetched earlier is used below too, so the dialog must bring back the same panel.
  dialog->removeButton()->performClick();
  ASSERT_TRUE(alert->pressButtonForTesting("LN_Rejoin_169862"));
  EXPECT_FALSE(alert->isVisible());
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(dialog->noDataLabel()->isHidden());
  dialog->cancelButton()->performClick();
  EXPECT_EQ(relayouts, 1);  // the list was emptied while open
}

TEST_F(UnmutePrivacyTest, ReturnRemovesTheSelectedHostAndARefusalShowsTheServicesList) {
  ps_controls::setAllowedUnmuteHosts({{"h1", "Ann"}, {"h2", "Bo"}});
  show();
  // Keys are sent to the window that holds the dialog and not to the button, so this covers
  // Return's route to Remove. Key code 36 is Return.
  auto slot = VLSettingMgr::shared()->panel()->alertViewWindow();
  slot->sendKeyDown(36);  // nothing selected: Remove is disabled
  EXPECT_EQ(rows().size(), 2u);
  select(1);
  slot->sendKeyDown(36);
  EXPECT_EQ(rows(), Names{"h1:Ann"});
  // An answer of 0 makes the service refuse the removal. The dialog must then list what the
  // service still holds instead of dropping the row.
  ps_controls::setAnswer("RemoveAllowedUnmutePrivacyHostInfo", 0);
  // The row selected before was removed, so another one has to be selected before Return can act.
  select(0);
  slot->sendKeyDown(36);
  EXPECT_EQ(rows(), Names{"h1:Ann"});
}

TEST_F(UnmutePrivacyTest, TheHoverLookFollowsThePointerAcrossRowsOnly) {
  ps_controls::setAllowedUnmuteHosts({{"h1", "Ann"}, {"h2", "Bo"}, {"h3", "Cy"}});
  show();
  pointAtRow(1);
  EXPECT_EQ(hovered(), (std::vector<bool>{false, true, false}));
  pointAtRow(7);  // below the last row: the look stays
  EXPECT_EQ(hovered(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(dialog->lastHoverSelectRow(), 1);
  // Leaving the list takes the look off every row, including the one it had stayed on while the
  // pointer was below the last row.
  dialog->scrollView()->movePointerOutForTesting();
  EXPECT_EQ(hovered(), (std::vector<bool>{false, false, false}));
  pointAtRow(1);  // the same row again: no look until another row
  EXPECT_EQ(hovered(), (std::vector<bool>{false, false, false}));
  pointAtRow(2);
  EXPECT_EQ(hovered(), (std::vector<bool>{false, false, true}));

  dialog->reloadTableView();  // reused cells come back without the look
  EXPECT_EQ(hovered(), (std::vector<bool>{false, false, false}));
  // The reload also forgets the last row. -1 stands for none, since 0 is a real row.
  EXPECT_EQ(dialog->lastHoverSelectRow(), -1);
}

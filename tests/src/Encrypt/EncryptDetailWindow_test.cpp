/*
 * Tests what the encryption detail window sends, shows and closes for its different contents, on
 * two instances: the settings one made by the fixture and the manager's own windowCtrl(). A test
 * loads an account, builds a content, attaches the window to a host as its alert, clicks, and
 * compares the calls recorded by the simulated service. Requests are recorded during the click and
 * answered when the task environment runs, so checks before a run see the window waiting and
 * checks after it see the result. The recorded calls add up, which is why tests clear them before
 * the step they measure.
 */
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSTreeNode.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Osprey/Controls.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/Controls.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPlainWindow.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentityData.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

// Handed to the simulated service as the key it generates, so typing the same text back is what
// gets an entry accepted.
const std::string kKey = "QZQZ XWXW QZQZ XWXW QZQZ XWXW QZQZ XWXW";

class EncryptDetailWindowTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    osprey_controls::installMainRouter(true);
    // %ld takes the number of unticked devices, so two of them read "Remove 2 devices?".
    starling_controls::loadStringTable({{"LN_Remove_Devices_content_506188", "Remove %ld devices?"}});
    settingsHost = VLPlainWindow::initWithContentRect({{0, 0}, {900, 700}}, true, true, true, true);
    // The argument is the flag that events are matched against: this instance reacts to events
    // carrying true, the manager's own window to those carrying false.
    settings = VLEncryptDetailWindowCtrl::create(true);
    mgr = VLEncryptIdentifyMgr::shared();
    mgr->setSettingEncryptWindowCtrl(settings);
    mgr->loadBundleAndInitKBService(0, 0);
    env.runUntilIdle();
    kb_controls::clearCalls();
  }
  void TearDown() override {
    settings->close();
    mgr->windowCtrl()->close();
    // Gives up the fixture's reference before the base class releases the shared instance;
    // otherwise the manager would live on past that release.
    mgr.reset();
    starling_controls::loadStringTable({});
    EncryptTest::TearDown();
  }
  // What the My Account page does on its entrance click.
  void openSettings(VLEncryptWindowType type = VLEncryptWindowTypeActivity) {
    // Builds the content first and attaches the window after it; the run then lets the requests
    // made on the way be answered.
    settings->updateWindowWithType(type);
    settingsHost->setAlertWindow(settings->window());
    env.runUntilIdle();
  }
  // Makes window data straight from the loaded account, so a content can be shown without a
  // service request and its event.
  static std::shared_ptr<VLEncryptIdentityData> accountData() {
    auto record = kb_controls::accountIdentity();
    return VLEncryptIdentityData::identityDataBy(&record);
  }
  // Collects the devices whose box is shown and can be changed, in outline order, group by group.
  // Tests compare that order with the ids sent in a review. The list is empty while no content has
  // been built.
  std::vector<std::shared_ptr<VLEncryptDevice>> tickableDevices(VLEncryptDetailWindowCtrl& w) {
    std::vector<std::shared_ptr<VLEncryptDevice>> out;
    auto root = w.infoContentView()->rootNode();
    if (!root) return out;
    for (auto& group : root->childNodes())
      for (auto& item : group->childNodes())
        if (auto d = item->representedObjectAs<VLEncryptDevice>(); d && d->showCheckBox() && !d->disableCheckBox())
          out.push_back(d);
    return out;
  }
  std::shared_ptr<VLButton> button(VLEncryptDetailWindowCtrl& w, VLEncryptButtonType type) {
    return w.bottomView()->getButtonWithType(type);
  }
  // Joins the ids of all recorded review calls in call order. An empty result fits both no call
  // and a call without devices, so tests check the number of calls beside it.
  static std::vector<std::string> reviewedIds() {
    std::vector<std::string> out;
    for (auto& c : kb_controls::callsOf("ReviewIdentityAndDevices"))
      for (auto& id : c.args["deviceIds"]) out.push_back(id.get<std::string>());
    return out;
  }

  std::shared_ptr<VLPlainWindow> settingsHost;
  std::shared_ptr<VLEncryptDetailWindowCtrl> settings;
  std::shared_ptr<VLEncryptIdentifyMgr> mgr;
};

TEST_F(EncryptDetailWindowTest, SaveOnTheActivityReviewsOrAsksFirst) {
  kb_controls::loadAccountFromFile(kb_controls::accountFixture("reviews.json"));
  openSettings();
  ASSERT_EQ(kb_controls::callsOf("GetIdentityAndDevices").size(), 1u);  // the activity request
  // Entries to review hold both key buttons back.
  EXPECT_TRUE(settings->disabledKeyButtons());
  EXPECT_FALSE(button(*settings, 1)->isEnabled() || button(*settings, 2)->isEnabled());

  // Every box ticked: the review goes out at once with no device.
  kb_controls::setAnswers(kb_controls::Answers::Hold);
  // The service now holds its answers, so the request stays open: the spinner can be observed, and
  // the test ends the call itself by its callId.
  kb_controls::clearCalls();
  button(*settings, VLEncryptButtonTypeSave)->performClick();
  EXPECT_EQ(settings->window()->alertView(), nullptr);
  ASSERT_EQ(kb_controls::callsOf("ReviewIdentityAndDevices").size(), 1u);
  EXPECT_TRUE(reviewedIds().empty());
  EXPECT_TRUE(settings->isSaveLoadingForTesting());
  // Refused: the spinner stops and the window stays for another try.
  ASSERT_TRUE(kb_controls::fail(kb_controls::callsOf("ReviewIdentityAndDevices")[0].callId, 20014));
  env.runUntilIdle();
  EXPECT_FALSE(settings->isSaveLoadingForTesting());
  EXPECT_EQ(settings->toastCoordinator()->toasts().size(), 1u);
  // Back to automatic answers, so that the review sent at the end of the test is accepted by the
  // last run.
  kb_controls::setAnswers(kb_controls::Answers::Auto);
  kb_controls::clearCalls();

  auto devices = tickableDevices(*settings);
  // Two devices are needed for the plural count in the question and for the order of the ids sent.
  ASSERT_GE(devices.size(), 2u);
  devices[0]->setChecked(false);
  devices[1]->setChecked(false);
  button(*settings, VLEncryptButtonTypeSave)->performClick();
  EXPECT_TRUE(kb_controls::callsOf("ReviewIdentityAndDevices").empty());  // nothing before the answer
  ASSERT_NE(settings->alertViewCtrl(), nullptr);
  EXPECT_EQ(settings->alertViewCtrl()->content(), "Remove 2 devices?");
  EXPECT_EQ(settings->alertViewCtrl()->confirmColorStyle(), VLEncryptAlertCtrl::kConfirmStyleRed);
  // Cancelling sends nothing and leaves the boxes unticked, so the next Save asks the same
  // question again.
  settings->alertViewCtrl()->onCancel();
  EXPECT_TRUE(kb_controls::callsOf("ReviewIdentityAndDevices").empty());
  button(*settings, VLEncryptButtonTypeSave)->performClick();
  settings->alertViewCtrl()->confirmButton()->performClick();
  EXPECT_TRUE(settings->isSaveLoadingForTesting());
  // The ids sent are those of the unticked devices, the ones to remove, not those of the devices
  // that stay.
  EXPECT_EQ(reviewedIds(), (std::vector<std::string>{devices[0]->deviceId(), devices[1]->deviceId()}));
  // Confirming the removal does not acknowledge a loss of data; that takes the second question,
  // which follows a refusal by the service.
  EXPECT_EQ(kb_controls::callsOf("ReviewIdentityAndDevices")[0].args["accessLossAck"], false);
  env.runUntilIdle();  // accepted: the window closes
  EXPECT_FALSE(settings->isShown());
}

// Runs Save on the manager's own window for four contents. Nothing runs the task environment
// between the click and the checks, so a window found closed was closed by the click itself and
// did not wait for an answer.
TEST_F(EncryptDetailWindowTest, SaveOfTheOtherContents) {
  kb_controls::loadAccount(nlohmann::json::parse(kReviewedAccountJSON));
  auto main = mgr->windowCtrl();
  struct Case {
    VLEncryptWindowType type;
    std::vector<std::string> buttons;
    const char* sent;  // the service call Save makes, or ""
    bool staysOpen;
  };
  std::vector<Case> cases = {
      {VLEncryptWindowTypeNewDevices, {"Save"}, "", false},  // nothing to review or remove: closes
      {VLEncryptWindowTypeProvisionFirst, {"Save"}, "ProvisionFirstDevice", false},
      {VLEncryptWindowTypeCanDecrypt, {"OK"}, "", false},
      {VLEncryptWindowTypeAccountRecovery, {"Cancel", "Save"}, "ConsentPromptAction", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    kb_controls::clearCalls();
    // Set by hand because no service event fills this window here; the content is built from it on
    // the next line.
    main->setIdentityData(accountData());
    main->updateWindowWithType(c.type);
    app_controls::responsibleWindow()->setAlertWindow(main->window());
    std::vector<std::string> titles;
    auto& current = main->bottomView()->currentButtons();
    // The bar keeps its buttons in the reverse of the expected order: for recovery it holds Save
    // and then Cancel, which reads here as Cancel, Save.
    for (auto it = current.rbegin(); it != current.rend(); ++it) titles.push_back((*it)->title());
    EXPECT_EQ(titles, c.buttons);
    button(*main, VLEncryptButtonTypeSave)->performClick();
    std::vector<std::string> sent;
    for (auto& call : kb_controls::calls()) sent.push_back(call.method);
    // Compares the full list of calls, so an extra call of another method fails as well as a
    // missing one.
    EXPECT_EQ(sent, std::string(c.sent).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
    EXPECT_EQ(main->isShown(), c.staysOpen);
    EXPECT_EQ(main->isSaveLoadingForTesting(), c.staysOpen);  // recovery waits with the spinner
    main->close();
    // The button was titled "OK" for the CanDecrypt content; closing has to put "Save" back, or
    // the next content would show the old title.
    EXPECT_EQ(button(*main, VLEncryptButtonTypeSave)->title(), "Save");
  }
  // Types above 5 build nothing but still reset the bar state.
  main->updateWindowWithType(VLEncryptWindowTypeNewDevices);
  main->updateWindowWithType(6);
  EXPECT_EQ(main->currentType(), 6);
  EXPECT_EQ(main->bottomView()->currentButtons().size(), 1u);
}

// An event takes effect only if the window is shown and the event's flag is the window's own. The
// three cases per window are both conditions met, a foreign flag, and a hidden window; the last
// two must leave no toast and change nothing.
TEST_F(EncryptDetailWindowTest, EventsActOnlyOnAShownWindowOfTheirOwnFlag) {
  auto main = mgr->windowCtrl();
  struct Case {
    bool shown, flag;
    bool closes;
  };
  for (bool setting : {true, false}) {
    auto w = setting ? settings : main;
    for (const auto& c : std::vector<Case>{{true, setting, true}, {true, !setting, false}, {false, setting, false}}) {
      SCOPED_TRACE(std::to_string(setting) + std::to_string(c.shown) + std::to_string(c.flag));
      w->updateWindowWithType(VLEncryptWindowTypeNewDevices);
      if (c.shown) settingsHost->setAlertWindow(w->window());
      // The same window serves all three cases, so toasts left from one would be counted in the
      // next.
      w->toastCoordinator()->removeAllToasts();
      w->onReviewErrorResult(20014, c.flag);
      EXPECT_EQ(w->toastCoordinator()->toasts().size(), c.closes ? 1u : 0u);
      w->closeEncryptWindow(c.flag);
      // A window shown before a foreign event is still shown, and a hidden one is still hidden;
      // only the first case goes from shown to closed.
      EXPECT_EQ(w->isShown(), c.shown && !c.closes);
      // Detaches the window, so that the case with shown set to false really starts hidden.
      settingsHost->setAlertWindow(nullptr);
    }
  }
  // The activity event reaches the settings instance only.
  auto data = accountData();
  for (auto w : {settings, main}) {
    // Emptied first, so that equal data afterwards can come only from this event. Both windows are
    // shown, which leaves the instance as the one difference.
    w->setIdentityData(nullptr);
    settingsHost->setAlertWindow(w->window());
    w->onActivityDataReady(data);
    EXPECT_EQ(w->identityData() == data, w == settings);
    settingsHost->setAlertWindow(nullptr);
  }
}

// The count goes 1, stays 1 through ProvisionFirst, and falls to 0 when NewDevices is built again.
// Two further failures show a toast each and leave the window open; the third closes it.
TEST_F(EncryptDetailWindowTest, TheThirdFailureSinceTheContentWasBuiltCloses) {
  openSettings(VLEncryptWindowTypeNewDevices);
  settings->onReviewErrorResult(20014, true);
  settings->updateWindowWithType(VLEncryptWindowTypeProvisionFirst);  // keeps the count
  EXPECT_EQ(settings->failedCount(), 1);
  settings->updateWindowWithType(VLEncryptWindowTypeNewDevices);  // starts again
  EXPECT_EQ(settings->failedCount(), 0);
  settings->toastCoordinator()->removeAllToasts();
  for (int i = 0; i < 2; ++i) settings->onReviewErrorResult(20014, true);
  EXPECT_TRUE(settings->isShown());
  EXPECT_EQ(settings->toastCoordinator()->toasts().size(), 2u);
  // The settings manager is shared and may already hold toasts, so the check compares with this
  // number instead of expecting exactly one.
  auto before = VLSettingMgr::shared()->toastCoordinator()->toasts().size();
  settings->onReviewErrorResult(20014, true);
  EXPECT_FALSE(settings->isShown());
  // The last message cannot stay on a window that has closed, so the window's own toasts go and
  // one appears in the settings.
  EXPECT_TRUE(settings->toastCoordinator()->toasts().empty());
  EXPECT_EQ(VLSettingMgr::shared()->toastCoordinator()->toasts().size(), before + 1);  // the manager's, in the settings
}

// Types a wrong key and then the right one. Either way the panel closes and its field is emptied;
// only the accepted key stays with the window, where it turns the next Save into an approval.
TEST_F(EncryptDetailWindowTest, AnEnteredKeyApprovesAndARejectedOneIsForgotten) {
  kb_controls::loadAccount(nlohmann::json::parse(kReviewedAccountJSON));
  app_controls::ptAppFacts().escrowAllowUserBackupKey = 1;
  kb_controls::setGeneratedKey(kKey);
  openSettings();
  // The service holds a backup key made earlier.
  mgr->generateBackupKey(true);
  // Lets the service finish making the key before its calls are cleared, so that each pass below
  // begins with a key in place.
  env.runUntilIdle();
  kb_controls::clearCalls();

  struct Case {
    std::string typed;
    bool accepted;
  };
  for (const auto& c : std::vector<Case>{{"ABCD ABCD ABCD ABCD ABCD ABCD ABCD ABCD", false}, {kKey, true}}) {
    SCOPED_TRACE(c.accepted);
    kb_controls::clearCalls();
    openSettings();
    ASSERT_TRUE(button(*settings, VLEncryptButtonTypeEnter)->isEnabled());
    button(*settings, VLEncryptButtonTypeEnter)->performClick();
    // Kept in a local, because the panel has closed by the time its emptied field is checked.
    auto panel = settings->existingInputKeyViewCtrl();
    panel->setBackupKey(c.typed);
    panel->confirmButton()->performClick();
    // Enter is off while the key is being checked, so the same entry cannot be started twice
    // before the answer.
    EXPECT_FALSE(button(*settings, VLEncryptButtonTypeEnter)->isEnabled());
    ASSERT_EQ(kb_controls::callsOf("GetDevicesToReviewForBackupKey").size(), 1u);
    // Keys are recorded under secrets, apart from args, so a check for one has to look there.
    EXPECT_EQ(kb_controls::callsOf("GetDevicesToReviewForBackupKey")[0].secrets["backupKey"], c.typed);
    env.runUntilIdle();
    EXPECT_EQ(settings->window()->alertView(), nullptr);  // the panel closed either way
    EXPECT_EQ(panel->backupKey(), "");
    EXPECT_EQ(settings->hasBackupKey(), c.accepted);
    EXPECT_EQ(settings->toastCoordinator()->toasts().size(), c.accepted ? 0u : 1u);
    button(*settings, VLEncryptButtonTypeSave)->performClick();
    // With the key Save approves from it; without, it is a plain save.
    EXPECT_EQ(kb_controls::callsOf("ApproveFromBackupKey").size(), c.accepted ? 1u : 0u);
    if (c.accepted) {
      EXPECT_EQ(kb_controls::callsOf("ApproveFromBackupKey")[0].secrets["backupKey"], kKey);
      env.runUntilIdle();
      EXPECT_FALSE(settings->isShown());
      // The key lasts no longer than its use: once the approval is accepted and the window closes,
      // the window has dropped it.
      EXPECT_FALSE(settings->hasBackupKey());
    }
  }
}

// Add opens the panel before a key exists, shows the loading indicator until the service answers,
// and then fills in the key.
TEST_F(EncryptDetailWindowTest, AddKeyShowsTheGeneratedKeyAndConfirmCloses) {
  kb_controls::loadAccount(nlohmann::json::parse(kReviewedAccountJSON));
  app_controls::ptAppFacts().escrowAllowUserBackupKey = 1;
  kb_controls::setGeneratedKey(kKey);
  openSettings();
  kb_controls::clearCalls();
  ASSERT_TRUE(button(*settings, VLEncryptButtonTypeAdd)->isEnabled());
  button(*settings, VLEncryptButtonTypeAdd)->performClick();
  auto panel = settings->existingInputKeyViewCtrl();
  ASSERT_NE(panel, nullptr);
  // Has to be checked before the run, since the answer hides the indicator.
  EXPECT_FALSE(panel->loadingIndicator()->isHidden());
  ASSERT_EQ(kb_controls::callsOf("GenerateBackupKeyEx").size(), 1u);
  env.runUntilIdle();
  EXPECT_TRUE(panel->loadingIndicator()->isHidden());
  EXPECT_EQ(panel->backupKey(), kKey);
  EXPECT_EQ(kb_controls::callsOf("GetIdentityAndDevices").size(), 1u);  // the activity again
  // Confirming here closes the panel alone and wipes the key from it; the detail window stays
  // shown.
  panel->confirmButton()->performClick();
  EXPECT_EQ(settings->window()->alertView(), nullptr);
  EXPECT_EQ(panel->backupKey(), "");
  EXPECT_TRUE(settings->isShown());
}

}  // namespace

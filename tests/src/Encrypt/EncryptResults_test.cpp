/*
 * Feeds answers and notices to the manager, directly or through its service sink, and checks what
 * reaches the windows, the toasts and the phone module. An answer is matched by its request id:
 * the remembered ids choose the handler, and the stored record says whether the request came from
 * the settings. The fixture connects a main and a settings window that log their events, plus a
 * phone module that logs its calls. Where tasks are posted, the tests must run the environment
 * until idle before they look.
 */
#include "App/IPTAccountService.h"
#include "App/VLSipCallProtocol.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/VLEncryptServiceSink.h"
#include "Encrypt/VLEncryptStoreData.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Kestrel/VQPTSinkEventHandler.h"
#include "Osprey/Controls.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/Controls.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLButton.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLUserNotification.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentityData.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

using namespace VlPTKbCryptoNS;

// A detail window that notes the events it hears and the content steps.
class RecordingDetailWindow : public VLEncryptDetailWindowCtrl {
 public:
  // The overrides write a short text and do not call the base class, so the real handling does not
  // run. A bool is written as 1 or 0: "badSeqno 1" means that isInSetting was true.
  void onBadSeqnoResult(const std::shared_ptr<VLEncryptIdentityData>& data, bool isInSetting) override {
    heard.push_back("badSeqno " + std::to_string(isInSetting));
    lastData = data;
  }
  void onReviewErrorResult(std::int64_t errorCode, bool isInSetting) override {
    heard.push_back("reviewError " + std::to_string(errorCode) + " " + std::to_string(isInSetting));
  }
  // Notes the request without closing anything, so a test that needs the window gone calls close()
  // itself.
  void closeEncryptWindow(bool isInSetting) override { heard.push_back("close " + std::to_string(isInSetting)); }
  void showDataLossWindow(const std::shared_ptr<VLEncryptStoreData>& record) override {
    // Writes -1 when no record is passed, which keeps a lost record apart from one with seqno 0.
    heard.push_back("dataLoss " + std::to_string(record ? record->seqno() : -1));
  }
  void onActivityDataReady(const std::shared_ptr<VLEncryptIdentityData>&) override { heard.push_back("activity"); }
  void reloadActivityType() override { heard.push_back("reloadActivity"); }
  void reloadCanDecryptDevicesType() override { heard.push_back("reloadCanDecrypt"); }
  std::vector<std::string> heard;
  std::shared_ptr<VLEncryptIdentityData> lastData;
};

// The calling module; notes each call and whether encryption was usable then.
class RecordingPhone : public VLSipCallProtocol {
 public:
  void onVoicemailKBServiceFinishInit(bool success) override {
    // Counts the provisioning checks sent up to this moment, so the text also proves the order:
    // "checks:0" means the module heard before the first check went out.
    calls.push_back(std::string("finishInit ") + (success ? "yes" : "no") +
                    " checks:" + std::to_string(kb_controls::callsOf("EnsureDeviceIsProvisioned").size()));
  }
  void onEncryptProvisionSuccess() override {
    calls.push_back(std::string("provisioned, usable:") +
                    (VLEncryptIdentifyMgr::shared()->isEncryptionEnable() ? "yes" : "no"));
  }
  void onEncryptDeviceApprovalFlowCompleted() override { calls.push_back("approvalFlowCompleted"); }
  std::vector<std::string> calls;
};

// Shared set-up for the result tests: a main window created with false, a settings window created
// with true, and the recording phone module registered under its protocol. Tests can call the
// manager's handlers directly or use start() for a running service.
class EncryptResultsTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    osprey_controls::installMainRouter(true);
    // Toasts and sign-out notices are cleared here, because the tests compare complete lists and
    // leftovers from an earlier case would break them.
    osprey_controls::mainWindowToastCoordinator()->removeAllToasts();
    VQPTSinkEventHandler::resetForTesting();
    // With an empty string table a text shows as its own key, which is why the expected toasts are
    // LN_ names.
    starling_controls::loadStringTable({});
    phone = std::make_shared<RecordingPhone>();
    VLRouterCenter::shared().registerSingletonForProtocol<VLSipCallProtocol>(phone);
    mgr = VLEncryptIdentifyMgr::shared();
    window = VLEncryptDetailWindowCtrl::create<RecordingDetailWindow>(false);
    settingWindow = VLEncryptDetailWindowCtrl::create<RecordingDetailWindow>(true);
    mgr->setWindowCtrl(window);
    mgr->setSettingEncryptWindowCtrl(settingWindow);
  }
  void TearDown() override {
    window->close();
    mgr.reset();
    EncryptTest::TearDown();
  }
  // The service started and answering by itself.
  void start() {
    mgr->loadBundleAndInitKBService(0, 0);
    // Loading and starting finish in posted tasks; without this the check below would come too
    // early.
    env.runUntilIdle();
    ASSERT_TRUE(mgr->isEncryptionEnable());
  }
  static std::vector<std::string> mainToasts() {
    std::vector<std::string> out;
    for (auto& t : osprey_controls::mainWindowToastCoordinator()->toasts()) out.push_back(t->information());
    return out;
  }
  // Builds an identity with the given sequence number and devices named d0, d1 and so on;
  // identity(5, 3) holds d0 to d2.
  static std::shared_ptr<VLEncryptIdentityData> identity(std::uint64_t seqno, int devices) {
    VlIdentityAndDevices record;
    record.seqno = seqno;
    for (int i = 0; i < devices; ++i) {
      VlBasicUserDeviceInfo d;
      d.deviceId = "d" + std::to_string(i);
      record.devices.push_back(d);
    }
    return VLEncryptIdentityData::identityDataBy(&record);
  }

  std::shared_ptr<RecordingPhone> phone;
  std::shared_ptr<VLEncryptIdentifyMgr> mgr;
  std::shared_ptr<RecordingDetailWindow> window, settingWindow;
};

TEST_F(EncryptResultsTest, TheProvisioningCheckDecidesWhatFollows) {
  struct Case {
    const char* name;
    // The state is the one in the check's answer; the flag is passed to configKBService before it
    // and marks the voicemail start.
    std::int32_t state, flag;
    bool voicemail;
    // Expected results: whether encryption becomes usable, whether a first-device request goes
    // out, and whether the manager keeps the very identity object it was given.
    bool usable, fetches, keepsIdentity;
    std::vector<std::string> toasts;
  };
  const std::vector<Case> cases = {
      {"state 1: the devices toast", 1, 0, true, true, false, true, {"LN_New_Device_Toast_386882"}},
      {"state 2 for the voicemail start with voicemail off: the start just ends", 2, 1, false, false, false, false, {}},
      {"state 2 for the voicemail start with voicemail on: the first-device fetch", 2, 1, true, true, true, false, {}},
      {"state 2 otherwise: the first-device fetch", 2, 0, false, true, true, false, {}},
      {"any other state", 0, 1, false, true, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    kb_controls::setServiceInitialized(true);
    // Held answers leave the direct call below as the one answer to the check, so the outcome
    // depends on the row's state alone.
    kb_controls::setAnswers(kb_controls::Answers::Hold);
    setVoicemail(c.voicemail);
    mgr->configKBService(0, c.flag);
    env.runUntilIdle();
    auto data = identity(5, 3);
    mgr->onEnsureDeviceIsProvisioned("p", c.state, data);
    EXPECT_EQ(mgr->isEncryptionEnable(), c.usable);
    // The page hears one event when encryption becomes usable and none when the start just ends.
    EXPECT_EQ(page->heard.size(), c.usable ? 1u : 0u);
    EXPECT_EQ(!mgr->firstReqId().empty(), c.fetches);
    EXPECT_EQ(mgr->identityData() == data, c.keepsIdentity);
    EXPECT_EQ(mainToasts(), c.toasts);
    // Ending the start without usable encryption must also clear the initing state, or the manager
    // would still count as starting.
    if (c.state == 2 && !c.usable) {
      EXPECT_FALSE(mgr->isIniting());
    }
  }
  // The devices toast counts the active devices with full-width parentheses.
  TearDown();
  SetUp();
  mgr->onEnsureDeviceIsProvisioned("p", 1, identity(5, 3));
  auto shown = osprey_controls::mainWindowToastCoordinator()->toasts().at(0);
  // The 3 is the number of devices in identity(5, 3), not its sequence number 5.
  EXPECT_EQ(shown->actionName(), "LN_View_Devices_Action_386882\uFF083\uFF09");
  EXPECT_FALSE(shown->autoDisappear());
  // The toast's action opens the device list in the main window, not in the settings window.
  shown->performAction();
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeAllDevices);
  EXPECT_TRUE(window->isShown());
}

// All five remembered ids are the same "X", so the order of matching becomes visible: each answer
// uses up one id, in the order first, change, activity, stale sequence number, all devices.
TEST_F(EncryptResultsTest, AnIdentityAnswerGoesToTheFirstRequestThatMatches) {
  mgr->setFirstReqId("X");
  mgr->setChangeReqId("X");
  mgr->setActivityReqId("X");
  mgr->setBadSeqnoReqId("X");
  // The stale sequence number handler reads this record, which is where the 1 in "badSeqno 1"
  // comes from.
  mgr->storeIsInSetting(true, "X");
  mgr->setViewDevicesReqId("X");
  auto data = identity(9, 1);

  mgr->onGetIdentityAndDevices("X", data);  // first: the provisioning window
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeProvisionFirst);
  EXPECT_TRUE(window->isShown());
  EXPECT_EQ(mgr->firstReqId(), "");
  // Just the id that matched is cleared; the others wait for the next answer.
  EXPECT_EQ(mgr->changeReqId(), "X");
  window->close();

  mgr->onGetIdentityAndDevices("X", data);  // change: the new-devices window
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeNewDevices);
  mgr->onGetIdentityAndDevices("X", data);  // activity
  mgr->onGetIdentityAndDevices("X", data);  // stale sequence number, with the stored isInSetting
  mgr->onGetIdentityAndDevices("X", data);  // all devices: not shown with type 3, so nothing
  // By now no remembered id is left, so no window hears this answer, yet it still replaces the
  // kept identity with null.
  mgr->onGetIdentityAndDevices("X", nullptr);
  EXPECT_EQ(window->heard, (std::vector<std::string>{"activity", "badSeqno 1"}));
  EXPECT_EQ(settingWindow->heard, window->heard);  // both windows hear every event
  // The id is used up even though the window was not showing the device list.
  EXPECT_EQ(mgr->viewDevicesReqId(), "");
  EXPECT_EQ(mgr->identityData(), nullptr);  // the last answer, an error
}

TEST_F(EncryptResultsTest, AStaleReviewFetchesAgainAndKeepsWhereItCameFrom) {
  start();
  const auto seqno = kb_controls::accountSeqno();
  // One below the account's number, so the service rejects it as stale. The manager then fetches
  // the identity and passes it to the windows with the review's isInSetting, here true.
  mgr->reviewIdentityAndDevices(seqno - 1, {}, false, true);
  env.runUntilIdle();
  EXPECT_EQ(window->heard, (std::vector<std::string>{"badSeqno 1"}));
  ASSERT_NE(window->lastData, nullptr);
  EXPECT_EQ(window->lastData->seqno(), seqno);
  // The stale review leads to a single fetch, not to a loop of retries.
  EXPECT_EQ(kb_controls::callsOf("GetIdentityAndDevices").size(), 1u);

  window->heard.clear();
  mgr->reviewIdentityAndDevices(seqno, {}, false, true);  // the boundary: the current number goes through
  env.runUntilIdle();
  EXPECT_EQ(window->heard, (std::vector<std::string>{"close 1"}));
  // The review came from the settings, so its success toast belongs to the settings' coordinator
  // and not to the main window's.
  auto settingsToasts = VLSettingMgr::shared()->toastCoordinator()->toasts();
  ASSERT_EQ(settingsToasts.size(), 1u);
  EXPECT_EQ(settingsToasts[0]->information(), "LN_Device_Modified_506188");
  // Accepts either state after the retry: no remembered id, or an id whose record is gone.
  EXPECT_TRUE(mgr->reqDic().count(mgr->badSeqnoReqId()) == 0 || mgr->badSeqnoReqId().empty());
  EXPECT_EQ(phone->calls.back(), "approvalFlowCompleted");
}

// Puts records into the store and calls the result handlers directly, so no service is needed. A
// refused review also has to drop its record.
TEST_F(EncryptResultsTest, RefusedReviewsAndApprovals) {
  struct Case {
    const char* name;
    std::int32_t code;
    std::vector<std::string> heard;
  };
  for (const auto& c :
       std::vector<Case>{{"data loss", 1002, {"dataLoss 7"}}, {"another code", 20014, {"reviewError 20014 0"}}}) {
    SCOPED_TRACE(c.name);
    window->heard.clear();
    // The seqno 7 reappears in "dataLoss 7", which shows that the window gets the stored record;
    // for the other code it gets the code and isInSetting 0.
    mgr->storeSeqno(7, {"a"}, false, "r");
    VlKbErrorDesc error;
    error.errorCode = c.code;
    mgr->onReviewIdentityAndDevices("r", false, error);
    EXPECT_EQ(window->heard, c.heard);
    EXPECT_EQ(mgr->dataForKey("r"), nullptr);
  }
  // An approval from the key without devices closes the window but shows no toast.
  window->heard.clear();
  mgr->storeSeqno(7, {}, false, "k");
  mgr->onApproveFromBackupKey("k", true, {});
  EXPECT_EQ(window->heard, (std::vector<std::string>{"close 0"}));
  EXPECT_TRUE(mainToasts().empty());
  // The same answer with one device in the record does show the toast, so the stored device list
  // decides.
  mgr->storeSeqno(7, {"x"}, false, "k");
  mgr->onApproveFromBackupKey("k", true, {});
  EXPECT_EQ(mainToasts(), (std::vector<std::string>{"LN_Device_Modified_506188"}));
  // The revocation's answer only drops its record.
  mgr->storeSeqno(7, {"x"}, true, "v");
  mgr->onRevokeDevice("v", true, {});
  EXPECT_EQ(mgr->dataForKey("v"), nullptr);
}

// The text is a message chosen by the code, a space, and the code text: 13 gives
// "LN_No_Internet_506188 (code 13)".
TEST_F(EncryptResultsTest, ErrorTexts) {
  starling_controls::loadStringTable({{"LN_Error_code_506188", "(code %d)"}});
  struct Case {
    std::int32_t code;
    // Matters for codes without a message of their own: 5 gives the backup key text when true and
    // the general one when false, while 1001 keeps its own message even when true.
    bool isAddKey;
    std::string text;
  };
  const std::vector<Case> cases = {
      {13, false, "LN_No_Internet_506188 (code 13)"},
      {27, false, "LN_Invalid_ClientVersion_756698 (code 27)"},
      {1001, true, "LN_Bad_Seqno_386882 (code 1001)"},
      {20002, false, "LN_Incorrect_BackupKey_506188 (code 20002)"},
      {20013, false, "LN_Unable_Proceed_506188 (code 20013)"},
      {20014, false, "LN_Unable_Remove_LastDevice_506188 (code 20014)"},
      {20015, false, "LN_Invalid_BackupKey_506188 (code 20015)"},
      {5, true, "LN_Unable_Create_BackupKey_506188 (code 5)"},
      {5, false, "LN_Invalid_wrong_506188 (code 5)"},
  };
  for (const auto& c : cases) EXPECT_EQ(VLEncryptIdentifyMgr::getErrorStringByCode(c.code, c.isAddKey), c.text);
  // A resource whose placeholder is not a number is shown as it is, never run as a format.
  starling_controls::loadStringTable({{"LN_Error_code_506188", "code %s%n"}});
  EXPECT_EQ(VLEncryptIdentifyMgr::getErrorStringByCode(5), "LN_Invalid_wrong_506188 code %s%n");
  // The %@ placeholder is replaced by the voicemail text, which appears as its key because the
  // table has no entry for it.
  starling_controls::loadStringTable({{"LN_Proper_Key", "only %@ is encrypted"}});
  EXPECT_EQ(mgr->properStringWith("LN_Proper_Key"), "only LN_Voicemail_386882 is encrypted");
}

TEST_F(EncryptResultsTest, CanDecryptDevicesReachOnlyTheWindowThatAsked) {
  std::vector<std::shared_ptr<VLEncryptDevice>> devices{std::make_shared<VLEncryptDevice>()};
  // An empty request id opens nothing, since no answer could be matched to it.
  mgr->showCanDecryptDevices("");
  EXPECT_FALSE(window->isShown());
  mgr->showCanDecryptDevices("h1");
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeCanDecrypt);
  // An answer under another id is dropped, and "h1" stays remembered for the real one.
  mgr->onCanDecryptDevicesResult(devices, "other");
  EXPECT_EQ(mgr->canDecryptReqId(), "h1");
  mgr->onCanDecryptDevicesResult(devices, "h1");
  EXPECT_EQ(window->heard, (std::vector<std::string>{"reloadCanDecrypt"}));
  // The devices are placed in the window's identity data, where the reloaded content finds them.
  EXPECT_EQ(window->identityData()->getAllActiveDevices(), devices);
  EXPECT_EQ(mgr->canDecryptReqId(), "");

  mgr->showCanDecryptDevices("h2");
  // The user has moved on to other content, so the answer uses up its id but triggers no second
  // reload.
  window->updateWindowWithType(VLEncryptWindowTypeAllDevices);
  mgr->onCanDecryptDevicesResult(devices, "h2");
  EXPECT_EQ(mgr->canDecryptReqId(), "");
  EXPECT_EQ(window->heard.size(), 1u);
}

TEST_F(EncryptResultsTest, ANewDevicesReviewOnScreenIsNeverReplaced) {
  mgr->setChangeReqId("c");
  mgr->onGetIdentityAndDevices("c", identity(3, 1));
  ASSERT_TRUE(mgr->isShowNewDevicesTypeWindow());
  // With the service ready, the missing fetch below can be put down to the review on screen and
  // not to a refused request.
  kb_controls::setServiceInitialized(true);
  mgr->onIdentityOrDeviceChanged();
  EXPECT_TRUE(kb_controls::callsOf("GetIdentityAndDevices").empty());
  mgr->setFirstReqId("f");
  mgr->onGetIdentityAndDevices("f", identity(3, 1));
  // The answer still uses up its id, although the window keeps showing the new devices.
  EXPECT_EQ(mgr->firstReqId(), "");
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeNewDevices);
  mgr->showPromptWindow(window->window(), nullptr);  // already shown: not attached twice
  EXPECT_EQ(app_controls::responsibleWindow()->alertWindow(), window->window());

  // A stale window closes only for a newer sequence number.
  settingWindow->setIdentityData(identity(3, 1));
  mgr->showPromptWindow(settingWindow->window(), window->window());  // stacks on the shown window
  EXPECT_EQ(window->window()->alertWindow(), settingWindow->window());
  mgr->notifyDismissIdentityOrDeviceChanged(3);
  EXPECT_TRUE(window->isShown());
  EXPECT_TRUE(settingWindow->isShown());
  mgr->notifyDismissIdentityOrDeviceChanged(4);
  EXPECT_FALSE(window->isShown());
  // Each window logs under its own name with the sequence number it held, so both were considered.
  EXPECT_TRUE(env.logContains("main seqno:3"));
  EXPECT_TRUE(env.logContains("setting seqno:3"));
}

// Calls the sink as the service would and checks that the manager acts before the phone module
// hears. A provisioned answer ends the start, while state 2 makes encryption usable but keeps the
// start open and the module untold.
TEST_F(EncryptResultsTest, TheSinkTellsTheManagerThenThePhoneModule) {
  struct Case {
    const char* name;
    // isResult tells whether the answer's result or its error counts; the rows fill in the other
    // part with zero.
    std::int32_t isResult, state;
    bool identity;
    std::int32_t errorCode;
    std::vector<std::string> phoneCalls;
    bool usable, initing;
    std::vector<std::string> toasts;
  };
  const std::vector<Case> cases = {
      {"provisioned", 1, 0, true, 0, {"provisioned, usable:yes"}, true, false, {}},
      {"to see devices", 1, 1, true, 0, {"provisioned, usable:yes"}, true, false, {"LN_New_Device_Toast_386882"}},
      {"first device, no identity", 1, 2, false, 0, {}, true, true, {}},
      {"old client", 0, 0, false, 27, {}, false, false, {"LN_Invalid_ClientVersion_756698"}},
      {"another error", 0, 0, false, 13, {}, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // With voicemail off, loading does not start the service. Turning it on and calling
    // configKBService then leaves the manager in the middle of a start, which is what the rows
    // need.
    setVoicemail(false);
    mgr->loadBundleAndInitKBService(0, 0);  // loaded, not started
    env.runUntilIdle();
    setVoicemail(true);
    kb_controls::setServiceInitialized(true);
    kb_controls::setAnswers(kb_controls::Answers::Hold);
    mgr->configKBService(0, 0);
    ASSERT_TRUE(mgr->isIniting());
    VlKbErrorOrResult<VlEnsureDeviceIsProvisionedResult> answer;
    answer.isResult = c.isResult;
    answer.result.state = c.state;
    // Left unset for the first-device row, so the handler also has to cope with an answer without
    // an identity.
    if (c.identity) answer.result.identityAndDevices = VlIdentityAndDevices{};
    answer.error.errorCode = c.errorCode;
    mgr->serviceSink()->OnEnsureDeviceIsProvisioned("p", answer);
    EXPECT_EQ(phone->calls, c.phoneCalls);
    EXPECT_EQ(mgr->isEncryptionEnable(), c.usable);
    EXPECT_EQ(mgr->isIniting(), c.initing);
    EXPECT_EQ(mainToasts(), c.toasts);
    // An old client's code 27 must show as an error toast; code 13 shows no toast at all, and the
    // devices toast has no error code.
    if (!c.toasts.empty() && c.errorCode) {
      EXPECT_EQ(osprey_controls::mainWindowToastCoordinator()->toasts()[0]->type(), VLToastTypeError);
    }
  }
}

// The module must hear that the service is ready before the provisioning check goes out, and the
// check must follow exactly once.
TEST_F(EncryptResultsTest, TheStartTellsThePhoneModuleFirst) {
  mgr->loadBundleAndInitKBService(0, 0);
  env.runUntilIdle();
  ASSERT_FALSE(phone->calls.empty());
  EXPECT_EQ(phone->calls[0], "finishInit yes checks:0");
  EXPECT_EQ(kb_controls::callsOf("EnsureDeviceIsProvisioned").size(), 1u);

  phone->calls.clear();
  mgr->serviceSink()->OnInitUserPersistentAuthEx({}, {}, {}, {}, 0, {});
  // The 1 is the check from the successful start above; the failed start sends no further one.
  EXPECT_EQ(phone->calls, (std::vector<std::string>{"finishInit no checks:1"}));
  // A default answer does not count as a result, so it stands for a failure.
  VlKbErrorOrResult<VlProvisionFirstDeviceResult> first;
  mgr->serviceSink()->OnProvisionFirstDevice("f", first);  // failed: nobody hears of a provisioned device
  EXPECT_EQ(phone->calls.size(), 1u);
  mgr->serviceSink()->OnRevokeDevice("v", {});
  EXPECT_EQ(phone->calls.size(), 1u);
  mgr->serviceSink()->OnReviewIdentityAndDevices("r", {});  // failed, yet the flow ended
  EXPECT_EQ(phone->calls.back(), "approvalFlowCompleted");
  VlKbErrorOrResult<VlDevicesToReviewForBackupKey> devices;
  devices.isResult = 1;
  mgr->serviceSink()->OnGetDevicesToReviewForBackupKey("CALL-7", devices);
  EXPECT_FALSE(env.logContains("CALL-7"));  // its name only
}

// The sign-out follows only when a profile is present and its user id equals the one the service
// logs out, "u1" in each row.
TEST_F(EncryptResultsTest, ALogOutOfTheSignedInUserSignsOutLater) {
  struct Case {
    const char* name;
    std::string signedIn;
    bool profile;
    bool signsOut;
  };
  for (const auto& c : std::vector<Case>{{"the signed-in user", "u1", true, true},
                                         {"another user", "u2", true, false},
                                         {"no profile: no id matches", "u1", false, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    mgr->loadBundleAndInitKBService(0, 0);
    env.runUntilIdle();
    app_controls::ptAppFacts().userID = c.signedIn;
    // Without the profile there is no id to compare, so even a matching "u1" must not sign anyone
    // out.
    app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AccountProfile, c.profile);
    mgr->serviceSink()->OnLogoutAndDeprovision("u1");
    EXPECT_TRUE(VQPTSinkEventHandler::noticesForTesting().empty());  // never inside the callback
    // The sign-out was posted as a task; running until idle lets it happen after the callback has
    // returned.
    env.runUntilIdle();
    auto notices = VQPTSinkEventHandler::noticesForTesting();
    ASSERT_EQ(notices.size(), c.signsOut ? 1u : 0u);
    if (c.signsOut) {
      EXPECT_EQ(notices[0].name, VQSignOutNotification);
      EXPECT_EQ(notices[0].object, false);
    }
  }
}

TEST_F(EncryptResultsTest, TheNoticesOfTheService) {
  start();
  mgr->serviceSink()->NotifyNeedBackupKey();
  auto delivered = VLNotificationManager::sharedInstance()->deliveredForTesting();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].notification->title(), "LN_Generate_Key_386882");
  // A notice with false is not an approval and shows nothing; the one with true below shows the
  // toast.
  mgr->serviceSink()->NotifyDeviceApproved({false, {}});
  EXPECT_TRUE(mainToasts().empty());
  mgr->serviceSink()->NotifyDeviceApproved({true, {}});
  EXPECT_EQ(mainToasts(), (std::vector<std::string>{"LN_Create_key_Access_Toast_386882"}));
  env.fastForwardBySeconds(8.9);
  EXPECT_EQ(mainToasts().size(), 1u);
  // 8.9 and 0.2 seconds make 9.1, just past the limit, so the two checks enclose it from both
  // sides.
  env.fastForwardBySeconds(0.2);  // information toasts go after 9 seconds
  EXPECT_TRUE(mainToasts().empty());
  // Empty text adds no toast, which is why the final list holds "stays" alone. That error toast is
  // still there after 60 seconds, unlike the information toast.
  VLEncryptIdentifyMgr::showToastInfo("", VLToastTypeError, false);
  VLEncryptIdentifyMgr::showToastInfo("stays", VLToastTypeError, false);
  env.fastForwardBySeconds(60);
  EXPECT_EQ(mainToasts(), (std::vector<std::string>{"stays"}));

  mgr->serviceSink()->NotifyShowDeviceAndActivity();
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeAllDevices);
  EXPECT_EQ(mgr->identityData(), nullptr);
  // A change makes the manager fetch the identity, and the running service answers in a later
  // task, so the window changes after the environment has run.
  mgr->serviceSink()->OnIdentityOrDeviceChanged({});
  env.runUntilIdle();
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeNewDevices);  // replaced the all-devices content
}

TEST_F(EncryptResultsTest, TheAlertConfirmsByClosingFirstAndDropsASecondRequest) {
  std::vector<std::string> order;
  auto responsible = app_controls::responsibleWindow();
  mgr->showAlertViewWithContent("Decrypt?", [&] {
    // Looks at the host while the action runs, so the text tells whether the alert had already
    // been taken down.
    order.push_back(responsible->alertView() ? "ran with the alert shown" : "ran after closing");
  });
  ASSERT_NE(responsible->alertView(), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<VLPlainWindow>(responsible->alertViewWindow())->hostWindow(), responsible);
  auto alert = mgr->alertViewCtrl();
  EXPECT_EQ(alert->content(), "Decrypt?");
  EXPECT_EQ(alert->confirmColorStyle(), VLEncryptAlertCtrl::kConfirmStyleNormal);
  // The alert is still up, so this request must change neither its text nor its action; confirming
  // below runs just the first one.
  mgr->showAlertViewWithContent("second", [&] { order.push_back("second"); });
  EXPECT_EQ(alert->content(), "Decrypt?");
  EXPECT_TRUE(env.logContains("this one is dropped"));
  alert->onConfirm();
  EXPECT_EQ(order, (std::vector<std::string>{"ran after closing"}));
  EXPECT_EQ(responsible->alertView(), nullptr);

  mgr->showAlertViewWithContent("again", [&] { order.push_back("cancelled ran"); });
  // The controller fetched earlier also serves this new alert. The flag picks the red style, and
  // the next call with false shows that red does not stick.
  alert->showContent("red", true);
  EXPECT_EQ(alert->confirmColorStyle(), VLEncryptAlertCtrl::kConfirmStyleRed);
  EXPECT_EQ(alert->confirmButton()->colorStyle(), 3);
  alert->showContent("plain", false);
  EXPECT_EQ(alert->confirmColorStyle(), VLEncryptAlertCtrl::kConfirmStyleNormal);
  // Cancelling takes the alert down without running its action, so the list keeps its single
  // entry.
  alert->onCancel();
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(responsible->alertView(), nullptr);
}

}  // namespace

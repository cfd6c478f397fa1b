/*
 * Tests how the escrow manager turns prompts from the service into windows, alerts, toasts and
 * calls back to the service. A prompt enters through displayConsentPrompt, either directly or by
 * way of the sink. It is then dispatched by its command number, shown as an error, or taken as the
 * answer to a recovery in progress. Recording subclasses of the escrow window and the phone
 * protocol note what they were told, and the fake service keeps the calls sent to it. The fixture
 * must install the windows before it enables the escrow service.
 */
#include "App/VLSipCallProtocol.h"
#include "AppKit/NSWorkspace.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Escrow/VLEscrowServiceSink.h"
#include "Encrypt/Escrow/VLEscrowSettingInfoData.h"
#include "Encrypt/Escrow/VLEscrowUIActionData.h"
#include "Encrypt/Escrow/VLEscrowVoicemailItem.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Osprey/Controls.h"
#include "Starling/Controls.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPlainWindow.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"
#include "Wren/VLEncryptIdentityData.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

using namespace VlPTKbCryptoNS;

// Stands in for the escrow window and keeps the messages it gets in order. The first four
// overrides only record, so the base class's handling of them does not run.
class RecordingEscrowWindow : public VLEscrowWindowCtrl {
 public:
  void closeKeyViewCtrl() override { heard.push_back("closeKeyView"); }
  void onAddKeySuccess(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data) override {
    heard.push_back("addKeySuccess " + (data ? data->backupKey() : std::string("nil")));
  }
  void onEnterKeySuccess() override { heard.push_back("enterKeySuccess"); }
  void reloadCurrentData() override { heard.push_back("reload"); }
  void close() override {
    heard.push_back("close");
    // Unlike the others, close also runs the base version, because the tests read isShown()
    // afterwards.
    VLEscrowWindowCtrl::close();
  }
  std::vector<std::string> heard;
};

// Notes what the manager passes to the phone side: the number of items for a playback, and one
// line of text for each URL answer, such as "u2 failed 77 []".
class RecordingPhone : public VLSipCallProtocol {
 public:
  void showEscrowVoicemailPlaybackWindowWithItems(
      const std::vector<std::shared_ptr<VLEscrowVoicemailItem>>& items) override {
    played.push_back(items.size());
  }
  void onRequestEscrowVoicemailPlayUrlFinish(const std::string& callId, bool isSuccess, long errorCode,
                                             const std::string& playUrl) override {
    urls.push_back(callId + " " + (isSuccess ? "ok" : "failed") + " " + std::to_string(errorCode) + " [" + playUrl +
                   "]");
  }
  std::vector<std::size_t> played;
  std::vector<std::string> urls;
};

// Builds on the encryption fixture with a service that is already initialised, a plain detail
// window and a recording escrow window. Tests reach the escrow manager through the encryption
// manager, which owns the link between the two.
class EscrowTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    osprey_controls::installMainRouter(true);
    osprey_controls::mainWindowToastCoordinator()->removeAllToasts();
    // With an empty string table a text lookup gives back its key, which is why the expectations
    // below are LN_ names rather than sentences.
    starling_controls::loadStringTable({});
    kb_controls::setServiceInitialized(true);
    phone = std::make_shared<RecordingPhone>();
    VLRouterCenter::shared().registerSingletonForProtocol<VLSipCallProtocol>(phone);
    mgr = VLEncryptIdentifyMgr::shared();
    detail = VLEncryptDetailWindowCtrl::create(false);
    mgr->setWindowCtrl(detail);
    escrow = mgr->escrowServiceMgr();
    window = VLEncryptBaseWindowCtrl::make<RecordingEscrowWindow>();
    // The recording window goes in before the service is enabled, so that prompts reach it and not
    // a window the manager would make for itself.
    escrow->setWindowCtrl(window);
    mgr->onEscrowServiceEnabled();
  }
  void TearDown() override {
    window->close();
    detail->close();
    // An alert hangs on the responsible window rather than on this fixture's windows, so it is
    // removed separately and cannot leak into the next case.
    if (auto* responsible = app_controls::responsibleWindow().get()) responsible->setAlertView(nullptr);
    // These pointers are dropped before the base TearDown so that the fixture does not keep the
    // managers alive past it.
    escrow.reset();
    mgr.reset();
    EncryptTest::TearDown();
  }
  // Builds a prompt whose call id follows from the command: prompt(5) has the id "call-5". Each
  // prompt carries the same key and request text, so a test can recognise them wherever they turn
  // up.
  std::shared_ptr<VLEscrowPromptData> prompt(std::uint64_t command) {
    VlWebPromptText text;
    text.command = command;
    text.identityAndDevices.seqno = 40;
    text.backupKeyResult.backupKey = "ESCROW-KEY";
    text.webPromptRequest = "REQUEST-BLOB";
    auto data = VLEscrowPromptData::escrowPromptDataBy(text);
    data->setCallId("call-" + std::to_string(command));
    return data;
  }
  static VlKbErrorDesc error(std::int32_t code) {
    VlKbErrorDesc e;
    e.errorCode = code;
    return e;
  }
  static std::vector<std::string> mainToasts() {
    std::vector<std::string> out;
    for (auto& t : osprey_controls::mainWindowToastCoordinator()->toasts()) out.push_back(t->information());
    return out;
  }

  std::shared_ptr<RecordingPhone> phone;
  std::shared_ptr<VLEncryptIdentifyMgr> mgr;
  std::shared_ptr<VLEncryptDetailWindowCtrl> detail;
  std::shared_ptr<VLEscrowServiceMgr> escrow;
  std::shared_ptr<RecordingEscrowWindow> window;
};

// Commands 0, 2, 4, 6 and 12 open no escrow window. Command 1 goes to the detail window, 3 to an
// alert, and 9 to 11 act on the escrow window without being checked for a type. As the later tests
// name them, type 2 is VLEncryptWindowTypeNewDevices and type 7 is
// VLEncryptWindowTypeProvisionSecond.
TEST_F(EscrowTest, EachCommandReachesItsWindowOrAlert) {
  struct Case {
    std::uint64_t command;
    std::function<std::string(EscrowTest&)> outcome;
    std::string expected;
  };
  auto escrowWindow = [](EscrowTest& t) {
    return t.window->isShown() ? "escrow window type " + std::to_string(t.window->currentType()) : std::string("none");
  };
  const std::vector<Case> cases = {
      {0, escrowWindow, "none"},
      {1,
       [](EscrowTest& t) {
         return "detail type " + std::to_string(t.detail->currentType()) + (t.detail->isShown() ? " shown" : "");
       },
       "detail type 5 shown"},
      {2, escrowWindow, "none"},
      {3, [](EscrowTest& t) { return t.mgr->alertViewCtrl() ? t.mgr->alertViewCtrl()->content() : "no alert"; },
       "LN_Decrypt_Voicemail_506188"},
      {4, escrowWindow, "none"},
      {5, escrowWindow, "escrow window type 2"},
      {6, escrowWindow, "none"},
      {7, escrowWindow, "escrow window type 1"},
      {8, escrowWindow, "escrow window type 7"},
      {9, [](EscrowTest& t) { return t.window->heard.empty() ? "" : t.window->heard.back(); },
       "addKeySuccess ESCROW-KEY"},
      {10, [](EscrowTest& t) { return t.window->heard.empty() ? "" : t.window->heard.back(); }, "close"},
      {11, [](EscrowTest& t) { return t.window->heard.empty() ? "" : t.window->heard.back(); }, "enterKeySuccess"},
      {12, escrowWindow, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    TearDown();
    // SetUp makes a new recording window, so the "close" expected for command 10 cannot be the one
    // that TearDown caused on the previous window.
    SetUp();
    auto p = prompt(c.command);
    escrow->displayConsentPrompt(p->callId(), p, {});
    EXPECT_EQ(c.outcome(*this), c.expected);
    // The window receives the prompt for each command in the table, even those that show nothing.
    EXPECT_EQ(window->promptData(), p);
    if (c.command == 9) {
      EXPECT_EQ(p->backupKeyData(), nullptr);  // the window has the key; no other copy stays
    }
  }
}

TEST_F(EscrowTest, ALoadingWindowClosesBeforeThePromptActs) {
  escrow->showLoadingWindow();
  ASSERT_EQ(window->currentType(), VLEncryptWindowTypeLoading);
  ASSERT_TRUE(window->isShown());
  auto p = prompt(8);
  escrow->displayConsentPrompt(p->callId(), p, {});
  // Exactly one close is heard although the window is visible at the end: the loading page is
  // closed first and the same window is then shown again for command 8.
  EXPECT_EQ(window->heard, (std::vector<std::string>{"close"}));
  EXPECT_TRUE(window->isShown());
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeProvisionSecond);
}

// Sending a recovery marks the manager as waiting, and the next prompt is taken as its answer
// instead of being dispatched. That prompt clears the mark, so the same prompt shown a second time
// opens its window as usual.
TEST_F(EscrowTest, ARecoveryAnswerIsHandledOnceThenPromptsDispatchAgain) {
  auto p = prompt(1);
  escrow->displayConsentPrompt(p->callId(), p, {});
  ASSERT_TRUE(detail->isShown());
  escrow->consentRecoveryAction({});
  auto sent = kb_controls::callsOf("ConsentPromptAction");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].callId, "call-1");
  // With no devices to revoke the service still gets a list, an empty one, and not a null.
  EXPECT_EQ(sent[0].args["toRevoke"], nlohmann::json::array());
  EXPECT_EQ(sent[0].secrets["webPromptRequest"], "REQUEST-BLOB");
  EXPECT_TRUE(escrow->isCurrentRecovery());

  auto next = prompt(5);
  escrow->displayConsentPrompt(next->callId(), next, {});  // the recovery's answer: not dispatched
  EXPECT_FALSE(escrow->isCurrentRecovery());
  EXPECT_FALSE(detail->isShown());  // checkToCloseRecoveryWindow
  EXPECT_FALSE(window->isShown());
  escrow->displayConsentPrompt(next->callId(), next, {});
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeNewDevices);

  escrow->consentRecoveryAction({"d1", "d2"});
  EXPECT_EQ(kb_controls::callsOf("ConsentPromptAction").back().args["toRevoke"], (nlohmann::json{"d1", "d2"}));
  // The second recovery set the mark again, so this error counts as its answer. The prompt data is
  // null here, and the error path must work without it.
  escrow->displayConsentPrompt("x", nullptr, error(20014));  // a refused recovery: an error toast
  EXPECT_EQ(mainToasts(), (std::vector<std::string>{"LN_Unable_Remove_LastDevice_506188 LN_Error_code_506188"}));
}

// Where the text appears depends on the code and the window. Code 2003 goes to the main window
// even while the escrow window is shown. A failed key creation uses the escrow window if it is on
// screen and the main window if it is not.
TEST_F(EscrowTest, FailedPromptsShowTheirText) {
  struct Case {
    const char* name;
    std::uint64_t command;
    std::int32_t code;
    bool windowShown;
    std::string mainToast, windowToast;
  };
  const std::vector<Case> cases = {
      {"already provisioned", 5, 2003, true, "LN_Device_Already_Provisioned_641900", ""},
      {"adding a key failed, window off screen", 9, 5, false, "LN_Unable_Create_BackupKey_506188 LN_Error_code_506188",
       ""},
      {"adding a key failed, window shown", 9, 5, true, "", "LN_Unable_Create_BackupKey_506188 LN_Error_code_506188"},
      {"another command", 7, 5, true, "", "LN_Invalid_wrong_506188 LN_Error_code_506188"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Prompt 7 serves only to bring the window on screen. What it made the window record is
    // cleared next, so the last check sees the failure's messages alone.
    if (c.windowShown) escrow->displayConsentPrompt("s", prompt(7), {});
    window->heard.clear();
    // The indicator is switched on first so that finding it off afterwards proves the failure path
    // stopped it.
    window->showSaveLoadingIndicator(true);
    auto p = prompt(c.command);
    escrow->displayConsentPrompt(p->callId(), p, error(c.code));
    EXPECT_EQ(mainToasts(), c.mainToast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mainToast});
    auto own = window->toastCoordinator()->toasts();
    EXPECT_EQ(own.empty() ? std::string() : own[0]->information(), c.windowToast);
    EXPECT_FALSE(window->isSaveLoadingForTesting());
    EXPECT_EQ(window->heard, (std::vector<std::string>{"reload", "closeKeyView"}));
  }
}

TEST_F(EscrowTest, AnswersAndKeysGoBackOnlyWithAnEscrowService) {
  // An empty call id is dropped before it reaches the service.
  escrow->generateEscrowBackupKey("");
  EXPECT_TRUE(kb_controls::callsOf("GenerateEscrowBackupKey").empty());
  escrow->generateEscrowBackupKey("g1");
  EXPECT_EQ(kb_controls::callsOf("GenerateEscrowBackupKey").at(0).callId, "g1");
  auto action = std::make_shared<VLEscrowUIActionData>();
  action->setBackupKey("TYPED-KEY");
  // With no prompt there is no call id or request text to send, so both go out empty, but the
  // typed key still reaches the service.
  escrow->consentPromptAction(nullptr, action);
  auto sent = kb_controls::callsOf("ConsentPromptAction").at(0);
  EXPECT_EQ(sent.callId, "");
  EXPECT_EQ(sent.secrets["backupKey"], "TYPED-KEY");
  EXPECT_EQ(sent.secrets["webPromptRequest"], "");

  kb_controls::setEscrowServiceAvailable(false);
  kb_controls::clearCalls();
  escrow->generateEscrowBackupKey("g2");
  escrow->consentPromptAction(prompt(3), nullptr);
  EXPECT_TRUE(kb_controls::calls().empty());
}

TEST_F(EscrowTest, OneSinkThatCleanUpTakesBack) {
  auto* sink = escrow->serviceSink();
  ASSERT_NE(sink, nullptr);
  // Enabling a second time must keep the registered sink. A second registration would bring each
  // callback twice.
  mgr->onEscrowServiceEnabled();
  EXPECT_EQ(escrow->serviceSink(), sink);
  EXPECT_EQ(kb_controls::escrowSinkCount(sink), 1u);
  escrow->cleanUp();
  EXPECT_EQ(kb_controls::escrowSinkCount(), 0u);
  EXPECT_EQ(escrow->serviceSink(), nullptr);
  EXPECT_TRUE(env.logContains("~VLEscrowServiceSink"));
  EXPECT_TRUE(env.logContains("-[VLEscrowServiceMgr removeSink]"));

  auto fresh = std::make_shared<VLEscrowServiceMgr>();
  fresh->closeEscrowWindowCtrl();  // creates no window
  // Without an escrow service there is nothing to register with, so no sink is created.
  kb_controls::setEscrowServiceAvailable(false);
  fresh->onEscrowServiceEnabled();
  EXPECT_EQ(fresh->serviceSink(), nullptr);
}

// The call id identifies a toast. Showing d1 twice and d2 once leaves two toasts, and the finished
// and failed toasts then take the places of those two, so the count stays at 2.
TEST_F(EscrowTest, DownloadToastsReplaceEachOtherByCallId) {
  escrow->showDownloadingPrompt(true, "d1");
  escrow->showDownloadingPrompt(true, "d1");
  escrow->showDownloadingPrompt(true, "d2");
  EXPECT_EQ(mainToasts().size(), 2u);
  escrow->showDownloadFinishedPrompt(true, "d1", env.tempDirectory().string());
  escrow->showDownloadFailedPrompt(true, "d2", 42);
  auto toasts = osprey_controls::mainWindowToastCoordinator()->toasts();
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0]->information(), "LN_Phone_Escrow_Voicemail_Download_Finished_506182");
  EXPECT_EQ(toasts[0]->actionName(), "Open");
  EXPECT_EQ(toasts[1]->type(), VLToastTypeError);
  EXPECT_FALSE(toasts[1]->hasAction());
  EXPECT_TRUE(toasts[1]->alwaysShowCloseButton());

  escrow->showDownloadingPrompt(true, "d3");
  auto downloading = osprey_controls::mainWindowToastCoordinator()->fetchToastWithIdentifier("d3");
  ASSERT_NE(downloading, nullptr);
  EXPECT_EQ(downloading->actionName(), "Cancel");
  // Cancel both removes the toast and tells the service which download to stop, by the same id.
  downloading->performAction();
  EXPECT_EQ(osprey_controls::mainWindowToastCoordinator()->fetchToastWithIdentifier("d3"), nullptr);
  EXPECT_EQ(kb_controls::callsOf("CancelDownloadVoicemail").at(0).callId, "d3");
  escrow->showDownloadingPrompt(false, "d1");  // no toast, the old one goes
  // The toasts for d1 and d2 were left after d3 was cancelled, so removing d1 leaves one.
  EXPECT_EQ(mainToasts().size(), 1u);
}

TEST_F(EscrowTest, OnlyAFolderOpens) {
  namespace fs = std::filesystem;
  auto root = env.tempDirectory();
  fs::create_directories(root / "Saved");
  // On disk an application is a directory too, so a plain directory test would let it through and
  // launch it. This entry checks that it is turned away.
  fs::create_directories(root / "Player.app");
  std::ofstream(root / "voicemail.mp3") << "x";
  // Links are judged by what they lead to: the one to a file must not open, the one to a folder
  // may.
  fs::create_symlink(root / "voicemail.mp3", root / "link-to-file");
  fs::create_symlink(root / "Saved", root / "link-to-folder");
  struct Case {
    std::string path;
    bool opens;
  };
  const std::vector<Case> cases = {
      {(root / "Saved").string(), true},          {(root / "link-to-folder").string(), true},
      {(root / "voicemail.mp3").string(), false}, {(root / "Player.app").string(), false},
      {(root / "link-to-file").string(), false},  {"Saved", false},
      {(root / "missing").string(), false},       {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The workspace's list keeps growing from case to case, so each case compares with the count
    // taken just before it.
    auto before = NSWorkspace::sharedWorkspace().openedURLsForTesting().size();
    escrow->showDownloadFinishedPrompt(true, "f", c.path);
    osprey_controls::mainWindowToastCoordinator()->fetchToastWithIdentifier("f")->performAction();
    auto opened = NSWorkspace::sharedWorkspace().openedURLsForTesting();
    EXPECT_EQ(opened.size(), before + (c.opens ? 1 : 0));
  }
  auto toast = VLToast::toastWithType(VLToastTypeInformation, "no folder");
  // The toast's context normally supplies the path. A number in its place must be ignored rather
  // than read as text.
  toast->setContext(42);
  auto before = NSWorkspace::sharedWorkspace().openedURLsForTesting().size();
  escrow->onDownloadFinishedOpenFolder(toast);
  EXPECT_EQ(NSWorkspace::sharedWorkspace().openedURLsForTesting().size(), before);
}

TEST_F(EscrowTest, TheEscrowSinkHandsOnPromptsAndVoicemail) {
  auto* sink = escrow->serviceSink();
  // A default value has neither a result nor an error code, and the sink passes nothing on for it.
  VlKbErrorOrResult<VlWebPromptText> empty;
  sink->DisplayConsentPrompt("c0", empty);
  EXPECT_EQ(window->promptData(), nullptr);
  EXPECT_FALSE(env.logContains("DisplayConsentPrompt errorCode"));
  VlKbErrorOrResult<VlWebPromptText> both;
  // Result and error are both filled in here. The error wins, so command 5 does not open its
  // window although the prompt data is still stored.
  both.isResult = 1;
  both.result.command = 5;
  both.error.errorCode = 13;
  sink->DisplayConsentPrompt("c1", both);
  ASSERT_NE(window->promptData(), nullptr);
  EXPECT_EQ(window->promptData()->callId(), "c1");
  EXPECT_TRUE(env.logContains("DisplayConsentPrompt errorCode:13"));
  EXPECT_FALSE(window->isShown());  // the error path, not command 5

  VlKbErrorOrResult<VlEscrowVoicemailItemData> play;
  play.isResult = 1;
  // A result without items is still handed on and recorded as 0. With two items it records 2, and
  // the third call, which has no result, adds nothing, giving {0, 2}.
  sink->OnEscrowPlayVoicemail("v", play);
  play.result.items.resize(2);
  sink->OnEscrowPlayVoicemail("v", play);
  play.isResult = 0;
  sink->OnEscrowPlayVoicemail("v", play);
  EXPECT_EQ(phone->played, (std::vector<std::size_t>{0, 2}));

  VlKbErrorOrResult<VlKbString> url;
  url.isResult = 1;
  url.result = "https://play.example/secret-token";
  sink->OnRequestVoicemailPlayUrlFinish("u1", url);
  // The result still holds the first URL, yet the failed answer must carry an empty one. The code
  // passed on is the detail code 77, not the error code 9.
  url.isResult = 0;
  url.error.errorCode = 9;
  url.error.detailCode = 77;
  sink->OnRequestVoicemailPlayUrlFinish("u2", url);
  EXPECT_EQ(phone->urls, (std::vector<std::string>{"u1 ok 0 [https://play.example/secret-token]", "u2 failed 77 []"}));
  // A play URL can contain a token, so it goes to the phone side but must stay out of the log.
  EXPECT_FALSE(env.logContains("secret-token"));

  escrow->showLoadingWindow();
  // Approval notices arrive while the loading page is up. A first field of true leaves the window
  // open, and false closes it.
  sink->NotifyDeviceApproved({true, {}});
  EXPECT_TRUE(window->isShown());
  sink->NotifyDeviceApproved({false, {}});
  EXPECT_FALSE(window->isShown());
  sink->NotifyShowEscrowLoadingWindow();
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeLoading);
  sink->OnLogoutAndDeprovision("anyone");
  EXPECT_FALSE(window->isShown());
}

TEST_F(EscrowTest, SettingsComeFromTheAccountProfileEachTime) {
  // The account fact is a number and -1 must read as true, so any comparison with exactly 1 would
  // break this.
  app_controls::ptAppFacts().escrowAllowUserBackupKey = -1;
  app_controls::ptAppFacts().escrowApprovalContact = "it@example.com";
  auto info = mgr->getEscrowSettingInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->allowUserBackupKey());
  EXPECT_EQ(info->escrowDeviceApprovalContact(), "it@example.com");
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AccountProfile, false);
  // The settings are read again on each call. Once the account profile is gone the result is null,
  // which callers have to check for.
  EXPECT_EQ(mgr->getEscrowSettingInfo(), nullptr);
}

}  // namespace

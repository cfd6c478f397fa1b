#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AccountFixture.h"
#include "App/AccountHostControls.h"
#include "App/EventTrackerControls.h"
#include "App/PTAppControls.h"
#include "Avocet/VLUnifyWebViewService.h"
#include "Kestrel/VLAlertPanel.h"
#include "Osprey/CoachMarkControls.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingDialog/DunlinImplemented/Account/Recognition/VLVideoRecognitionWebView.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLButton.h"
#include "Starling/VLUnsharablePanel.h"
#include "ps/IPSAudioDeviceMgrSink.h"
#include "ps/IPSContextSink.h"
#include "support/DownloadDoubles.h"

namespace {
using Calls = std::vector<std::string>;

// The page selected and shown in a Settings window, the download doubles
// bound and the settings service's root held.
class AccountEnrolmentTest : public AccountPageTest {
 public:
  void SetUp() override {
    AccountPageTest::SetUp();
    downloads_ = download_doubles::install();
    ASSERT_NE(VLPSMgr::appMgrForScene(1)->ensurePSApp(), nullptr);
    smartRecognitionOn();
    app_controls::ptAppFacts().webDomain = "https://acme.velt.us";
    page_ = loadedPage();
    page_->toggleUIWithAllowMultiLogin(true);
    window_->contentView()->addSubview(page_->view());
    window_->makeKeyAndOrderFront();
    seam_->selected = page_;
    seam_->visible = true;
    auto tab = VLSettingAccountTab::shared();
    tab->setItem(page_);
    tab->setSettingWindow(seam_);
    ps_controls::clearEvents();
  }
  void TearDown() override {
    page_->cleanUp();
    AccountPageTest::TearDown();
  }
  // The settings service's calls of the enrolment, in order.
  static Calls serviceCalls() {
    Calls out;
    for (const auto& e : ps_controls::events())
      for (const char* name : {"SetNeedSmartRecognitionPopup", "RequestReuse", "DeletePersonalizedAudioSignature"})
        if (e.rfind(name, 0) == 0) out.push_back(e);
    return out;
  }
  std::shared_ptr<VLAlertPanel> shownAlert() const {
    return std::dynamic_pointer_cast<VLAlertPanel>(window_->alertWindow());
  }
  std::string shownTitle() const {
    auto alert = shownAlert();
    return alert && alert->isVisible() ? alert->messageText() : "";
  }
  bool press(const std::string& title) {
    auto alert = shownAlert();
    return alert && alert->pressButtonForTesting(title);
  }
  // The category-25 records' fourth and sixth integers.
  static std::vector<std::pair<int, int>> notices() {
    std::vector<std::pair<int, int>> out;
    for (const auto& n : app_controls::trackedNoticeInteractions()) out.emplace_back(n.values[3], n.values[5]);
    return out;
  }
  // Posted from another thread, as the host and the service do.
  static void fromAnotherThread(const std::function<void()>& post) { std::thread(post).join(); }
  void status(std::int32_t cmd, std::int32_t param) {
    fromAnotherThread([&] { EXPECT_EQ(app_controls::postConfStatusChanged(cmd, param), std::vector<bool>{true}); });
    env.runUntilIdle();
  }
  void recordingAnalysed(bool ok) {
    ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>(
        [ok](ps::IPSAudioDeviceMgrSink& s) { s.OnManualSpkEmbStatusChanged(ok ? 1 : 0); });
    env.runUntilIdle();
  }
  void settingChanged() {
    ps_controls::fireSinks<ps::IPSContextSink>([](ps::IPSContextSink& s) { s.OnSmartRecognitionSettingChanged(1); });
    env.runUntilIdle();
  }
  std::shared_ptr<VLVoicePrintViewController> shownDialog() {
    auto& dialog = page_->voicePrintVewCtrl();
    return window_->alertView() == dialog->view() ? dialog : nullptr;
  }

  download_doubles::Installed downloads_;
  std::shared_ptr<VLUnsharablePanel> window_ = VLUnsharablePanel::make({{0, 0}, {800, 700}}, 0);
  std::shared_ptr<CountingWindow> seam_ = std::make_shared<CountingWindow>();
  std::shared_ptr<VLSettingAccountViewController> page_;
};

// The section's seven alerts, all on its one panel in the window's alert-window slot.
TEST_F(AccountEnrolmentTest, TheSevenAlerts) {
  struct Case {
    const char* title;
    std::function<void(AccountEnrolmentTest&)> show;
    const char* information;
    Calls buttons;
    const char* label;
    double informationSize;
  };
  auto sntVoiceOn = [] { setFacts({{"IsVHSNTForVoiceEnabled", true}}); };
  const std::vector<Case> cases = {
      {"LN_Create_Voice_Recording_Disclaimer_740471",
       [](auto& t) { t.page_->updateVoiceRecording(); },
       "LN_Create_Voice_Recording_Disclaimer_Info_740471",
       {"OK", "Cancel"},
       "LN_Create_Voice_Recording_Disclaimer_740471",
       16},
      {"LN_Delete_Voice_Recording_740471",
       [](auto& t) { t.page_->deletVoiceRecording(); },
       "LN_Delete_Voice_Confirm_740471",
       {"LN_Delete_947084", "Cancel"},
       "LN_Disable_Delete_Record_Voiceprint_631613",
       16},
      {"LN_Use_Image_740471",
       [](auto& t) { t.page_->showSmartRecognitionImageDisclaimer(); },
       "LN_SR_Video_Print_Describe_740471",
       {"OK", "Cancel"},
       "LN_Use_Image_740471",
       16},
      {"LN_Use_Voice_Recording_740471",
       [sntVoiceOn](auto& t) {
         sntVoiceOn();
         t.page_->reuseVoiceRecordingForOthers();
       },
       "LN_Create_Voice_Recording_Disclaimer_Info_740471",
       {"OK", "Cancel"},
       "LN_Use_Voice_Recording_740471",
       16},
      {"LN_Voice_Recorded_Success_740471",
       [](auto& t) {
         setFacts({{"IsAgreedSmartRecognitionVoiceDisclaimer", true}});
         t.page_->updateVoiceRecording();
         auto dialog = t.shownDialog();
         ASSERT_TRUE(dialog);
         dialog->recordBtn()->performClick();
         dialog->recordBtn()->performClick();
         t.recordingAnalysed(true);
       },
       "LN_Voice_Recorded_Success_Info_740471",
       {"Close"},
       "LN_Voice_Recorded_Success_740471",
       14},
      {"LN_Voice_Recorded_Success_740471",
       [](auto& t) { t.status(318, 5); },
       "LN_Voice_Recorded_Success_Info_740471",
       {"Close"},
       "LN_Voice_Recorded_Success_740471",
       16},
      {"LN_Enrollment_Completed_740471",
       [](auto& t) { t.status(319, 5); },
       "LN_Enable_SNT_Image_Desc_740471",
       {"Close"},
       "LN_Enrollment_Completed_740471",
       16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + c.buttons.front());
    c.show(*this);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert, page_->personalizedVoicePrivicy());
    EXPECT_EQ(shownTitle(), c.title);
    ASSERT_TRUE(alert->attributedMessageText());
    EXPECT_TRUE(alert->attributedMessageText()->font().bold);
    EXPECT_EQ(alert->attributedMessageText()->font().pointSize, 16);
    ASSERT_TRUE(alert->attributedInfomationText());
    EXPECT_EQ(alert->attributedInfomationText()->string(), c.information);
    ASSERT_FALSE(alert->informationRuns().empty());
    EXPECT_EQ(alert->informationRuns().front().attributes.font.pointSize, c.informationSize);
    Calls titles;
    for (const auto& b : alert->buttons()) titles.push_back(b->title());
    EXPECT_EQ(titles, c.buttons);
    EXPECT_EQ(alert->defaultButton(), alert->buttons().front());
    EXPECT_EQ(alert->accessibilityLabel(), c.label);
    EXPECT_FALSE(alert->isMovableByWindowBackground());
    EXPECT_TRUE(alert->supportWrapsMessage());
    EXPECT_EQ(alert->maxSize().width, 400);
    EXPECT_EQ(alert->imageIcon(), "");
    EXPECT_EQ(alert->panelButtonStyle(*alert->buttons().front()), c.buttons.front() == "LN_Delete_947084" ? 3 : 0);
    alert->pressEscapeForTesting();
    EXPECT_FALSE(alert->isVisible());
  }
}

// The disclaimer first (tracked 366, 20 and 38), then the dialog; the
// agreement goes to the service, which answers it from then on.
TEST_F(AccountEnrolmentTest, VoiceDisclaimerThenDialog) {
  page_->updateVoiceRecording();
  EXPECT_TRUE(env.logContains("isAgree = 0, nebulon = 1"));
  EXPECT_TRUE(press("Cancel"));
  page_->updateVoiceRecording();
  shownAlert()->pressEscapeForTesting();
  EXPECT_EQ(shownTitle(), "");
  EXPECT_FALSE(shownDialog());
  EXPECT_TRUE(serviceCalls().empty());

  page_->updateVoiceRecording();
  EXPECT_TRUE(press("OK"));
  EXPECT_EQ(serviceCalls(), Calls{"SetNeedSmartRecognitionPopup 1 0"});
  auto dialog = shownDialog();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(page_->isVoicePrint());
  EXPECT_EQ(dialog->view()->accessibilityLabel(), "LN_Create_Voiceprint_631613");
  EXPECT_EQ(notices(), (std::vector<std::pair<int, int>>{{101, 20}, {101, 38}, {101, 366}}));
  auto record = app_controls::trackedNoticeInteractions().back();
  EXPECT_EQ(std::vector<int>(record.values.begin(), record.values.end()),
            (std::vector<int>{25, 0, 3, 101, 2, 366, 85}));
  EXPECT_EQ(record.tail[0], 8);
  EXPECT_EQ(record.tail[1], 0);

  // Closed without a result: nothing shown; the cancel button's close shows nothing either.
  dialog->cancelAndClose();
  EXPECT_FALSE(page_->isVoicePrint());
  EXPECT_FALSE(shownDialog());
  page_->updateVoiceRecording();  // agreed now: straight to the dialog
  EXPECT_EQ(shownTitle(), "");
  ASSERT_TRUE(shownDialog());
  shownDialog()->onCancel();
  EXPECT_EQ(shownTitle(), "");
  EXPECT_TRUE(env.logContains("self.isVoicePrint = 0, state = 0"));
}

// The component missing: its prompt downloads it, and only a success runs the flow again.
TEST_F(AccountEnrolmentTest, VoiceComponentDownloadThenRetryOnSuccessOnly) {
  setFacts({{"IsAgreedSmartRecognitionVoiceDisclaimer", true}});
  downloads_.ondemand->setInstalled(VLDownloadTypeNebulon, false);
  page_->updateVoiceRecording();
  EXPECT_EQ(downloads_.panels->asked, std::vector<VLDownloadDialogueType>{15});
  auto panel = downloads_.panels->panel(15);
  EXPECT_TRUE(panel->inWindow);
  EXPECT_EQ(panel->parent.lock(), window_);
  panel->finish({VLDownloadResultFailed, VLDownloadResultCancelled});
  EXPECT_FALSE(shownDialog());
  EXPECT_EQ(panel->requests, 1);
  downloads_.ondemand->setInstalled(VLDownloadTypeNebulon, true);
  panel->finish({VLDownloadResultSucceeded});
  EXPECT_TRUE(shownDialog());
  EXPECT_TRUE(env.logContains("result = 1"));
}

// Delete: the manual signature, then the automatic one, each with the
// phone module told; the confirmation's display tracked with 369.
TEST_F(AccountEnrolmentTest, DeletingTheVoice) {
  page_->deletVoiceRecording();
  EXPECT_EQ(notices(), (std::vector<std::pair<int, int>>{{46, 369}}));
  EXPECT_TRUE(serviceCalls().empty());
  EXPECT_TRUE(press("Cancel"));
  EXPECT_TRUE(serviceCalls().empty());
  page_->deletVoiceRecording();
  EXPECT_TRUE(press("LN_Delete_947084"));
  EXPECT_EQ(serviceCalls(), (Calls{"DeletePersonalizedAudioSignature 1 0", "DeletePersonalizedAudioSignature 0 0"}));
  EXPECT_EQ(app_controls::personalizedSignatureDeletions(), (std::vector<bool>{true, false}));
  EXPECT_EQ(shownTitle(), "");
}

// The face image: the page in the alert-view-controller slot, its mode by
// the enrolled flag; the page's close clears the slot.
TEST_F(AccountEnrolmentTest, FaceImageModesAndClose) {
  struct Case {
    bool enrolled, remove;
    const char* action;
  };
  for (const auto& c : std::vector<Case>{
           {false, false, "action=enroll"}, {true, false, "action=update"}, {true, true, "action=delete"}}) {
    SCOPED_TRACE(c.action);
    setFacts({{"IsSmartRecognitionImageRegistered", c.enrolled}});
    if (c.remove)
      page_->deletVideoImage();
    else
      page_->uploadVideoImage();
    EXPECT_EQ(window_->alertViewController(), page_->videoRecognitionWebview());
    auto web = VLUnifyWebViewService::shareInstance()->newestWebViewForTesting();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->navigations().back().url,
              std::string("https://acme.velt.us/profile/proto/smart_recognition/get?") + c.action);
    EXPECT_EQ(web->deliverWebMessageForTesting(R"({"functionName": "action_completed"})"), true);
    EXPECT_FALSE(window_->alertView());
    EXPECT_TRUE(web->isDestroyed());
  }
}

// Reuse both ways; Create new asks for the new recording's reuse at 318/2.
TEST_F(AccountEnrolmentTest, ReuseOfImageAndVoice) {
  page_->showSmartRecognitionImageDisclaimer();
  EXPECT_TRUE(press("OK"));
  EXPECT_EQ(serviceCalls(), Calls{"RequestReuseSntImage"});
  ps_controls::clearEvents();

  page_->reuseVoiceRecordingForOthers();  // nothing enrolled, no SNT voice: nothing
  EXPECT_EQ(shownTitle(), "");
  setFacts({{"IsOrchardSNTForVoiceEnabled", true}});
  page_->reuseVoiceRecordingForOthers();
  EXPECT_TRUE(press("OK"));
  EXPECT_EQ(serviceCalls(), Calls{"RequestReuseSntRecording"});
  ps_controls::clearEvents();

  setFacts({{"IsSmartRecognitionVoiceRegistered", true}});
  page_->reuseVoiceRecordingForOthers();
  EXPECT_TRUE(page_->isReuseSmartVoice());
  EXPECT_EQ(serviceCalls(), Calls{"RequestReuseSmartRecording"});
  EXPECT_EQ(shownTitle(), "");
  ps_controls::clearEvents();

  // Create new on the banner runs the voice flow (in a meeting too).
  app_controls::ptAppFacts().inMeeting = true;
  setFacts({{"IsAgreedSmartRecognitionVoiceDisclaimer", true}});
  page_->voiceBannerView()->pressSecondaryForTesting();
  EXPECT_TRUE(page_->isCreateNewVoiceReuse());
  EXPECT_TRUE(shownDialog());
}

// The status commands: answered YES at once on the host's thread, handled
// on the main queue in order; messages only while the tab shows.
TEST_F(AccountEnrolmentTest, StatusCommands) {
  page_->setIsCreateNewVoiceReuse(true);
  status(318, 2);
  EXPECT_FALSE(page_->isCreateNewVoiceReuse());
  EXPECT_EQ(serviceCalls(), Calls{"RequestReuseSmartRecording"});
  status(318, 2);  // not asked again
  EXPECT_EQ(serviceCalls().size(), 1u);
  EXPECT_EQ(shownTitle(), "");

  status(318, 6);  // this page did not ask: no message
  EXPECT_EQ(shownTitle(), "");
  page_->setIsReuseSmartVoice(true);
  status(318, 6);
  EXPECT_FALSE(page_->isReuseSmartVoice());
  EXPECT_EQ(shownTitle(), "LN_Voice_Recorded_Success_740471");
  shownAlert()->close();
  status(317, 5);
  EXPECT_EQ(shownTitle(), "");

  // Hidden tab: no message, but the flags still follow.
  seam_->visible = false;
  page_->setIsReuseSmartVoice(true);
  page_->setIsCreateNewVoiceReuse(true);
  ps_controls::clearEvents();
  for (auto [cmd, param] : std::vector<std::pair<int, int>>{{318, 5}, {319, 5}, {318, 6}, {318, 2}}) status(cmd, param);
  EXPECT_EQ(shownTitle(), "");
  EXPECT_FALSE(page_->isReuseSmartVoice());
  EXPECT_FALSE(page_->isCreateNewVoiceReuse());
  EXPECT_EQ(serviceCalls(), Calls{"RequestReuseSmartRecording"});
  EXPECT_TRUE(env.logContains("cmd = 319, params = 5"));
  EXPECT_TRUE(env.logContains("result = 5"));

  // In arrival order: the image alert, then the voice alert replaces it.
  seam_->visible = true;
  fromAnotherThread([] {
    app_controls::postConfStatusChanged(319, 5);
    app_controls::postConfStatusChanged(318, 5);
  });
  EXPECT_EQ(shownTitle(), "");  // nothing before the main queue runs
  env.runUntilIdle();
  EXPECT_EQ(shownTitle(), "LN_Voice_Recorded_Success_740471");
}

// A withdrawn recognition closes the dialog, the alert or the page; the
// coach mark follows smart recognition whether the tab shows or not.
TEST_F(AccountEnrolmentTest, WithdrawalAndCoachMark) {
  setFacts({{"IsAgreedSmartRecognitionVoiceDisclaimer", true}});
  page_->updateVoiceRecording();
  ASSERT_TRUE(shownDialog());
  setFacts({{"IsShowSmartRecognitionForVoiceEnabled", false}});
  settingChanged();
  EXPECT_FALSE(shownDialog());
  EXPECT_FALSE(page_->isVoicePrint());
  EXPECT_EQ(shownTitle(), "");
  EXPECT_EQ(osprey_controls::registeredCoachMarks().size(), 1u);
  int timers = app_controls::coachMarkTimerPosts();
  EXPECT_GE(timers, 1);

  setFacts({{"IsShowSmartRecognitionForVoiceEnabled", true}});
  page_->deletVoiceRecording();
  setFacts({{"IsShowSmartRecognitionForVoiceEnabled", false}});
  ps_controls::fireSinks<ps::IPSContextSink>([](ps::IPSContextSink& s) { s.OnOrchardSNTSettingChanged(1); });
  env.runUntilIdle();
  EXPECT_EQ(window_->alertWindow(), nullptr);

  page_->uploadVideoImage();
  ASSERT_TRUE(window_->alertViewController());
  setFacts({{"IsSmartRecognitionForVideoEnabled", false}});
  settingChanged();
  EXPECT_FALSE(window_->alertViewController());
  EXPECT_FALSE(window_->alertView());

  // Smart recognition withdrawn while the tab is hidden: the coach mark goes.
  seam_->visible = false;
  setFacts({{"IsSmartRecognitionEnabled", false}});
  settingChanged();
  EXPECT_TRUE(osprey_controls::registeredCoachMarks().empty());
  EXPECT_EQ(app_controls::coachMarkTimerPosts(), timers + 1);
}

// The service's four events come on its thread and reach the page on the
// main queue; a voice-print result while the dialog is not open shows its alert.
TEST_F(AccountEnrolmentTest, ServiceEventsComeOnTheServiceThread) {
  setFacts({{"IsSmartRecognitionVoiceRegistered", true}});
  ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>([](ps::IPSAudioDeviceMgrSink& s) { s.OnSpkEmbInfoChanged(1, 1); });
  EXPECT_TRUE(page_->deleteVoiceButton()->isHidden());  // posted to the main queue, not run yet
  env.runUntilIdle();
  EXPECT_FALSE(page_->deleteVoiceButton()->isHidden());
  recordingAnalysed(true);  // the dialog never reached success: no alert
  EXPECT_EQ(shownTitle(), "");
  EXPECT_TRUE(env.logContains("self.isVoicePrint = 0, state = 0"));
  settingChanged();
  EXPECT_TRUE(env.logContains("audioEnable = 1, videoEnable = 1"));
}

}  // namespace

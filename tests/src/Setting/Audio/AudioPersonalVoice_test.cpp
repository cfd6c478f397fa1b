#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingAPI/VLSettingTabID.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLUnsharablePanel.h"
#include "support/DownloadDoubles.h"
#include "testing/Audio/AudioPageTestApi.h"

namespace {
using Calls = std::vector<std::string>;

// The personalised-voice component; the tests make it missing.
constexpr VLDownloadType kPersonalVoice = 6;

class PersonalVoiceTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    ps_controls::setAnswer("IsUnifiedAudioSettings", 1);
    downloads = download_doubles::install();
    controller = VLAuidoSettingController::create();
  }
  void event(std::uint32_t id) {
    VUIClientSettingEventParam param;
    param.eventId = id;
    controller->onSettingUIEvent(&param);
  }
  static Calls serviceCalls(const char* prefix) {
    Calls out;
    for (const auto& e : ps_controls::events())
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  velt_testing::AudioPageTestApi page() const { return velt_testing::AudioPageTestApi(controller); }
  std::shared_ptr<VLAlertPanel> shownAlert() { return page().alertPanel(); }
  Calls buttons() { return page().alert().value().buttons; }
  download_doubles::Installed downloads;
  std::shared_ptr<VLAuidoSettingController> controller;
};
}  // namespace

TEST_F(PersonalVoiceTest, TheGateWritesTheModeDownloadsOrAsksForAgreementFirst) {
  struct Row {
    bool installed, offered, agreedPV, agreedSR, ftu;
    const char* outcome;
  };
  const Row rows[] = {
      {true, false, false, false, false, "mode"},
      {true, false, true, false, true, "mode"},
      {false, false, true, false, true, "download"},
      {false, false, false, false, false, "download"},
      {true, false, false, false, true, "LN_PSE_Auto_Record_840003"},
      {false, false, false, true, true, "LN_PSE_Auto_Record_840003"},  // the SR agreement counts only when offered
      {true, true, true, false, true, "LN_Create_Voice_Recording_Disclaimer_740471"},
      {true, true, false, true, true, "mode"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.outcome + std::string(" row ") + std::to_string(&r - rows));
    ps_controls::clearEvents();
    downloads.panels->panels.clear();
    controller->closePersonalVoiceDisclaimerIfNeed();
    downloads.ondemand->setInstalled(kPersonalVoice, r.installed);
    ps_controls::setAnswer("IsShowSmartRecognitionForVoiceEnabled", r.offered);
    ps_controls::setAnswer("IsUserAcceptedSmartRecognitionVoicePopup", r.agreedSR);
    ps_controls::setAnswer("IsFTUPersonalizedVoiceIsolation", r.ftu);
    if (r.agreedPV)
      controller->agreePersonalVoiceDisclaimer();
    else
      controller->resetPersonalVoiceDisclaimer();
    event(65);
    std::string outcome = !serviceCalls("SetNoiseSuppressMode").empty() ? "mode"
                          : downloads.panels->panels.count(14)          ? "download"
                          : shownAlert()                                ? shownAlert()->messageText()
                                                                        : "nothing";
    EXPECT_EQ(outcome, r.outcome);
  }
}

TEST_F(PersonalVoiceTest, DisclaimerOkAgreesAndRetriesCancelRedrawsEscapeOnlyCloses) {
  ps_controls::setAnswer("IsFTUPersonalizedVoiceIsolation", 1);
  controller->resetPersonalVoiceDisclaimer();
  event(65);
  auto alert = shownAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(buttons(), (Calls{"OK", "Cancel"}));
  EXPECT_EQ(alert->attributedInfomationText()->string(), "LN_PSE_Enable_Disclaimer_631613");
  EXPECT_TRUE(alert->attributedMessageText()->font().bold);
  EXPECT_EQ(VLSettingMgr::shared()->panel()->alertWindow(), alert);

  CAudioPanelDataModel::GetInstance()->clearCallsForTesting();
  ASSERT_TRUE(page().escapeAlert());
  EXPECT_FALSE(alert->isVisible());
  EXPECT_FALSE(controller->isAgreePersonalVoiceDiscliamer());
  EXPECT_TRUE(CAudioPanelDataModel::GetInstance()->callsForTesting().empty());

  event(65);
  CAudioPanelDataModel::GetInstance()->clearCallsForTesting();
  ASSERT_TRUE(page().pressAlertButton("Cancel"));
  EXPECT_FALSE(alert->isVisible());
  EXPECT_FALSE(controller->isAgreePersonalVoiceDiscliamer());
  EXPECT_EQ(CAudioPanelDataModel::GetInstance()->callsForTesting(), Calls{"RefreshAudioProfileUI"});

  event(65);
  ps_controls::clearEvents();
  ASSERT_TRUE(page().pressAlertButton("OK"));
  EXPECT_TRUE(controller->isAgreePersonalVoiceDiscliamer());
  EXPECT_EQ(serviceCalls("SetNoiseSuppressMode"), Calls{"SetNoiseSuppressMode 1 4"});
  EXPECT_FALSE(alert->isVisible());
}

TEST_F(PersonalVoiceTest, ComponentPromptsSwitchOnlyAfterASuccessfulDownload) {
  downloads.ondemand->setInstalled(kPersonalVoice, false);
  for (VLDownloadResult result : {VLDownloadResultFailed, VLDownloadResultCancelled, VLDownloadResultSucceeded}) {
    SCOPED_TRACE(result);
    ps_controls::clearEvents();
    event(59);
    auto prompt13 = downloads.panels->panels.at(13);
    EXPECT_EQ(prompt13->parent.lock(), std::static_pointer_cast<NSWindow>(VLSettingMgr::shared()->panel()));
    prompt13->finish({result});
    EXPECT_EQ(serviceCalls("SetBgNoiseSuppress").size(), result == VLDownloadResultSucceeded ? 1u : 0u);

    event(65);
    auto prompt14 = downloads.panels->panels.at(14);
    if (result == VLDownloadResultSucceeded) downloads.ondemand->setInstalled(kPersonalVoice, true);
    prompt14->finish({result});
    EXPECT_EQ(serviceCalls("SetNoiseSuppressMode").size(), result == VLDownloadResultSucceeded ? 1u : 0u);
    downloads.ondemand->setInstalled(kPersonalVoice, false);
  }
}

TEST_F(PersonalVoiceTest, TheModeDownloadFinishesEvenAfterThePageWentAway) {
  downloads.ondemand->setInstalled(kPersonalVoice, false);
  event(65);
  auto prompt = downloads.panels->panels.at(14);
  controller.reset();
  downloads.ondemand->setInstalled(kPersonalVoice, true);
  ps_controls::clearEvents();
  prompt->finish({VLDownloadResultSucceeded});
  EXPECT_EQ(serviceCalls("SetNoiseSuppressMode"), Calls{"SetNoiseSuppressMode 1 4"});
}

TEST_F(PersonalVoiceTest, DeletionPromptsDeleteInOrderOnlyOnTheDeleteButton) {
  event(62);
  auto alert = shownAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(buttons(), (Calls{"LN_Delete_Voiceprint_631613", "Cancel"}));
  ASSERT_TRUE(page().pressAlertButton("Cancel"));
  EXPECT_TRUE(serviceCalls("DeletePersonalizedAudioSignature").empty());
  event(62);
  ASSERT_TRUE(page().pressAlertButton("LN_Delete_Voiceprint_631613"));
  EXPECT_EQ(serviceCalls("DeletePersonalizedAudioSignature"),
            (Calls{"DeletePersonalizedAudioSignature 0 1", "DeletePersonalizedAudioSignature 1 1"}));
  ps_controls::clearEvents();
  event(63);
  EXPECT_EQ(shownAlert()->messageText(), "LN_Delete_audio_Signature_631613");
  ASSERT_TRUE(page().pressAlertButton("LN_Delete_Voiceprint_631613"));
  EXPECT_EQ(serviceCalls("DeletePersonalizedAudioSignature"), Calls{"DeletePersonalizedAudioSignature 0 1"});
}

TEST_F(PersonalVoiceTest, TheResultPanelShowsOnlyAfterASuccessWithTheDialogDown) {
  event(60);
  auto& dialog = controller->voicePrintVewCtrl();
  dialog->startAnalyse();
  dialog->voicePrintAnalyseCallback(false);
  controller->voicePrintAnalyseCallback(0);
  EXPECT_FALSE(shownAlert());  // a failure shows nothing

  dialog->startAnalyse();
  dialog->voicePrintAnalyseCallback(true);  // the dialog closes itself, then the result shows
  EXPECT_FALSE(controller->isVoicePrint());
  ASSERT_TRUE(shownAlert());
  EXPECT_EQ(buttons(), Calls{"Close"});
  EXPECT_EQ(shownAlert()->messageText(), "LN_Voice_Print_Record_Success_631613");
  ASSERT_TRUE(page().pressAlertButton("Close"));

  controller->setIsVoicePrint(true);  // a report while the dialog is up again
  controller->voicePrintAnalyseCallback(1);
  EXPECT_FALSE(shownAlert());

  controller->setIsVoicePrint(false);
  ps_controls::setAnswer("IsShowSmartRecognitionForVoiceEnabled", 1);
  controller->voicePrintAnalyseCallback(1);
  ASSERT_TRUE(shownAlert());
  EXPECT_EQ(buttons(), (Calls{"Close", "LN_Go_Profile_740471"}));
  ASSERT_TRUE(page().pressAlertButton("LN_Go_Profile_740471"));
  EXPECT_FALSE(shownAlert());
}

TEST_F(PersonalVoiceTest, TheDisclaimerClosesWhenTheMeetingEndsOrTheModeLeavesIsolation) {
  ps_controls::setAnswer("IsFTUPersonalizedVoiceIsolation", 1);
  controller->resetPersonalVoiceDisclaimer();
  event(65);
  ASSERT_TRUE(shownAlert());
  controller->onCallStatusChange(1);
  env.runUntilIdle();
  EXPECT_TRUE(shownAlert());
  controller->onCallStatusChange(0);
  env.runUntilIdle();
  EXPECT_FALSE(shownAlert());

  event(65);
  controller->onAudioProfileChanged();
  EXPECT_FALSE(shownAlert());
}

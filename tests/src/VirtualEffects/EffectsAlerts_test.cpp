/*
 * Checks the consent prompt and the two avatar alerts of the effects manager, once on the
 * meeting's copy and once on the main process's. A case scripts its backend with answer(), calls
 * the manager, then reads the alert's state, the consent calls the backend recorded, the page's
 * reload count or the log. The manager keeps an alert object after it closes, so the cases fetch
 * it again to check that it is hidden. Downloadable components are doubles, which lets a case
 * decide what counts as installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Kestrel/VLAlertPanel.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "ps/Controls.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"

namespace {

std::vector<std::string> titles(const VLAlertPanel& panel) {
  std::vector<std::string> out;
  for (const auto& button : panel.buttons()) out.push_back(button->title());
  return out;
}

class EffectsAlertsTest : public EffectsBothCopiesTest {
 protected:
  // Sends the scripted answer to the backend of the copy under test. The query's spelling can
  // differ between the two backends, as it does for auto-apply, so the caller picks the name.
  void answer(const std::string& query, std::int64_t value) {
    if (isMain())
      ps_controls::setAnswer(query, value);
    else
      egret_controls::setAnswer(query, value);
  }
  // What the copy's backend was told about consent.
  std::vector<std::string> consentCalls() {
    // The substring also fits the NeedPromptBiometricDisclaimer query, so the exact-list checks
    // rely on that question leaving no entry of its own.
    std::vector<std::string> out;
    auto all = isMain() ? ps_controls::events() : egret_controls::calls();
    for (const auto& call : all)
      if (call.find("BiometricDisclaimer") != std::string::npos) out.push_back(call);
    return out;
  }
  // Made with the fixture, so it is in place before SetUp runs. Cases change what is missing
  // through its ondemand double.
  download_doubles::Installed downloads = download_doubles::install();
};

TEST_P(EffectsAlertsTest, TwoRequestsShowOnePromptBuiltOnce) {
  answer("NeedPromptBiometricDisclaimer", 1);
  mgr().onNeedPromptBiometricDisclaimer();
  auto prompt = mgr().avatarLegalAlert();
  ASSERT_TRUE(prompt && prompt->isVisible());
  // A second request while the prompt is up still returns true, and the pointer check below shows
  // that it reuses the first prompt.
  EXPECT_TRUE(mgr().checkPopFaceLegalAlertIfNeed());
  EXPECT_EQ(mgr().avatarLegalAlert(), prompt);
  EXPECT_EQ(titles(*prompt), (std::vector<std::string>{"Agree", "Cancel"}));
  EXPECT_EQ(prompt->defaultButton()->title(), "Agree");
  EXPECT_EQ(prompt->level(), 101);
  EXPECT_EQ(prompt->maxSize(), (NSSize{560, 360}));
  EXPECT_EQ(prompt->minSize(), (NSSize{500, 150}));
  EXPECT_EQ(prompt->imageIcon(), "");
  EXPECT_EQ(prompt->messageText(), "LN_Setting_Using_Face_Effects_Alert_Title_705116");
  EXPECT_TRUE(consentCalls().empty());
}

TEST_P(EffectsAlertsTest, EscapeRefusesAndReloadsAgreeDoesNot) {
  answer("NeedPromptBiometricDisclaimer", 1);
  // Held in a local because the manager keeps its pages weakly. The window must be visible too,
  // since reloads skip hidden ones.
  auto page = visiblePage(mgr());  // a scene-3 page, to count reloads
  ASSERT_TRUE(mgr().checkPopFaceLegalAlertIfNeed());
  // Escape counts as a refusal: the backend hears the disagreement and the page reloads once.
  mgr().avatarLegalAlert()->pressEscapeForTesting();
  EXPECT_FALSE(mgr().avatarLegalAlert()->isVisible());
  EXPECT_EQ(consentCalls(), std::vector<std::string>{"DisagreeBiometricDisclaimer"});
  EXPECT_EQ(page->reloadCount(), 1);

  // The backend's answer is still 1 after the refusal, so the prompt can be raised again.
  ASSERT_TRUE(mgr().checkPopFaceLegalAlertIfNeed());
  ASSERT_TRUE(mgr().avatarLegalAlert()->pressButtonForTesting("Agree"));
  EXPECT_FALSE(mgr().avatarLegalAlert()->isVisible());
  // The list still starts with the earlier refusal, so the agreement is looked for at its end.
  EXPECT_EQ(consentCalls().back(), "AgreeBiometricDisclaimer");
  EXPECT_EQ(page->reloadCount(), 1);
}

// The main process counts only the answer 1; a meeting any non-zero one.
TEST_P(EffectsAlertsTest, ConsentAnswerTwo) {
  // With 2 the main copy returns false and never makes the alert, while the meeting's copy shows
  // it.
  answer("NeedPromptBiometricDisclaimer", 2);
  EXPECT_EQ(mgr().checkPopFaceLegalAlertIfNeed(), !isMain());
  EXPECT_EQ(mgr().avatarLegalAlert() != nullptr, !isMain());
}

TEST_P(EffectsAlertsTest, NoPromptWithoutTheBackend) {
  answer("NeedPromptBiometricDisclaimer", 1);
  if (isMain())
    ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false);
  else
    egret_controls::setInterfacePresent("IBskVideoAPI", false);
  EXPECT_FALSE(mgr().checkPopFaceLegalAlertIfNeed());
  // A refusal made directly, with no prompt, must also reach no backend once the interface is
  // gone.
  mgr().disagreeBiometricDisclaimer();
  EXPECT_TRUE(consentCalls().empty());
}

TEST_P(EffectsAlertsTest, AutoApplyWithoutConsentNeedsAllFourInOrder) {
  struct Case {
    std::int64_t need, autoApply;
    bool selected, pinhole, expected;
  };
  // The first row meets all four conditions and each later row drops one: consent still needed,
  // avatar selected, component installed, auto-apply on.
  const Case cases[] = {
      {1, 1, true, true, true},   {0, 1, true, true, false}, {1, 1, false, true, false},
      {1, 1, true, false, false}, {1, 0, true, true, false},
  };
  for (const auto& c : cases) {
    answer("NeedPromptBiometricDisclaimer", c.need);
    answer(isMain() ? "IsAutoApply3dAvatar" : "IsAutoApply3DAvatar", c.autoApply);
    if (isMain()) {
      // The main copy works out the selection from the stored avatar id: {2, 3} counts as selected
      // and {1, 0} does not. The meeting's backend is simply asked.
      ps::PS3dAvatarConfig config;
      config.avatarId = c.selected ? ps::AvatarId{2, 3} : ps::AvatarId{1, 0};
      VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideo3dAvatarConfig()->Set3dAvatarConfig(1, config);
    } else {
      egret_controls::setAnswer("Is3DAvatarSelected", c.selected ? 1 : 0);
    }
    // Assigned afresh for each row, so a type 4 missing in the fourth row is installed again in
    // the fifth.
    downloads.ondemand->missing = c.pinhole ? std::set<VLDownloadType>{} : std::set<VLDownloadType>{4};
    // A failure prints need, selected, pinhole and autoApply, which is not the order of the
    // struct; the last row would print 1110.
    EXPECT_EQ(mgr().canAutoApplyAvatarButNotAgreeLegal(), c.expected)
        << c.need << c.selected << c.pinhole << c.autoApply;
  }
  // The main process counts exactly 1.
  answer("NeedPromptBiometricDisclaimer", 1);
  // The last row left consent needed, an avatar selected and nothing missing, so the value 2 alone
  // decides the result.
  answer(isMain() ? "IsAutoApply3dAvatar" : "IsAutoApply3DAvatar", 2);
  if (!isMain()) egret_controls::setAnswer("Is3DAvatarSelected", 1);
  EXPECT_EQ(mgr().canAutoApplyAvatarButNotAgreeLegal(), !isMain());
}

TEST_P(EffectsAlertsTest, AvatarAlertsAreResetAndFilledAtEveryShow) {
  mgr().showAvatarApplyFailedAlert();
  auto alert = mgr().avatarApplyFailedAlert();
  ASSERT_TRUE(alert && alert->isVisible());
  mgr().showAvatarApplyFailedAlert();
  EXPECT_EQ(mgr().avatarApplyFailedAlert(), alert);
  // One button after two shows proves that refilling clears the old buttons instead of adding to
  // them.
  EXPECT_EQ(titles(*alert), std::vector<std::string>{"Close"});
  EXPECT_EQ(alert->messageText(), "LN_RA_Apply_Failed_Title_1107967");
  EXPECT_TRUE(alert->supportWrapsMessage());
  EXPECT_EQ(alert->minSize(), (NSSize{450, 150}));
  EXPECT_EQ(alert->maxSize().width, 560);
  EXPECT_TRUE(env.logContains("showAvatarApplyFailedAlert (PT)"));
  alert->pressEscapeForTesting();
  EXPECT_FALSE(alert->isVisible());

  mgr().showVideoModelDownloadingAlert();
  auto downloading = mgr().videoModelDownloadingAlert();
  EXPECT_EQ(downloading->messageText(), "LN_AI_Avatar_VideoModel_Downloading_Title_1107967");
  downloading->pressEscapeForTesting();
  // Escape closes the alert without running the button's handler. This has to be checked before
  // the press below writes that log line.
  EXPECT_FALSE(env.logContains("VideoModelDownloading Close button click (PT)"));
  mgr().showVideoModelDownloadingAlert();
  ASSERT_TRUE(downloading->pressButtonForTesting("Close"));
  EXPECT_FALSE(downloading->isVisible());
  EXPECT_TRUE(env.logContains("VideoModelDownloading Close button click (PT)"));
}

TEST_P(EffectsAlertsTest, SignInClosesAllThreeCallEndClosesTwo) {
  answer("NeedPromptBiometricDisclaimer", 1);
  auto showAll = [&] {
    mgr().checkPopFaceLegalAlertIfNeed();
    mgr().showAvatarApplyFailedAlert();
    mgr().showVideoModelDownloadingAlert();
  };
  showAll();
  mgr().onCallStatusChange(2);
  EXPECT_TRUE(mgr().avatarLegalAlert()->isVisible());
  EXPECT_FALSE(mgr().avatarApplyFailedAlert()->isVisible());
  EXPECT_FALSE(mgr().videoModelDownloadingAlert()->isVisible());
  // Raises all three again; otherwise the two alerts closed by the call change would pass the
  // sign-in checks without being tested.
  showAll();
  mgr().didLogin();
  EXPECT_FALSE(mgr().avatarLegalAlert()->isVisible());
  EXPECT_FALSE(mgr().avatarApplyFailedAlert()->isVisible());
  EXPECT_FALSE(mgr().videoModelDownloadingAlert()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothCopies, EffectsAlertsTest, ::testing::Values(false, true), copyParamName);
}  // namespace

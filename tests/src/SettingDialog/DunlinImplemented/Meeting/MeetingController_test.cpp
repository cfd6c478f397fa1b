/*
 * Runs the meeting settings controller against fake component and download-panel services, a
 * simulated meeting service and a recording bus. Events go straight into the controller, and
 * results are read from the shared data model, the local capture setting, the stored hot key and
 * the published messages. SetUp registers the fakes before it calls init on the controller. The
 * hand-gesture test finishes downloads itself by calling the completion the fake prompt has kept,
 * which lets it choose the outcome and the moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/Controls.h"
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"
#include "Starling/NSUserDefaults+VLHotkey.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLRouterCenter.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {

// Components present unless the test says the hand-gesture one is missing.
class Components : public VLOndemandProtocol {
 public:
  // Just type 4 can be reported missing, and only with the flag set; other types count as
  // installed.
  bool isInstalledForType(VLDownloadType type) override { return !(missingHandGesture && type == 4); }
  bool missingHandGesture = false;
};

// The prompt of kind 16 as the panel manager hands it out: it keeps the
// caller's completion for the test to finish.
class Prompt : public VLDownloadPanelProtocol {
 public:
  void downloadInWindow(const std::shared_ptr<NSWindow>& window, VLDownloadProgressBlock,
                        VLDownloadCompletionBlock completion) override {
    ++shown;
    windowGiven = window != nullptr;
    // The parameter hides the member of the same name, so this-> is required to store it.
    this->completion = std::move(completion);
  }
  void downloadWithProgress(VLDownloadProgressBlock, VLDownloadCompletionBlock) override {}
  void download() override {}
  void updateFrameCenter(NSPoint) override {}
  void close() override {}
  std::shared_ptr<NSWindow> presentedInWindow() const override { return nullptr; }
  int shown = 0;
  bool windowGiven = false;
  VLDownloadCompletionBlock completion;
};

class Panels : public VLDownloadViewMgrProtocol {
 public:
  std::shared_ptr<VLDownloadPanelProtocol> dialogueForType(VLDownloadDialogueType kind) override {
    kinds.push_back(kind);
    // One prompt serves each request, so its shown count and last completion carry over between
    // prompts, while kinds keeps one entry per request.
    return prompt;
  }
  void closeDialogueForDownloadType(VLDownloadType, const std::shared_ptr<NSWindow>&) override {}
  void closeDialogueForType(VLDownloadDialogueType) override {}
  std::shared_ptr<Prompt> prompt = std::make_shared<Prompt>();
  std::vector<VLDownloadDialogueType> kinds;
};

class MeetingControllerTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    ps_controls::installSimulatedService();
    // Points bundle lookups into the test's temporary directory, where a test can create a
    // framework folder to make a component appear.
    VQBundleHelper::setApplicationBundlePath(env.tempDirectory() / "Velt.app");
    auto& router = VLRouterCenter::shared();
    router.registerSingletonForProtocol<VLOndemandProtocol>(components_);
    router.registerSingletonForProtocol<VLDownloadViewMgrProtocol>(panels_);
    VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(true);
    // Comes last, so that the router already knows both fakes and the bus is recording when the
    // controller starts.
    controller_->init();
  }
  void TearDown() override {
    // The bundle path is global state; without the reset the next test would inherit a path into
    // this test's temporary directory.
    VQBundleHelper::resetForTesting();
    VeltModuleTest::TearDown();
  }
  void event(std::uint32_t id, vui::any first = {}) {
    VUIClientSettingEventParam param{id, std::move(first), {}};
    controller_->onSettingUIEvent(&param);
  }
  static bool capture() { return VLSettingMeetingController::isHandGestureCaptureEnabledOfLocalSetting(); }
  static CMeetingSettingDataModel* model() { return CMeetingSettingDataModel::GetInstance(); }
  static nlohmann::json storedPushToTalk() {
    // Reads the raw stored entry, which is null until something is written. getHotkeyState returns
    // a bool even then, so it cannot show whether a write took place.
    return hotkeyUserDefaults()->objectForKey(HKStateId(kVLHotkeyPushToTalk));
  }

  std::shared_ptr<Components> components_ = std::make_shared<Components>();
  std::shared_ptr<Panels> panels_ = std::make_shared<Panels>();
  std::shared_ptr<VLSettingMeetingController> controller_ = std::make_shared<VLSettingMeetingController>();
};

TEST_F(MeetingControllerTest, OpeningAnotherTabIsAskedOfTheMainProcess) {
  // Arguments 1, 2, 7, 11 and 14 lead to tabs 3, 4, 11, 6 and 6. The others fall to tab 1,
  // including the text "7", which is not converted to a number, and an empty argument.
  const std::pair<vui::any, int> cases[] = {{vui::any(1), 3},   {vui::any(2), 4},  {vui::any(3), 1}, {vui::any(7), 11},
                                            {vui::any(11), 6},  {vui::any(14), 6}, {vui::any(0), 1}, {vui::any(15), 1},
                                            {vui::any("7"), 1}, {vui::any(), 1}};
  for (const auto& [argument, tab] : cases) {
    // Switching recording off and on empties the list, so each pass can expect exactly one
    // message.
    VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(false);
    VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(true);
    event(27, argument);
    auto published = VLXProcEventBus::toPTBus()->publishedForTesting();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].path, "setting/show-with-tab-id");
    EXPECT_EQ(published[0].payload, (nlohmann::json{{"tabID", tab}})) << tab;
  }
  env.runUntilIdle();
}

TEST_F(MeetingControllerTest, HandGestureCaptureSwitchesAndDownloadsItsComponentFirst) {
  // Off with the component there: on at once.
  event(40);
  EXPECT_TRUE(capture());
  // On: off, without looking at the component.
  components_->missingHandGesture = true;
  // Event 40 carries no value and toggles the current state. Switching off needs no component, so
  // the missing one opens no prompt.
  event(40);
  EXPECT_FALSE(capture());
  EXPECT_EQ(panels_->prompt->shown, 0);

  // Off and missing: the state goes off at once and the prompt decides.
  model()->handGestureCapture.Set(true, false);
  struct Case {
    VLDownloadResult result;
    bool on;
  };
  for (auto c : {Case{VLDownloadResultSucceeded, true}, Case{VLDownloadResultFailed, false},
                 Case{VLDownloadResultCancelled, false}}) {
    SCOPED_TRACE(c.result);
    event(40);
    // Both stay off while the download is pending; only the completion below may turn them on.
    EXPECT_FALSE(model()->handGestureCapture.Get());
    EXPECT_FALSE(capture());
    ASSERT_TRUE(panels_->prompt->completion);
    EXPECT_FALSE(panels_->prompt->windowGiven);
    panels_->prompt->completion(c.result, nullptr);
    EXPECT_EQ(capture(), c.on);
    EXPECT_EQ(model()->handGestureCapture.Get(), c.on);
    // After a success capture is on, and the next event 40 would merely switch it off. Resetting
    // it makes the failed and cancelled passes start from off and open a prompt too.
    if (c.on) VLSettingMeetingController::enableHandGestureCapture(0);
  }
  EXPECT_EQ(panels_->kinds, (std::vector<VLDownloadDialogueType>{16, 16, 16}));

  // A prompt that ends after the controller is gone still shows its outcome
  // in the panel and leaves the service alone.
  event(40);
  // Copied out first, so the call below works on the test's own completion after the controller
  // has been released.
  auto completion = panels_->prompt->completion;
  controller_.reset();
  completion(VLDownloadResultSucceeded, nullptr);
  EXPECT_TRUE(model()->handGestureCapture.Get());
  EXPECT_FALSE(capture());
}

TEST_F(MeetingControllerTest, PushToTalkIsWrittenOnlyWhenItChangesAndFollowsItsPolicy) {
  bool stored = VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false);
  // Sends the value already in force, which must leave the store empty rather than save a copy of
  // it.
  event(47, vui::any(stored));
  EXPECT_TRUE(storedPushToTalk().is_null());  // nothing written
  event(47, vui::any(!stored));
  EXPECT_EQ(storedPushToTalk(), !stored);
  EXPECT_EQ(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false), !stored);

  // Policy 364 on turns push-to-talk off, off turns it on, whatever it was.
  for (bool policy : {true, false, false}) {
    // The stored value is the inverse of the policy: on gives false, off gives true, and a
    // repeated off still gives true.
    plover_controls::setPolicy(364, policy ? 1 : 0);
    controller_->policyUpdate(364);
    EXPECT_EQ(storedPushToTalk(), !policy);
  }
  plover_controls::setPolicy(364, 1);
  // Policy 364 now reads on, but the notice names 365, so the stored true must survive. The
  // controller acts on the id it is told, not on values that happen to have changed.
  controller_->policyUpdate(365);
  EXPECT_EQ(storedPushToTalk(), true);
}

TEST_F(MeetingControllerTest, AppearingWritesTheStatesItOwns) {
  // Raised beforehand so that the reset to false on appearing is visible; the hand-gesture state
  // is raised to show that it is kept while its component is installed.
  model()->advancedMode.Set(true, true);
  model()->handGestureCapture.Set(true, false);
  controller_->vlViewWillAppear();
  EXPECT_FALSE(model()->advancedMode.Get());
  EXPECT_FALSE(model()->animationComponentPresent.Get());  // no Lottie.framework
  EXPECT_TRUE(model()->handGestureCapture.Get());          // its component is there
  EXPECT_EQ(model()->pushToTalk.Get(), VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false));

  model()->animationComponentPresent.Set(true, false);
  // Creating the directory is enough for the component to count as present; nothing is put inside
  // it.
  std::filesystem::create_directories(env.tempDirectory() / "Velt.app/Contents/Frameworks/Lottie.framework");
  components_->missingHandGesture = true;
  controller_->vlViewWillAppear();
  EXPECT_TRUE(model()->animationComponentPresent.Get());
  EXPECT_FALSE(model()->handGestureCapture.Get());

  controller_->setVUIAdvanceMode(true);
  EXPECT_TRUE(controller_->DunlinAdvanceMode());
  controller_->vlViewWillDisappear();
  EXPECT_FALSE(controller_->DunlinAdvanceMode());
  // The policy observer reaches the controller through the router.
  plover_controls::setPolicy(364, 1);
  // The page has already disappeared, yet the update still arrives, so this observer is not tied
  // to the page being visible. Nothing was stored earlier in this test, so the false below has to
  // come from this post.
  VLRouterCenter::shared().posterForProtocol<VLSTPolicyUpdateProtocol>().post(
      [](VLSTPolicyUpdateProtocol& target) { target.policyUpdate(364); });
  EXPECT_EQ(storedPushToTalk(), false);
}

}  // namespace

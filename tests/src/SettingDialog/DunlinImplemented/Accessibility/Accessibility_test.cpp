/*
 * Sends numbered setting events, some with a value, to the accessibility controller and checks
 * what they leave behind: the application's font rate, the tracked events, the shared data model,
 * the meeting bus, the notification centre and the toast list. The controller is built anew for
 * each test, while the model is reached through a singleton. A font rate travels in a circle: the
 * event sets it on the application, whose notification writes the matching index back to the
 * model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VQApplication.h"
#include "Curlew/CAccessibilitySettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Egret/VLMTCCHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLFontManager.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLToast.h"
#include "support/VeltModuleTest.h"

namespace {
class AccessibilityTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The fonts go in before the controller is built, because the first test reads them back from
    // the model with no further call.
    egret_controls::setCaptionFonts({"System", "Serif"});
    controller = std::make_shared<VLAccessibilitySettingController>();
  }
  void send(std::uint32_t id, vui::any arg = {}) {
    VUIClientSettingEventParam param{id, std::move(arg), {}};
    controller->onSettingUIEvent(&param);
  }
  CAccessibilitySettingDataModel& model() { return *CAccessibilitySettingDataModel::GetInstance(); }
  std::vector<nlohmann::json> tracked() { return app_controls::tracker()->events(); }

  std::shared_ptr<VLAccessibilitySettingController> controller;
};
}  // namespace

TEST_F(AccessibilityTest, SetUpSeedsTheIndexAndTheCaptionFonts) {
  EXPECT_EQ(model().seededRateForTesting(), 100);
  EXPECT_EQ(model().chatDisplaySize.Get(), 1);
  EXPECT_EQ(model().captionFonts.Get(), (std::vector<std::string>{"System", "Serif"}));
}

TEST_F(AccessibilityTest, EachIndexSetsItsStepAndIsReportedWithTheOldAndNewRates) {
  // Indexes 0 to 5 are the six steps; 7 and -1 lie outside them and fall back to 100. The last
  // case goes from 100 to 100 and must still be reported: without a new event, the one before it,
  // with old value 200%, would still be at the back.
  const std::pair<int, long> cases[] = {{0, 80}, {1, 100}, {2, 120}, {3, 150}, {4, 180}, {5, 200}, {7, 100}, {-1, 100}};
  long previous = VQApplication::fontSizeRate();
  for (const auto& [index, rate] : cases) {
    send(149, index);
    EXPECT_EQ(VQApplication::fontSizeRate(), rate) << index;
    const auto event = tracked().back();
    EXPECT_EQ(event["category"], 13);
    EXPECT_EQ(event["subcategory"], 0);
    EXPECT_EQ(event["settingName"], 131);
    EXPECT_EQ(event["settingType"], 4);
    EXPECT_EQ(event["oldValue"], std::to_string(previous) + "%");
    EXPECT_EQ(event["newValue"], std::to_string(rate) + "%");
    // The application's notification writes the index back, without redrawing.
    EXPECT_EQ(model().chatDisplaySize.Get(), VLFontManager::indexOfFontSizeRate(rate));
    previous = rate;
  }
  for (const auto& update : model().chatDisplaySize.updatesForTesting()) EXPECT_FALSE(update.flag);

  // Setting 131 gave subcategory 0 above, while 130 and 132 each have their own.
  for (auto [name, subcategory] : {std::pair{130, 26}, std::pair{132, 27}}) {
    controller->trackSettingInteractionWithName(name, 1, "a", "b");
    EXPECT_EQ(tracked().back()["subcategory"], subcategory);
  }

  // A rate off the steps leaves the index alone.
  send(149, 3);
  // Set on the application itself, not through an event. 110 has no index, so the 3 left by the
  // 150% step stays.
  VQApplication::setFontSizeRate(110);
  EXPECT_EQ(model().chatDisplaySize.Get(), 3);
}

TEST_F(AccessibilityTest, FontManagerStepsOnlyAlongTheSixRates) {
  auto manager = VLFontManager::sharedInstance();
  struct Case {
    long from, up, down;
  };
  // 80 and 200 are the ends, where a step outwards changes nothing. 110 lies between two steps and
  // moves in neither direction, rather than snapping to 100 or 120.
  for (auto c :
       {Case{80, 100, 80}, Case{100, 120, 80}, Case{150, 180, 120}, Case{200, 200, 180}, Case{110, 110, 110}}) {
    manager->setFontSizeRate(c.from);
    manager->increaseFontSizeRate();
    EXPECT_EQ(manager->fontSizeRate(), c.up) << c.from;
    // The increase has moved the rate, so the start is set again: 150 has become 180, and a
    // decrease from there would give 150 instead of 120.
    manager->setFontSizeRate(c.from);
    manager->decreaseFontSizeRate();
    EXPECT_EQ(manager->fontSizeRate(), c.down) << c.from;
  }
  manager->resetFontSizeRateToDefault();
  EXPECT_EQ(manager->fontSizeRate(), 100);
}

TEST_F(AccessibilityTest, CaptionFontSizeIsPublishedToMeetingsAndPosted) {
  VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
  nlohmann::json posted;
  // Only the address counts: it identifies the observer here and again in removeObserver.
  int token;
  NSNotificationCenter::defaultCenter().addObserver(&token, kSetting_ClosedCaptionFontSizeChanged, nullptr,
                                                    [&](const NSNotification& note) { posted = note.userInfo; });
  send(151, 24);
  auto published = VLXProcEventBus::fromPTBus()->publishedForTesting();
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].path, "meeting/closed-caption/font-size-changed");
  // The bus message has a null payload; the size 24 travels in the notification's userInfo.
  EXPECT_TRUE(published[0].payload.is_null());
  EXPECT_EQ(posted, (nlohmann::json{{"fontSize", 24}}));
  EXPECT_TRUE(env.logContains("fontSize:24"));
  NSNotificationCenter::defaultCenter().removeObserver(&token);
}

TEST_F(AccessibilityTest, RestoredAlertsAreConfirmedAndLoggedOnlyEventsChangeNothing) {
  const auto rate = VQApplication::fontSizeRate();
  send(150);
  send(164);
  send(170);
  controller->onSettingUIEvent(nullptr);
  EXPECT_EQ(VQApplication::fontSizeRate(), rate);
  EXPECT_TRUE(tracked().empty());

  send(165);
  auto coordinator = VLSettingMgr::shared()->toastCoordinator();
  ASSERT_TRUE(coordinator);
  auto toasts = coordinator->toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->type(), VLToastTypeConfirmation);
  EXPECT_EQ(toasts[0]->information(), "LN_AXAlertsRestored_19946");
  EXPECT_TRUE(toasts[0]->autoDisappear());
  // The clock is simulated, so the toast's whole display time passes without a real wait.
  env.fastForwardBySeconds(VLToast::kTemporaryDuration);
  EXPECT_TRUE(coordinator->toasts().empty());
}

TEST_F(AccessibilityTest, ActivationAndTheObserverLiveWithTheController) {
  controller->initModule();
  controller->initModule();
  // Each initModule refreshes the model, but the second one must not initialize it again.
  EXPECT_EQ(model().refreshCountForTesting(), 2);
  EXPECT_EQ(model().initializeCountForTesting(), 1);
  controller.reset();
  VQApplication::setFontSizeRate(200);  // nobody listens any more
  // A live observer would have written 5, the index of 200; the seeded 1 shows that destroying the
  // controller ended the observation.
  EXPECT_EQ(model().chatDisplaySize.Get(), 1);
}

/*
 * Calls the statistics settings controller with event ids and page callbacks and checks what comes
 * out: the shared data model, the paths published on the process bus, the pasteboard and the
 * interaction tracker. The fixture installs a thread list that the CPU test rewrites before each
 * measurement, and turns on bus recording before anything is sent. The model and the bus are
 * shared objects, so counts add up within a test. The last two tests go through the settings
 * manager instead, for the hand-over between threads and the page timer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "App/PTAppControls.h"
#include "App/PhoneHostControls.h"
#include "App/SimulatedHost.h"
#include "App/VLCEventTrackerProtocol.h"
#include "AppKit/NSPasteboard.h"
#include "Curlew/CStatisticsDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Mach/MachThreads.h"
#include "Plover/CStringT.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"

namespace {
class FakeThreads : public MachThreadProvider {
 public:
  MachTaskThreads taskThreads() override { return list; }
  // In order: whether the list could be taken, whether releasing it failed, and the threads. The
  // default is a successful, empty list.
  MachTaskThreads list{true, false, {}};
};

// Usage is in tenths of a percent, so 250 stands for 25%. The first flag marks the information as
// readable, the last would mark the thread idle.
MachThreadBasicInfo busy(std::int32_t usage) { return {true, usage, false}; }

std::vector<std::string> publishedPaths(const std::shared_ptr<VLXProcEventBus>& bus) {
  std::vector<std::string> paths;
  for (const auto& call : bus->publishedForTesting()) paths.push_back(call.path);
  return paths;
}

class StatisticControllerTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    mach_controls::setThreadProvider(threads);
    VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(true);
  }
  // The parameter lives on the stack for this one call. The event manager is bypassed, so nothing
  // here checks which ids would be routed to the controller.
  void send(std::uint32_t id, vui::any arg = {}) {
    VUIClientSettingEventParam param{id, std::move(arg), {}};
    controller->onSettingUIEvent(&param);
  }
  CStatisticsDataModel& model() { return *CStatisticsDataModel::GetInstance(); }

  std::shared_ptr<FakeThreads> threads = std::make_shared<FakeThreads>();
  std::shared_ptr<VLStatisticSettingController> controller = std::make_shared<VLStatisticSettingController>();
};
}  // namespace

// Each thread is rounded up to the next half percent before summing: 123 is 12.3% and becomes
// 12.5, 7 is 0.7% and becomes 1.0, which gives 13.5 and the text 14%. Rounding only the sum would
// give 13.0. The case with 25 expects 3.0 rather than 2.5, because 0.025 in single precision lies
// slightly above the true value and tips over the step.
TEST_F(StatisticControllerTest, CpuUsageRoundsEachThreadUpToAHalfAndShowsTheSum) {
  struct Case {
    const char* name;
    std::vector<MachThreadBasicInfo> threads;
    double usage;
    const char* text;
  };
  const Case cases[] = {
      {"worked example", {busy(123), busy(7)}, 13.5, "14%"},
      {"nothing busy", {busy(0)}, 0.0, "0%"},
      {"a tenth of a percent", {busy(1)}, 0.5, "1%"},
      {"single-precision quotient", {busy(25)}, 3.0, "3%"},
      {"exact", {busy(250)}, 25.0, "25%"},
      {"idle and unreadable threads count nothing", {{true, 500, true}, {false, 500, false}, busy(10)}, 1.0, "1%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    threads->list = {true, false, c.threads};
    EXPECT_DOUBLE_EQ(VLStatisticSettingController::cpuUsageForApp(), c.usage);
    send(144);
    EXPECT_EQ(model().cpuUsageText.Get(), c.text);
    EXPECT_FLOAT_EQ(model().cpuUsageRatio.Get(), static_cast<float>(c.usage / 100));
  }

  // A list that cannot be taken: 0. A failed release is logged and changes nothing.
  threads->list = {false, false, {busy(999)}};
  // Were the failure flag ignored, the 999 in the list would show up as 100.
  EXPECT_EQ(VLStatisticSettingController::cpuUsageForApp(), 0.0);
  EXPECT_FALSE(env.logContains("Assert failed: kr == 0. "));
  threads->list = {true, true, {busy(123), busy(7)}};
  EXPECT_EQ(VLStatisticSettingController::cpuUsageForApp(), 13.5);
  EXPECT_TRUE(env.logContains("Assert failed: kr == 0. "));
}

TEST_F(StatisticControllerTest, TheLinuxProviderListsThisProcessesThreads) {
  mach_controls::setThreadProvider(nullptr);
  ProcfsThreadProvider provider;
  auto first = provider.taskThreads();
  ASSERT_TRUE(first.listed);
  EXPECT_GE(first.threads.size(), 1u);
  for (const auto& t : first.threads) {
    EXPECT_TRUE(t.infoAvailable);
    EXPECT_EQ(t.cpuUsage, 0);  // no interval yet
  }
  // The same provider has to be asked twice, since usage is measured between two calls. The load
  // of the test process is unpredictable, so only the lower bound is checked.
  auto second = provider.taskThreads();
  ASSERT_TRUE(second.listed);
  for (const auto& t : second.threads) EXPECT_GE(t.cpuUsage, 0);
}

TEST_F(StatisticControllerTest, CopyTakesOnlyANonEmptyText) {
  auto& pasteboard = NSPasteboard::generalPasteboard();
  const auto before = pasteboard.changeCount();
  send(141, std::string("a plain string is not the host's string"));
  send(141, Bsk::CStringT<char>(""));
  send(141);
  // The change count, unlike the text, would also reveal a pasteboard that was cleared or
  // rewritten with the same content.
  EXPECT_EQ(pasteboard.changeCount(), before);
  send(141, Bsk::CStringT<char>("Bandwidth 2 Mbps"));
  EXPECT_EQ(pasteboard.stringForType(NSPasteboardTypeString), "Bandwidth 2 Mbps");
}

TEST_F(StatisticControllerTest, EventsAskTheCallingModuleAndTheMainProcess) {
  send(142);
  EXPECT_EQ(app_controls::callSummaryRequests(), 1);
  send(143);
  send(146);
  send(999);
  controller->onSettingUIEvent(nullptr);
  // The comparison covers the whole sequence, so the unknown id 999 and the null parameter must
  // pass without publishing anything.
  EXPECT_EQ(publishedPaths(VLXProcEventBus::toPTBus()), (std::vector<std::string>{"pt/command-hub/run-test-meeting"}));
}

// Reports what the bus had carried and which window the controller offered
// when the report-window interaction is tracked.
class WatchingTracker : public VLCEventTrackerProtocol {
 public:
  // Takes its snapshots inside the call, since after the event returns the bus has its message and
  // the window is offered again.
  void trackSettingInteractionOfCategory(std::int32_t category, std::int32_t subcategory, std::int32_t name,
                                         std::int32_t type, const nlohmann::json& oldValue,
                                         const nlohmann::json& newValue, const nlohmann::json& context) override {
    seen.push_back({category, subcategory, name, type});
    EXPECT_TRUE(oldValue.is_null() && newValue.is_null() && context.is_null());
    publishedBefore = VLXProcEventBus::toPTBus()->publishedForTesting().size();
    windowDuring = controller.lock()->vl_window();
  }
  void trackSettingInteractionWithSource(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                         const nlohmann::json&) override {}
  std::vector<std::vector<std::int32_t>> seen;
  // Starts at a value the test never expects, so a tracker that was not called cannot pass for one
  // that saw an empty bus.
  std::size_t publishedBefore = 99;
  std::shared_ptr<NSWindow> windowDuring;
  // Does not keep the controller alive. It must be set before the first tracked event, because the
  // result of lock() is dereferenced directly.
  std::weak_ptr<VLStatisticSettingController> controller;
};

TEST_F(StatisticControllerTest, TheReportWindowIsTrackedFirstAndNoWindowIsOfferedDuringAMeetingEvent) {
  auto tracker = std::make_shared<WatchingTracker>();
  tracker->controller = controller;
  VLRouterCenter::shared().registerClassForProtocol<VLCEventTrackerProtocol>(tracker);

  send(145);
  ASSERT_EQ(tracker->seen.size(), 1u);
  EXPECT_EQ(tracker->seen[0], (std::vector<std::int32_t>{10, 0, 125, 8}));
  EXPECT_EQ(tracker->publishedBefore, 0u);
  EXPECT_EQ(publishedPaths(VLXProcEventBus::toPTBus()),
            (std::vector<std::string>{"pt/command-hub/show-report-window"}));
  EXPECT_EQ(tracker->windowDuring, VLSettingMgr::shared()->window());
  // Without this the comparison above would also hold if both windows were null.
  EXPECT_NE(tracker->windowDuring, nullptr);

  // Driven by a meeting's settings page: no window while the event runs, the Settings window after.
  controller->setBussinessType(1);
  send(145);
  EXPECT_EQ(tracker->windowDuring, nullptr);
  EXPECT_FALSE(controller->currentEventFromMeeting());
  EXPECT_EQ(controller->vl_window(), VLSettingMgr::shared()->window());
  VUIClientSettingEventParam param{145, {}, {}};
  controller->setBussinessType(0);
  controller->onSettingUIEventFromMeeting(&param);
  EXPECT_EQ(tracker->windowDuring, nullptr);
}

TEST_F(StatisticControllerTest, AppearingRefreshesThePageAndLeavingClosesTheReportWindow) {
  app_controls::loadCallSummaryFixture({{"callIDs", nlohmann::json::array()}});
  app_controls::ptAppFacts().runAsVeltApp = false;
  controller->vlViewWillAppear();
  EXPECT_EQ(app_controls::callSummaryRequests(), 1);
  EXPECT_EQ(model().bandLimitUpdatesForTesting(), 1);
  EXPECT_TRUE(model().diagnosticsInstalled.updatesForTesting().empty());  // only in the main application
  app_controls::ptAppFacts().runAsVeltApp = true;
  controller->vlViewWillAppear();
  EXPECT_TRUE(model().diagnosticsInstalled.Get());  // the download manager answers YES
  // Brings the third update: the two appearances above counted one each, the first even outside
  // the main application.
  controller->refreshModelUI();
  EXPECT_EQ(model().bandLimitUpdatesForTesting(), 3);

  controller->vlViewWillDisappear();
  EXPECT_EQ(publishedPaths(VLXProcEventBus::toPTBus()),
            (std::vector<std::string>{"pt/command-hub/close-report-window"}));
}

TEST_F(StatisticControllerTest, ABandwidthChangeFromTheServiceThreadReachesTheModelOnTheMainThread) {
  auto mgr = VLSettingMgr::shared();
  mgr->startUp();
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingStatisticTab>();
  std::thread service([&] { tab->eventBandWidthLimitChanged(); });
  service.join();
  // The service thread has already finished, so a count of 0 means that the change was only queued
  // and the model was not touched from that thread.
  EXPECT_EQ(model().bandLimitUpdatesForTesting(), 0);
  env.runUntilIdle();
  EXPECT_EQ(model().bandLimitUpdatesForTesting(), 1);
  EXPECT_EQ(model().bandLimitUpdatesOffMainThreadForTesting(), 0);
}

TEST_F(StatisticControllerTest, ShowingThePageAndLeavingItStartsAndStopsTheTimerOnce) {
  auto mgr = VLSettingMgr::shared();
  mgr->startUp();
  mgr->showWithTabID(VLSettingTabIDStatistic);
  EXPECT_TRUE(model().isTimerRunning());
  env.fastForwardBySeconds(3.0);
  // One refresh a second: three simulated seconds give three.
  EXPECT_EQ(model().timerRefreshesForTesting(), 3);
  mgr->showWithTabID(VLSettingTabIDGeneral);
  EXPECT_FALSE(model().isTimerRunning());
  EXPECT_EQ(model().timerStartsForTesting(), 1);
  EXPECT_EQ(model().timerStopsForTesting(), 1);
  env.fastForwardBySeconds(3.0);
  EXPECT_EQ(model().timerRefreshesForTesting(), 3);
  mgr->close();
}

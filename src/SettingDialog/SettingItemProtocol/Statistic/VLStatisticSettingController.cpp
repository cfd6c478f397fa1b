/*
 * Feeds the Statistics panel and carries out its events. When the panel appears, the phone helper
 * and the shared CStatisticsDataModel are refreshed; later events arrive by one of two entry
 * points and meet in handleEvent, which records whether a meeting sent them so that vl_window can
 * pick a parent window. The report window and the test meeting belong to the main process, so they
 * are only requested, by publishing a path on the event bus. CPU usage is measured when its event
 * comes, not on a timer here.
 */
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"

#include <cmath>

#include "App/VLCEventTrackerProtocol.h"
#include "App/VLSipCallProtocol.h"
#include "App/VQApplication.h"
#include "AppKit/NSPasteboard.h"
#include "Base/VLSettingLog.h"
#include "Bittern/LogMessage.h"
#include "Curlew/CStatisticsDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLMainProcessCall.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Mach/MachThreads.h"
#include "Merlin/VLLogger.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Plover/CStringT.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticPhoneHelper.h"
#include "Starling/VLRouterCenter.h"

namespace {
// The numbers must match those the panel sends. 143 has no entry and falls through to the default
// case, which ignores it.
enum StatisticEvent : std::uint32_t {
  kCopyText = 141,
  kRefreshCallSummary = 142,
  kCpuUsage = 144,
  kReportWindow = 145,
  kTestMeeting = 146,
};
constexpr const char* kCloseReportWindowPath = "pt/command-hub/close-report-window";
constexpr const char* kShowReportWindowPath = "pt/command-hub/show-report-window";
constexpr const char* kRunTestMeetingPath = "pt/command-hub/run-test-meeting";
constexpr std::int32_t kStatisticsCategory = 10;
constexpr std::int32_t kReportWindowSettingName = 125;
constexpr std::int32_t kReportWindowSettingType = 8;
constexpr int kAssertLogLevel = 6;

void publishToMainProcess(const char* path) { VLXProcEventBus::toPTBus()->publishCallToPath(path); }
}  // namespace

// setup here is paired with cleanup in the destructor, so the helper is active for exactly the
// controller's lifetime.
VLStatisticSettingController::VLStatisticSettingController() : phoneHelper_(VLSettingStatisticPhoneHelper::make()) {
  phoneHelper_->setup();
}

VLStatisticSettingController::~VLStatisticSettingController() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%p", static_cast<void*>(this)), "VeltSetting",
                                 VL_LOG_FUNCTION.view(), __LINE__);
  phoneHelper_->cleanup();
}

void VLStatisticSettingController::vlViewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLSettingItemController::vlViewWillAppear();
  // The call summary is refreshed before configPhonePageInfo fills the phone page; refreshModelUI
  // repeats the later steps without it.
  phoneHelper_->updateDiagnosticCallSessionSummary();
  CStatisticsDataModel::GetInstance()->UpdateBandLimitInfo();
  phoneHelper_->configPhonePageInfo();
  if (VQApplication::isRunAsVeltApp())
    CStatisticsDataModel::GetInstance()->diagnosticsInstalled.Set(
        VLNetworkDiagnosticManager::sharedInstance()->installed(), true);
}

void VLStatisticSettingController::vlViewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLSettingItemController::vlViewWillDisappear();
  // Sent on every disappearance, whether or not the report window was opened from here.
  publishToMainProcess(kCloseReportWindowPath);
}

void VLStatisticSettingController::refreshModelUI() {
  VL_CHECK_MAIN_THREAD();
  CStatisticsDataModel::GetInstance()->UpdateBandLimitInfo();
  phoneHelper_->configPhonePageInfo();
}

void VLStatisticSettingController::toggleTimer(bool on) {
  VL_CHECK_MAIN_THREAD();
  CStatisticsDataModel::GetInstance()->ToggleTimer(on);
}

void VLStatisticSettingController::eventBandWidthLimitChanged() {
  CStatisticsDataModel::GetInstance()->UpdateBandLimitInfo();
}

void VLStatisticSettingController::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  VL_CHECK_MAIN_THREAD();
  if (!eventParam) return;
  // A controller whose bussinessType is 1 treats even its ordinary events as coming from a
  // meeting.
  handleEvent(*eventParam, bussinessType() == 1);
}

void VLStatisticSettingController::onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) {
  VL_CHECK_MAIN_THREAD();
  if (!eventParam) return;
  handleEvent(*eventParam, true);
}

// Cases must leave by break, not return: an early return would skip the restore at the end and
// leave vl_window answering for the wrong source.
void VLStatisticSettingController::handleEvent(VUIClientSettingEventParam& param, bool fromMeeting) {
  // Saved and restored, so a handler run inside another keeps the outer one's flag.
  const bool saved = currentEventFromMeeting_;
  currentEventFromMeeting_ = fromMeeting;
  switch (param.eventId) {
    case kCopyText:
      onCopyTxtClicked(param.arg1.get<Bsk::CStringT<char>>().str());
      break;
    case kRefreshCallSummary:
      if (auto sip = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>())
        sip->updateDiagnosticCallSessionSummary();
      break;
    case kCpuUsage: {
      const double cpu = cpuUsageForApp();
      auto* model = CStatisticsDataModel::GetInstance();
      // Adding 0.5 before the cast rounds to the nearest whole percent: 12.5 gives the text "13%",
      // while the ratio below keeps 0.125. With several busy cores the ratio can pass 1, as 250
      // percent gives 2.5.
      model->cpuUsageText.Set(NSStringWithFormat("%d%%", static_cast<int>(cpu + 0.5)), true);
      model->cpuUsageRatio.Set(static_cast<float>(cpu / 100), true);
      break;
    }
    case kReportWindow:
      // Tracking is optional; the request below is published even when no tracker is registered.
      if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
        tracker->trackSettingInteractionOfCategory(kStatisticsCategory, 0, kReportWindowSettingName,
                                                   kReportWindowSettingType, nullptr, nullptr, nullptr);
      publishToMainProcess(kShowReportWindowPath);
      break;
    case kTestMeeting:
      publishToMainProcess(kRunTestMeetingPath);
      break;
    default:
      break;
  }
  currentEventFromMeeting_ = saved;
}

std::shared_ptr<NSWindow> VLStatisticSettingController::vl_window() {
  VL_CHECK_MAIN_THREAD();
  if (currentEventFromMeeting_) return nullptr;
  auto settings = settingWindow();
  return settings ? settings->window() : nullptr;
}

void VLStatisticSettingController::onCopyTxtClicked(const std::string& text) {
  VL_CHECK_MAIN_THREAD();
  // Returning before clearContents keeps the user's current pasteboard when there is nothing to
  // copy.
  if (text.empty()) return;
  auto& pasteboard = NSPasteboard::generalPasteboard();
  pasteboard.clearContents();
  pasteboard.declareTypes({NSPasteboardTypeString}, nullptr);
  pasteboard.setString(text, NSPasteboardTypeString);
}

// Adds up the usage of the task's threads, so the sum can exceed 100 when several cores are busy.
// If the threads can't be listed the result is 0.
double VLStatisticSettingController::cpuUsageForApp() {
  const auto list = MachCurrentTaskThreads();
  if (!list.listed) return 0.0;
  double total = 0.0;
  for (const auto& thread : list.threads) {
    // Threads without readable info, or marked idle, add nothing to the sum.
    if (!thread.infoAvailable || thread.idle) continue;
    // The quotient is single precision, as the kernel's figure is read: 25 counts 3.0, not 2.5.
    const float share = static_cast<float>(thread.cpuUsage / static_cast<float>(kThreadUsageScale));
    // Each thread's percentage is rounded up to the next half before adding: 12.3 doubles to 24.6,
    // rises to 25 and counts 12.5. Many barely active threads therefore add up to more than their
    // exact sum.
    total += std::ceil(2 * (share * 100.0)) / 2;
  }
  // A failed release is only logged; the figure already summed is still returned.
  if (list.releaseFailed && logging::ShouldLog(kAssertLogLevel))
    logging::LogMessage(__FILE__, __LINE__, kAssertLogLevel).stream() << "Assert failed: kr == 0. ";
  return total < 0 ? 0.0 : total;
}

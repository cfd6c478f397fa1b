// What reaches the My Account page's enrolment from outside: the meeting's
// status commands 318 (voice) and 319 (image) and the settings service's
// audio-status events. Both come on other threads; each handler moves its
// work to the main queue, in arrival order.
#include "App/VLPTSmartRecognitionProtocol.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "SettingAPI/TabProtocols/IVLSmartRecognitionMgr.h"
#include "SettingDialog/DunlinImplemented/Account/Recognition/VLVideoRecognitionWebView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLRouterCenter.h"

namespace {
using Self = VLSettingAccountViewController;
using Tab = VLSettingAccountTab;

constexpr std::int32_t kVoiceStatusCommand = 318;
constexpr std::int32_t kImageStatusCommand = 319;
// Status 2 has a branch for voice alone; for an image it leads just to the relayout.
constexpr std::int32_t kNewRecordingReady = 2;
// Shared by both commands: 5 brings a success alert for voice and for image.
constexpr std::int32_t kReuseCompleted = 5;
constexpr std::int32_t kOwnRecordingReused = 6;
}  // namespace

// Queues the work even when called on the main thread, so a handler does not run inside its
// caller. The controller is captured weakly and locked for the length of the work: a page closed
// in the meantime drops the event, and one still open cannot vanish halfway.
void Self::onMainQueue(std::function<void(Self&)> work) {
  std::weak_ptr<Self> weak = strongSelf(this);
  dispatch_async(dispatch_get_main_queue(), [weak, work = std::move(work)] {
    if (auto self = weak.lock()) work(*self);
  });
}

// Every command is taken, as the host tells every target.
bool Self::onConfStatusChanged(std::int32_t cmd, std::int32_t params) {
  // Logged before the switch of queue, so the log keeps the moment of arrival. Commands other than
  // 318 and 319 reach the main queue and do nothing there.
  VLSettingLog("cmd = %d, params = %d", cmd, params);
  onMainQueue([cmd, params](Self& self) {
    if (cmd == kVoiceStatusCommand)
      self.enrollmentVoiceCallback(params);
    else if (cmd == kImageStatusCommand)
      self.enrollmentImageCallback(params);
  });
  return true;
}

// Sorts the voice statuses: 2 may trigger the reuse of a fresh recording, 5 reports a finished
// reuse, and 6 counts only if this page asked for it. Whatever the status, a showing tab is laid
// out anew at the end.
void Self::enrollmentVoiceCallback(std::int32_t status) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("result = %d", status);
  if (status == kNewRecordingReady) {
    if (isCreateNewVoiceReuse()) {
      // Cleared before the request, so a repeated status 2 does not send it twice.
      setIsCreateNewVoiceReuse(false);
      VLSettingLog("RequestReuseSmartRecording");
      VLPSMgr::appMgrForScene(VLPSSceneDefault)->requestReuseSmartRecording();
    }
  } else if (status == kReuseCompleted) {
    // With the tab hidden the alert is skipped, not postponed.
    if (isTabShowing()) enrollmentVoiceSuccess();
  } else if (status == kOwnRecordingReused && isReuseSmartVoice()) {
    // Cleared even when the tab is hidden; otherwise a later status 6 would be taken for the
    // answer to this old request.
    setIsReuseSmartVoice(false);
    if (isTabShowing()) enrollmentVoiceSuccess();
  }
  if (isTabShowing()) relayoutSmartRecognition();
}

void Self::enrollmentImageCallback(std::int32_t status) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("result = %d", status);
  if (status == kReuseCompleted && isTabShowing()) reuseSNTImageSuccess();
  if (isTabShowing()) relayoutSmartRecognition();
}

// The two arguments are dropped, since the refresh does not depend on them.
void Self::psSpkEmbInfoChanged(bool, bool) {
  onMainQueue([](Self& self) {
    if (isTabShowing()) self.updateSmartRecognitionView();
  });
}

void Self::psManualSpkEmbStatusChanged(bool status) {
  // The tab is tested when the work runs, not when the event arrives, so switching tabs in between
  // counts.
  onMainQueue([status](Self& self) {
    if (isTabShowing()) self.voicePrintAnalyseCallback(status ? 1 : 0);
  });
}

void Self::psSmartRecognitionSettingChanged() {
  onMainQueue([](Self& self) { self.handleSmartRecognitionSettingChanged(); });
}

void Self::psOrchardSNTSettingChanged() {
  onMainQueue([](Self& self) { self.handleSmartRecognitionSettingChanged(); });
}

// Common end of both setting events. The cleanup runs first and for a hidden tab too, as the coach
// mark depends on it; the layout and trail updates follow for a showing tab alone.
void Self::handleSmartRecognitionSettingChanged() {
  VL_CHECK_MAIN_THREAD();
  onSmartRecognitionSettingChanged();
  if (!isTabShowing()) return;
  relayoutSmartRecognition();
  if (auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingAccountTab>()) tab->updateTrail(true);
}

// A withdrawn recognition closes what it had open; the coach mark follows
// smart recognition whether the tab shows or not.
void Self::onSmartRecognitionSettingChanged() {
  VL_CHECK_MAIN_THREAD();
  bool audio = Tab::isAudioSmartRecognitionEnable(), video = Tab::isVideoSmartRecognitionEnable();
  VLSettingLog("audioEnable = %d, videoEnable = %d", audio ? 1 : 0, video ? 1 : 0);
  if (isTabShowing()) {
    // May be null. The two closing branches are then skipped, while the download check below still
    // runs.
    auto* host = windowAttachment();
    if (!audio && host) {
      // The members are read directly, because the accessors would create a dialog just to close
      // it. Comparing with the host's current view keeps another page's alert untouched.
      if (voicePrintVewCtrl_ && voicePrintVewCtrl_->isViewLoaded() && host->alertView() == voicePrintVewCtrl_->view())
        voicePrintVewCtrl_->cancelAndClose();
      if (personalizedVoicePrivicy_ && host->alertWindow() == personalizedVoicePrivicy_) host->setAlertWindow(nullptr);
    }
    if (!video && host && videoRecognitionWebview_ && host->alertViewController() == videoRecognitionWebview_)
      videoRecognitionWebview_->dismiss();
    // Checked apart from the single switches: a running download is closed once the section may no
    // longer offer it.
    if (!canShowDownloadSmartRecognition()) closeDownloadIfNeed();
  }
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSmartRecognitionMgr>();
  if (Tab::isSmartRecognitionEnable()) {
    if (manager) manager->registerCoachMark();
    // Posted even when no manager is registered, since the receivers are reached through the
    // router and not through the manager.
    VLRouterCenter::shared().posterForProtocol<VLPTSmartRecognitionProtocol>().post(
        [](VLPTSmartRecognitionProtocol& t) { t.smartRecognitionCoachMarkTimer(); });
  } else if (manager) {
    manager->unregisterCoachMark();
  }
}

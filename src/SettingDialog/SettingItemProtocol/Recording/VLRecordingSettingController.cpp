/*
 * Serves the Recording settings panel. Each appearance may request the user's cloud storage and
 * reloads the stored choice about temporary files; panel events reveal a folder, open the folder
 * chooser or save that choice. Events from the Settings window and from a meeting meet in
 * handleSettingUIEvent, where the source decides only which window the chooser attaches to. The
 * controller itself keeps just the chooser; advanced mode and the chosen path go to the shared
 * CSettingRecordingsDataModel.
 */
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"

#include "AppKit/NSWorkspace.h"
#include "Curlew/CSettingRecordingsDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Foundation/NSString.h"
#include "Foundation/NSURL+Volume.h"
#include "Foundation/NSUserDefaults.h"
#include "Foundation/VLThreadCheck.h"
#include "Plover/CStringT.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLUtil.h"
#include "ps/IPSContext.h"
#include "ps/IPSWebAgentAPI.h"

namespace {
// These arrive as eventId, so they must match the numbers the panel sends. The id also fixes what
// arg1 is read as: a string for 178, a bool for 180, nothing for 179.
enum RecordingEvent : std::uint32_t { kRevealFolder = 178, kChooseFolder = 179, kKeepTempFiles = 180 };
constexpr const char* kVolumeWarningKey = "LN_Select_Record_Path_warning_30336";
constexpr std::size_t kMaxChosenURLs = 10;
}  // namespace

void VLRecordingSettingController::vlViewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  checkRecordCMRInfo();
  refreshModelUI();
}

// The model is activated before it is used, then put in basic mode whatever an earlier visit left
// in it.
void VLRecordingSettingController::initModule() {
  VL_CHECK_MAIN_THREAD();
  VLSettingActivateDataModel(CSettingRecordingsDataModel::GetInstance());
  CSettingRecordingsDataModel::GetInstance()->advancedMode.Set(false, true);
}

void VLRecordingSettingController::unInitModele() {
  VL_CHECK_MAIN_THREAD();
  CSettingRecordingsDataModel::GetInstance()->advancedMode.Set(false, true);
}

void VLRecordingSettingController::setVUIAdvanceMode(bool advanced) {
  VL_CHECK_MAIN_THREAD();
  CSettingRecordingsDataModel::GetInstance()->advancedMode.Set(advanced, true);
}

bool VLRecordingSettingController::DunlinAdvanceMode() {
  VL_CHECK_MAIN_THREAD();
  return CSettingRecordingsDataModel::GetInstance()->advancedMode.Get();
}

// The value comes from the stored preference, not from the model. Event 180 writes only the
// preference, so within this class the model catches up here.
void VLRecordingSettingController::refreshModelUI() {
  VL_CHECK_MAIN_THREAD();
  CSettingRecordingsDataModel::GetInstance()->UpdateKeepUnconvertedFiles(isSaveAllRecordTemporalFilesEnabled());
}

bool VLRecordingSettingController::isSaveAllRecordTemporalFilesEnabled() {
  VL_CHECK_MAIN_THREAD();
  return VLIsSaveAllRecordTemporalFilesEnabled();
}

void VLRecordingSettingController::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  VL_CHECK_MAIN_THREAD();
  handleSettingUIEvent(eventParam, false);
}

void VLRecordingSettingController::onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) {
  VL_CHECK_MAIN_THREAD();
  handleSettingUIEvent(eventParam, true);
}

void VLRecordingSettingController::handleSettingUIEvent(VUIClientSettingEventParam* eventParam, bool isInMeeting) {
  VL_CHECK_MAIN_THREAD();
  if (!eventParam) return;
  switch (eventParam->eventId) {
    case kRevealFolder: {
      const auto path = eventParam->arg1.get<Bsk::CStringT<char>>().str();
      // Bytes that are no UTF-8 make no string, as on the platform.
      if (path.empty() || !NSStringIsValidUTF8(path)) return;
      NSWorkspace::sharedWorkspace().selectFile("", path);
      break;
    }
    case kChooseFolder:
      showRecordOpenPanel(isInMeeting);
      break;
    case kKeepTempFiles:
      enableSaveAllRecordTemporalFiles(eventParam->arg1.get<bool>());
      break;
    default:
      break;
  }
}

// Written to a named suite rather than the app's standard defaults, so a reader has to open the
// same suite to see the value.
void VLRecordingSettingController::enableSaveAllRecordTemporalFiles(bool enabled) {
  VL_CHECK_MAIN_THREAD();
  auto defaults = NSUserDefaults::suiteNamed(VLRecordingTranscoderSuiteName());
  defaults->setBool(enabled, kSaveAllTempRecordFilesKey);
  defaults->synchronize();
}

void VLRecordingSettingController::checkRecordCMRInfo() {
  VL_CHECK_MAIN_THREAD();
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  if (!app) return;
  auto* context = app->ipsContext();
  auto* webAgent = app->ipsWebAgentAPI();
  // Both interfaces are needed: the context to ask the gate, the web agent to send the request. If
  // either is missing, the panel still appears and no request goes out.
  if (!context || !webAgent) return;
  if (!VLCloudRecordingGateOpen(context)) return;
  webAgent->RequestUserCloudStorage();
}

void VLRecordingSettingController::showRecordOpenPanel(bool inMeeting) {
  VL_CHECK_MAIN_THREAD();
  // Built on first use and kept, so later calls change only the parent window and the completion
  // handler.
  if (!recordOpenPanel_) {
    recordOpenPanel_ = NSOpenPanel::openPanel();
    // Weak, because the controller owns the panel and a strong link back would keep both alive.
    recordOpenPanel_->setDelegate(std::weak_ptr<VLRecordingSettingController>(weakSelf(this)));
    recordOpenPanel_->allowsMultipleSelection = false;
    recordOpenPanel_->canChooseFiles = false;
    recordOpenPanel_->canCreateDirectories = true;
    recordOpenPanel_->canChooseDirectories = true;
    recordOpenPanel_->resolvesAliases = true;
    recordOpenPanel_->setTitle(localizedString("Choose a new location..."));
    recordOpenPanel_->prompt = localizedString("Choose");
  }
  auto settings = inMeeting ? nullptr : settingWindow();
  std::shared_ptr<NSWindow> parent = settings ? settings->window() : nullptr;
  auto weak = weakSelf(this);
  // The handler holds the controller weakly, since the sheet can outlast it; if the controller is
  // gone, the choice is dropped.
  recordOpenPanel_->beginSheetModalForWindow(parent, [weak](long response) {
    auto self = weak.lock();
    if (!self) return;
    auto panel = self->recordOpenPanel_;
    // Comes before the response test, so the panel is hidden on Cancel as well as on OK.
    panel->orderOut();
    if (response != NSModalResponseOK) return;
    const auto urls = panel->URLs();
    if (urls.empty()) return;
    CSettingRecordingsDataModel::GetInstance()->UpdateLocalLocalStoragePath(Bsk::CStringT<char>(urls.front().string()));
  });
}

void VLRecordingSettingController::panelDidChangeToDirectoryURL(NSOpenPanel& panel, const std::filesystem::path& url) {
  VL_CHECK_MAIN_THREAD();
  if (&panel != recordOpenPanel_.get()) return;
  // Not refused: a folder off this machine is only warned about. A failed query clears the warning.
  const auto isLocal = NSURLVolumeIsLocal(url);
  // The empty string matters as much as the warning: it removes the text when the user goes from a
  // network folder back to a local one.
  panel.setMessage(isLocal && !*isLocal ? localizedString(kVolumeWarningKey) : "");
}

void VLRecordingSettingController::panelSelectionDidChange(NSOpenPanel& panel) {
  VL_CHECK_MAIN_THREAD();
  const auto count = panel.URLs().size();
  // With nothing selected OK is disabled; 1 to 10 URLs enable it and 11 would disable it again.
  panel.enableOKButton(count >= 1 && count <= kMaxChosenURLs);
}

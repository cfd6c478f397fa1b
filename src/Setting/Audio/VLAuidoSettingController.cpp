#include "Setting/Audio/VLAuidoSettingController.h"

#include "App/IPTVeltConfService.h"
#include "App/IVLPTHelper.h"
#include "App/VLSipCallProtocol.h"
#include "App/VQApplication.h"
#include "App/VVHostHIDControlProtocol.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dispatch/Dispatch.h"
#include "Egret/IBskAudioAPI.h"
#include "Egret/IBskConfContext.h"
#include "Egret/IBskConfInst.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Helper/VLDownloadViewMgrProtocol.h"
#include "Helper/VLMainProcessCall.h"
#include "Helper/VLOndemandProtocol.h"
#include "Helper/VLSettingHelper.h"
#include "Helper/VLSettingLog.h"
#include "Helper/VLTextPlaceholder.h"
#include "Kestrel/VLAlertPanel.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "Plover/ProcessType.h"
#include "Setting/Audio/IVLSettingAudioTab.h"
#include "Setting/Audio/VLSelectChannelsViewController.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLSettingTabID.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSContextMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/NSWindow+VLMeeting.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUnsharablePanel.h"
#include "Starling/VLUtil.h"
#include "ps/IPSContext.h"

namespace {
enum AudioEvent : std::uint32_t {
  kEventDeviceChanged = 58,
  kEventSuppressNoiseHigh = 59,
  kEventRecordVoicePrint = 60,
  kEventRecordVoicePrintAgain = 61,
  kEventRecordWithDisclaimer = 69,
  kEventRecordWithDisclaimerAgain = 70,
  kEventDeleteAllVoicePrints = 62,
  kEventDeleteAutoVoicePrint = 63,
  kEventPersonalVoiceIsolation = 65,
  kEventChannels = 66,
  kEventMyAccount = 71,
  kEventHeadsetControl = 73,
  kEventAirPodsControl = 74,
  kFirstHandledEvent = 58,
  kLastHandledEvent = 74,
};
constexpr int kMainProcessType = 1;
constexpr std::int32_t kHighBackgroundNoiseSuppression = 3;
constexpr auto kPersonalVoiceComponent = static_cast<VLDownloadType>(6);
constexpr int kMeetingAudioFeatures[] = {13, 22};
constexpr int kMemoryKeyHideVoiceIsolationTip = 6094;
constexpr int kConfInterface = 34;
constexpr int kMeetingStateInMeeting = 2;
constexpr std::int32_t kDeviceCmdRefreshA = 24, kDeviceCmdRefreshB = 25, kDeviceCmdVoicePrintResult = 26,
                       kDeviceCmdAudioProfile = 29;
constexpr int kPolicyMicModeA = 422, kPolicyMicModeB = 279;
constexpr long kCallStatusInMeeting = 2;
constexpr long kCallStatusEnded = 0;
constexpr VLSettingTabID kMyAccountTab = VLSettingTabIDAccount;

constexpr std::uint64_t kPersonalVoiceFirstTimeFlag = 0x200000000ull;
constexpr std::int32_t kSmartRecognitionPopupVoice = 1;
constexpr std::int32_t kDeleteSignatureFlag = 1;
constexpr std::int32_t kPersonalVoiceIsolationMode = 4;
constexpr std::uint64_t kVoicePrintSucceeded = 3;
constexpr double kPanelTextSize = 16;
constexpr double kPanelMaxWidth = 400;
constexpr int kPanelButtonLayoutDirection = 1;
constexpr int kBodyTypography = 6;

std::shared_ptr<VLDownloadPanelProtocol> downloadPrompt(VLDownloadDialogueType kind) {
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  return panels ? panels->dialogueForType(kind) : nullptr;
}

NSAttributedString secondaryText(const std::string& text, NSFont font) {
  NSStringAttributes attributes;
  attributes.font = font;
  attributes.color = StarlingColor::vlSecTextColor();
  return NSAttributedString(text, attributes);
}

bool isStandaloneMeeting() { return VQApplication::isRunAsStandaloneMeeting(); }

IBskConfInst* conferenceInstance() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInst() : nullptr;
}
}  // namespace

std::shared_ptr<VLAuidoSettingController> VLAuidoSettingController::create() {
  auto controller = std::make_shared<VLAuidoSettingController>();
  controller->addObservers();
  return controller;
}

VLAuidoSettingController::~VLAuidoSettingController() {
  VLSettingLog("%p", static_cast<void*>(this));
  removeObservers();
}

void VLAuidoSettingController::addObservers() {
  auto& router = VLRouterCenter::shared();
  auto self = std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  router.registerTartget<VLMeetingProtocol>(self);
  router.registerTartget<VLPTPolicyUpdateProtocol>(self);
  router.registerTartget<IVLAudioSettingViewProtocol>(self);
}

void VLAuidoSettingController::removeObservers() {
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<VLMeetingProtocol>(this);
  router.unregisterTartget<VLPTPolicyUpdateProtocol>(this);
  router.unregisterTartget<IVLAudioSettingViewProtocol>(this);
}

std::shared_ptr<VLPSAudioMgr> VLAuidoSettingController::psAudioMgr() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->audioMgr();
}

std::shared_ptr<VLPSContextMgr> VLAuidoSettingController::psContextMgr() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->contextMgr();
}

void VLAuidoSettingController::onMain(std::function<void(VLAuidoSettingController&)> event) {
  std::weak_ptr<VLAuidoSettingController> weak =
      std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  VLDispatchMainAsyncSafe([weak, event = std::move(event)] {
    if (auto self = weak.lock()) event(*self);
  });
}

// ---- Modes and back end

std::uint32_t VLAuidoSettingController::noiseSuppressModeFromMicrophoneModes(std::int32_t mode) {
  return mode >= 2 && mode <= 4 ? static_cast<std::uint32_t>(mode - 1) : 0;
}

std::int32_t VLAuidoSettingController::microphoneModesFromNoiseSuppressMode(std::int64_t mode) {
  return mode >= 1 && mode <= 3 ? static_cast<std::int32_t>(mode + 1) : 1;
}

bool VLAuidoSettingController::isUnifiedAudioSettingBackend() {
  if (Bsk::GetProcessType() != kMainProcessType) return false;
  auto* context = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsContext();
  return context && context->IsUnifiedAudioSettings() == 1;
}

bool VLAuidoSettingController::isInMeeting() {
  if (isStandaloneMeeting()) return true;
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  if (!helper) return false;
  auto service = helper->PTAppConfService();
  auto* config = service.QueryInterface<IPTVeltConfConfig>(kConfInterface);
  return config && config->GetMeetingState() == kMeetingStateInMeeting;
}

void VLAuidoSettingController::enableAudioProfile(std::int32_t mode) {
  VLSettingLog("audioProfile = %d", mode);
  if (isUnifiedAudioSettingBackend()) {
    psAudioMgr()->setNoiseSuppressMode(static_cast<std::int32_t>(noiseSuppressModeFromMicrophoneModes(mode)));
  } else {
    auto* audio = VLConfHelper::getAudioApi();
    if (!audio) return;
    audio->SetMicMode(mode);
  }
  CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
  p_notifyAudioDeviceUpdated();
}

void VLAuidoSettingController::onAudioProfileChanged() {
  std::int32_t mode = 0;
  bool isolation = false;
  if (isUnifiedAudioSettingBackend()) {
    mode = microphoneModesFromNoiseSuppressMode(psAudioMgr()->noiseSuppressMode());
    isolation = psContextMgr()->isPersonalizedAudioIsolationEnabled();
  } else {
    if (auto* audio = VLConfHelper::getAudioApi()) mode = audio->GetMicMode();
    auto* context = VLConfHelper::getConfContext();
    isolation = context && context->IsPersonalizedAudioIsolationDisabled() == 0;
  }
  VLSettingLog("audioProfile = %d, PAI_Enable = %d", mode, isolation);
  if (mode == kPersonalVoiceIsolationMode && isolation) return;
  // The mode left personalised voice: its dialog and disclaimer no longer apply.
  if (isStandaloneMeeting()) {
    if (alertPanel_ && alertPanel_->isVisible() && voicePrintVewCtrl_ &&
        alertPanel_->contentView() == voicePrintVewCtrl_->view()) {
      voicePrintVewCtrl_->cancelAndClose();
      alertPanel_->close();
    }
  } else if (auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingAudioTab>(); tab && tab->isShowing()) {
    auto window = VLSettingMgr::shared()->panel();
    if (voicePrintVewCtrl_ && window->alertView() == voicePrintVewCtrl_->view()) voicePrintVewCtrl_->cancelAndClose();
    if (personalizedVoicePrivicy_ && window->alertWindow() == personalizedVoicePrivicy_) window->setAlertWindow(nullptr);
  }
  if (personalizedVoicePrivicy_ && personalizedVoicePrivicy_->isVisible()) personalizedVoicePrivicy_->close();
}

void VLAuidoSettingController::enableSuppressBackgroundNoiseHigh() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (!downloads || downloads->isInstalledForType(kPersonalVoiceComponent)) {
    p_enableSuppressBackgroundNoiseHigh();
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
    return;
  }
  auto prompt = downloadPrompt(VLDownloadDialogueTypeSuppressBackgroundNoise);
  if (!prompt) {
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
    return;
  }
  auto weak = weakSelf();
  prompt->downloadInWindow(vl_window(), nullptr, [weak](VLDownloadResult result, NSErrorPtr) {
    auto self = weak.lock();
    if (!self) return;
    VLSettingLog("%d", result == VLDownloadResultSucceeded ? 1 : 0);
    if (result == VLDownloadResultSucceeded) self->p_enableSuppressBackgroundNoiseHigh();
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
  });
}

void VLAuidoSettingController::p_enableSuppressBackgroundNoiseHigh() {
  VLSettingLog("BSK_SUPPRESS_BACKGROUND_NOISE_HIGH");
  if (isUnifiedAudioSettingBackend())
    psAudioMgr()->setBgNoiseSuppress(kHighBackgroundNoiseSuppression);
  else if (auto* audio = VLConfHelper::getAudioApi())
    audio->SetBgNoiseSuppress(kHighBackgroundNoiseSuppression);
  p_notifyAudioDeviceUpdated();
  p_notifyAudioDeviceUpdatedForCCI();
}

// ---- Relays

void VLAuidoSettingController::p_notifyAudioDeviceUpdated() {
  if (isStandaloneMeeting()) {
    VLPublishToMainProcess("setting/audioDeviceChanged");
    return;
  }
  if (auto calling = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>()) calling->onAudioDeviceUpdated();
}

void VLAuidoSettingController::p_notifyAudioDeviceUpdatedForCCI() {
  if (isStandaloneMeeting()) {
    VLPublishToMainProcess("setting/audio-device-changed-for-cci");
    return;
  }
  if (auto calling = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>())
    calling->onAudioDeviceUpdatedForCCI();
}

void VLAuidoSettingController::showAccountSettingTab() {
  if (isStandaloneMeeting()) {
    VLPublishToMainProcess("setting/show-with-tab-id", {{"tabID", kMyAccountTab}});
    return;
  }
  VLSettingMgr::shared()->showWithTabID(kMyAccountTab);
}

bool VLAuidoSettingController::isHIDEnabledForStandaloneMeeting() {
  auto* audio = VLConfHelper::getAudioApi();
  bool mandatory = false;
  return audio && audio->IsHeadsetControlEnabled(&mandatory) != 0;
}

bool VLAuidoSettingController::isAirPodsHIDEnabledForStandaloneMeeting() {
  auto* audio = VLConfHelper::getAudioApi();
  bool mandatory = false;
  return audio && audio->IsEarbudsControlEnabled(&mandatory) != 0;
}

void VLAuidoSettingController::switchHeadsetControl(bool airpods) {
  if (isStandaloneMeeting()) {
    bool enabled = airpods ? isAirPodsHIDEnabledForStandaloneMeeting() : isHIDEnabledForStandaloneMeeting();
    VLPublishToMainProcess(airpods ? "pt/vvhost/enable-airpods-hid" : "pt/vvhost/enable-hid", {{"enableHID", enabled}});
  } else if (auto hid = VLRouterCenter::shared().singletonForProtocol<VVHostHIDControlProtocol>()) {
    // Written back as read: the host's own switch decides.
    bool mandatory = false;
    if (airpods)
      hid->setEnableAirpodsHIDControl(hid->isEnableAirpodsHIDControl(&mandatory));
    else
      hid->setEnableHIDControl(hid->isEnableHIDControl(&mandatory));
  }
  p_notifyAudioDeviceUpdated();
  p_notifyAudioDeviceUpdatedForCCI();
}

// ---- Events

void VLAuidoSettingController::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  if (!eventParam) return;
  auto remembered = currentEventFromMeeting_;
  currentEventFromMeeting_ = bussinessType() == 1;
  p_handleSettingUIEvent(eventParam, false);
  currentEventFromMeeting_ = remembered;
}

void VLAuidoSettingController::onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) {
  if (!eventParam) return;
  asFromMeeting([&] { p_handleSettingUIEvent(eventParam, true); });
}

void VLAuidoSettingController::p_handleSettingUIEvent(VUIClientSettingEventParam* eventParam, bool fromMeeting) {
  auto id = eventParam->eventId;
  if (id < kFirstHandledEvent || id > kLastHandledEvent) return;
  handleEvent(id, fromMeeting);
}

void VLAuidoSettingController::handleEvent(std::uint32_t eventId, bool) {
  switch (eventId) {
    case kEventDeviceChanged:
      p_notifyAudioDeviceUpdated();
      p_notifyAudioDeviceUpdatedForCCI();
      break;
    case kEventSuppressNoiseHigh:
      enableSuppressBackgroundNoiseHigh();
      break;
    case kEventRecordVoicePrint:
    case kEventRecordVoicePrintAgain:
      onVoicePrint();
      break;
    case kEventRecordWithDisclaimer:
    case kEventRecordWithDisclaimerAgain:
      if (checkAudioSmartRecognitionDiscalimer())
        onVoicePrint();
      else
        confirmAudioSmartRecognitionDiscalimer();
      break;
    case kEventDeleteAllVoicePrints:
      onDeleteAllVoicePrint();
      break;
    case kEventDeleteAutoVoicePrint:
      onDeleteAutoVoicePrint();
      break;
    case kEventPersonalVoiceIsolation:
      checkPersonalizedVoiceState();
      break;
    case kEventChannels:
      openChannelDialog();
      break;
    case kEventMyAccount:
      showAccountSettingTab();
      break;
    case kEventHeadsetControl:
      switchHeadsetControl(false);
      break;
    case kEventAirPodsControl:
      switchHeadsetControl(true);
      break;
    default:
      // 64, 67, 68 and 72 do nothing.
      break;
  }
}

const std::shared_ptr<VLSelectChannelsViewController>& VLAuidoSettingController::selectChannelViewCtrl() {
  if (!selectChannelViewCtrl_) {
    selectChannelViewCtrl_ = std::make_shared<VLSelectChannelsViewController>();
    selectChannelViewCtrl_->setChannelSelectionDidSave([] { CAudioPanelDataModel::GetInstance()->RefreshSelChannelNum(); });
    std::weak_ptr<VLAuidoSettingController> weak =
        std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
    selectChannelViewCtrl_->setDismissBlock([weak](bool inMeeting) {
      auto self = weak.lock();
      if (!self) return;
      if (inMeeting)
        self->alertPanel()->close();
      else
        VLSettingMgr::shared()->setAlertView(nullptr);
    });
  }
  return selectChannelViewCtrl_;
}

void VLAuidoSettingController::openChannelDialog() {
  auto& dialog = selectChannelViewCtrl();
  dialog->updateSetsAndDataSource();
  dialog->setPopupInMeeting(currentEventFromMeeting_);
  showAlertView(dialog->view());
}

std::weak_ptr<VLAuidoSettingController> VLAuidoSettingController::weakSelf() {
  return std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
}

std::shared_ptr<NSWindow> VLAuidoSettingController::vl_window() {
  if (currentEventFromMeeting_) return nullptr;
  return std::static_pointer_cast<NSWindow>(VLSettingMgr::shared()->panel());
}

void VLAuidoSettingController::showAlertView(const std::shared_ptr<NSView>& view) {
  if (!view) return;
  if (!currentEventFromMeeting_) {
    VLSettingMgr::shared()->setAlertView(view);
    return;
  }
  // A meeting's page has no Settings window to host the dialog.
  auto& panel = alertPanel();
  panel->setContentView(view);
  vlmtCenter(*panel);
  panel->makeKeyAndOrderFront();
}

namespace {
constexpr NSRect kAlertPanelRect{{0, 0}, {520, 213}};
constexpr unsigned kNonactivatingPanelStyle = 128;
constexpr unsigned kAlertPanelCollectionBehavior =
    NSWindowCollectionBehaviorMoveToActiveSpace | NSWindowCollectionBehaviorFullScreenAuxiliary;
}  // namespace

const std::shared_ptr<VLPlainPanel>& VLAuidoSettingController::alertPanel() {
  if (!alertPanel_) {
    alertPanel_ = VLPlainPanel::initWithContentRect(kAlertPanelRect, kNonactivatingPanelStyle);
    alertPanel_->setCollectionBehavior(kAlertPanelCollectionBehavior);
    alertPanel_->setLevel(VLUtil::getFloatingWindowLevel());
    alertPanel_->setReleasedWhenClosed(false);
    alertPanel_->setMinSize(kAlertPanelRect.size);
    alertPanel_->setHasShadow(true);
    alertPanel_->setAutorecalculatesKeyViewLoop(true);
    alertPanel_->setResponseESC(true);
    alertPanel_->setMovableByWindowBackground(true);
  }
  return alertPanel_;
}

void VLAuidoSettingController::onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) {
  onMain([cmd, param, handle](auto& self) {
    CAudioPanelDataModel::GetInstance()->OnDeviceStatusChanged(static_cast<DEVICE_CMD>(cmd), param, handle);
    if (cmd == kDeviceCmdRefreshA || cmd == kDeviceCmdRefreshB)
      self.onUpdateAudioSettings();
    else if (cmd == kDeviceCmdAudioProfile)
      self.onAudioProfileChanged();
    else if (cmd == kDeviceCmdVoicePrintResult)
      self.voicePrintAnalyseCallback(param);
  });
}

void VLAuidoSettingController::onAudioLevelChanged(std::uint32_t level, std::uint32_t handle, bool isMic) {
  onMain([level, handle, isMic](auto&) {
    VLSettingLog("onAudioLevelChanged");
    CAudioPanelDataModel::GetInstance()->ShowMyAudioLevel(level, handle, isMic ? 1 : 0);
  });
}

void VLAuidoSettingController::onCallStatusChange(long status) {
  onMain([status](auto& self) {
    CAudioPanelDataModel::GetInstance()->SetIsInMeeting(status == kCallStatusInMeeting ? 1 : 0);
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
    if (status == kCallStatusEnded) self.closePersonalVoiceDisclaimerIfNeed();
  });
}

void VLAuidoSettingController::policyUpdate(int policyID) {
  onMain([policyID](auto& self) {
    VLSettingLog("policy = %d", policyID);
    if (policyID == kPolicyMicModeA || policyID == kPolicyMicModeB) self.onAudioProfileChanged();
  });
}

// ---- Page cycle

void VLAuidoSettingController::vlViewWillAppear() {
  VLSettingItemController::vlViewWillAppear();
  VLSettingLog("%p", static_cast<void*>(this));
  psAudioMgr()->startSpkForIdle();
  psAudioMgr()->startMicForIdle();
  auto& router = VLRouterCenter::shared();
  auto self = std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  router.registerTartget<IVLDeviceProtocol>(self);
  router.registerTartget<VLPSAudioStatusProtocol>(self);
  if (auto meeting = router.singletonForProtocol<IVLMTRouterCenter>())
    if (auto audio = meeting->audioMgr())
      for (int feature : kMeetingAudioFeatures) audio->addAudioFeature(feature);
  auto* model = CAudioPanelDataModel::GetInstance();
  model->SetIsInMeeting(isInMeeting() ? 1 : 0);
  isVoicePrint_ = false;
  auto memory = router.singletonForProtocol<IVeltSDKMemoryHelper>();
  model->SetHideVoiceIsolationTip(!(memory && memory->getBoolValueForKey(kMemoryKeyHideVoiceIsolationTip)));
  model->RefreshAudioSettingUI();
}

void VLAuidoSettingController::vlViewWillDisappear() {
  VLSettingItemController::vlViewWillDisappear();
  psAudioMgr()->stopSpkForIdle();
  psAudioMgr()->stopMicForIdle();
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<IVLDeviceProtocol>(this);
  router.unregisterTartget<VLPSAudioStatusProtocol>(this);
  if (auto meeting = router.singletonForProtocol<IVLMTRouterCenter>())
    if (auto audio = meeting->audioMgr())
      for (int feature : kMeetingAudioFeatures) audio->releaseAudioFeature(feature);
  if (alertPanel_ && alertPanel_->isVisible()) alertPanel_->close();
  if (personalizedVoicePrivicy_ && personalizedVoicePrivicy_->isVisible()) personalizedVoicePrivicy_->close();
}

void VLAuidoSettingController::initModule() {
  VLSettingLog("%p", static_cast<void*>(this));
  auto* model = CAudioPanelDataModel::GetInstance();
  model->StartStateObserver();
  model->OnSelect();
  model->InitSpks();
  model->InitMics();
  model->SetAdvancedMode(false);
}

void VLAuidoSettingController::unInitModele() {
  VLSettingLog("%p", static_cast<void*>(this));
  auto* model = CAudioPanelDataModel::GetInstance();
  model->StopMic();
  model->StopSpk();
  model->OnUnSelect();
  model->SetAdvancedMode(false);
}

void VLAuidoSettingController::setVUIAdvanceMode(bool advanced) { CAudioPanelDataModel::GetInstance()->SetAdvancedMode(advanced); }

bool VLAuidoSettingController::DunlinAdvanceMode() { return CAudioPanelDataModel::GetInstance()->AdvancedMode(); }

void VLAuidoSettingController::refreshModelUI() { CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI(); }

void VLAuidoSettingController::onUpdateAudioSettings() { CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI(); }

void VLAuidoSettingController::refreshAudioSettingUI() {
  onMain([](auto&) { CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI(); });
}

void VLAuidoSettingController::asFromMeeting(const std::function<void()>& step) {
  auto remembered = currentEventFromMeeting_;
  currentEventFromMeeting_ = true;
  step();
  currentEventFromMeeting_ = remembered;
}

void VLAuidoSettingController::mt_checkPersonalizedVoiceState() {
  onMain([](auto& self) { self.asFromMeeting([&] { self.checkPersonalizedVoiceState(); }); });
}

void VLAuidoSettingController::startSelectedRecordingMic() {
  if (isVoicePrint_) return;
  CAudioPanelDataModel::GetInstance()->TestMic(1);
}

void VLAuidoSettingController::didLogout() {
  resetPersonalVoiceDisclaimer();
  CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI();
}

// ---- Personalised voice

bool VLAuidoSettingController::isAudioSmartRecognitionEnable() {
  if (isUnifiedAudioSettingBackend()) return psContextMgr()->isShowSmartRecognitionForVoiceEnabled();
  auto* context = VLConfHelper::getConfContext();
  return context && context->IsShowSmartRecognitionForVoice() != 0;
}

bool VLAuidoSettingController::isAgreedAudioSmartRecognitionDisclaimer() {
  if (isUnifiedAudioSettingBackend()) return psContextMgr()->isUserAcceptedSmartRecognitionVoicePopup();
  auto* context = VLConfHelper::getConfContext();
  return context && context->IsUserAcceptedSmartRecognitionVoicePopup() != 0;
}

void VLAuidoSettingController::agreeAudioSmartRecognitionDisclaimer() {
  if (isUnifiedAudioSettingBackend())
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->setNeedSmartRecognitionPopup(kSmartRecognitionPopupVoice, false);
  else if (auto* instance = conferenceInstance())
    instance->SetNeedSmartRecognitionPopup(kSmartRecognitionPopupVoice, false);
}

bool VLAuidoSettingController::checkAudioSmartRecognitionDiscalimer() {
  return !isAudioSmartRecognitionEnable() || isAgreedAudioSmartRecognitionDisclaimer();
}

bool VLAuidoSettingController::isFTUPersonalizedVoiceIsolation() {
  if (isUnifiedAudioSettingBackend()) return psAudioMgr()->isFTUPersonalizedVoiceIsolation();
  auto* audio = VLConfHelper::getAudioApi();
  return audio && audio->IsFTUPersonalizedVoiceIsolation() != 0;
}

bool VLAuidoSettingController::isAgreePersonalVoiceDiscliamer() {
  if (isUnifiedAudioSettingBackend()) return !psContextMgr()->isFirstTimeUsePersonalVoiceIsolation();
  auto* context = VLConfHelper::getConfContext();
  return context && context->IsFirstTimeFlagSet(kPersonalVoiceFirstTimeFlag) == 0;
}

void VLAuidoSettingController::agreePersonalVoiceDisclaimer() {
  if (isUnifiedAudioSettingBackend())
    psContextMgr()->setNotFirstTimeUsePersonalVoiceIsolation();
  else if (auto* context = VLConfHelper::getConfContext())
    context->ClearFirstTimeFlag(kPersonalVoiceFirstTimeFlag);
}

void VLAuidoSettingController::resetPersonalVoiceDisclaimer() {
  if (isUnifiedAudioSettingBackend())
    psContextMgr()->setFirstTimeUsePersonalVoiceIsolation(true);
  else if (auto* context = VLConfHelper::getConfContext())
    context->SetFirstTimeFlag(kPersonalVoiceFirstTimeFlag, true);
}

const std::shared_ptr<VLVoicePrintViewController>& VLAuidoSettingController::voicePrintVewCtrl() {
  if (!voicePrintVewCtrl_) {
    voicePrintVewCtrl_ = VLVoicePrintViewController::create();
    std::weak_ptr<VLAuidoSettingController> weak =
        std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
    voicePrintVewCtrl_->setDismissBlock([weak](bool showResult) {
      auto self = weak.lock();
      if (!self) return;
      self->isVoicePrint_ = false;
      // Opened from a meeting's page, the dialog leaves with its floating panel.
      if (self->alertPanel_ && self->alertPanel_->contentView() == self->voicePrintVewCtrl_->view())
        self->alertPanel_->close();
      if (showResult) self->showVoicePrintResultIfNeed();
      CAudioPanelDataModel::GetInstance()->OnManulRecordedWndClose();
    });
  }
  return voicePrintVewCtrl_;
}

void VLAuidoSettingController::recordVoicePrint() {
  CAudioPanelDataModel::GetInstance()->StopMic();
  isVoicePrint_ = true;
  auto& dialog = voicePrintVewCtrl();
  dialog->view()->setAccessibilityLabel(localizedString("LN_Create_Voiceprint_631613"));
  showAlertView(dialog->view());
}

void VLAuidoSettingController::voicePrintAnalyseCallback(std::uint32_t) {
  showVoicePrintResultIfNeed();
  CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI();
}

void VLAuidoSettingController::deletePersonalVoiceSignatureManual(bool manual) {
  if (isUnifiedAudioSettingBackend()) {
    if (isStandaloneMeeting()) VLPublishToMainProcess("setting/delete-personalized-audio-signature", {{"manual", manual}});
    psAudioMgr()->deletePersonlizeAudioSignatureManual(manual, true);
  } else if (auto* audio = VLConfHelper::getAudioApi()) {
    audio->DeletePersonalizedAudioSignature(manual, kDeleteSignatureFlag);
  }
}

void VLAuidoSettingController::psSpkEmbInfoChanged(bool, bool) {
  onMain([](auto& self) { self.onUpdateAudioSettings(); });
}

void VLAuidoSettingController::psManualSpkEmbStatusChanged(bool status) {
  onMain([status](auto& self) { self.voicePrintAnalyseCallback(status ? 1 : 0); });
}

void VLAuidoSettingController::psPersonalizedAudioIsolationEnableChanged() {
  onMain([](auto& self) {
    self.onAudioProfileChanged();
    self.voicePrintAnalyseCallback(0);
  });
}

void VLAuidoSettingController::psSmartRecognitionSettingChanged() {
  onMain([](auto& self) { self.onAudioProfileChanged(); });
}

void VLAuidoSettingController::psOrchardSNTSettingChanged() {
  onMain([](auto& self) { self.onAudioProfileChanged(); });
}

// ---- The gate and the panels

void VLAuidoSettingController::checkPersonalizedVoiceState() {
  if (canEnablePersonalVoice())
    enableAudioProfile(kPersonalVoiceIsolationMode);
  else
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
}

bool VLAuidoSettingController::canEnablePersonalVoice() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  bool installed = !downloads || downloads->isInstalledForType(kPersonalVoiceComponent);
  bool agreed = isAudioSmartRecognitionEnable() ? isAgreedAudioSmartRecognitionDisclaimer() : isAgreePersonalVoiceDiscliamer();
  bool ftu = isFTUPersonalizedVoiceIsolation();
  VLSettingLog("nebulon = %d, isAgree = %d, isFTU = %d", installed, agreed, ftu);
  if (agreed || !ftu) {
    if (installed) return true;
    downloadNebulonForPersonalVoice();
    return false;
  }
  if (isAudioSmartRecognitionEnable())
    showAudioSmartRecognitionDisclaimer();
  else
    showPersonalVoiceDisclaimer();
  return false;
}

void VLAuidoSettingController::downloadNebulonForPersonalVoice() {
  auto prompt = downloadPrompt(VLDownloadDialogueTypePersonalizedVoice);
  if (!prompt) return;
  // Held strongly: the download must still switch the mode if the page goes.
  auto self = std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  prompt->downloadInWindow(vl_window(), nullptr, [self](VLDownloadResult result, NSErrorPtr) {
    bool succeeded = result == VLDownloadResultSucceeded;
    VLSettingLog("result = %i", succeeded ? 1 : 0);
    if (succeeded) self->checkPersonalizedVoiceState();
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
  });
}

const std::shared_ptr<VLAlertPanel>& VLAuidoSettingController::personalizedVoicePrivicy() {
  if (!personalizedVoicePrivicy_) {
    personalizedVoicePrivicy_ = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
    personalizedVoicePrivicy_->initWithContentRect(NSRect{}, 0);
  }
  return personalizedVoicePrivicy_;
}

void VLAuidoSettingController::closePersonalVoiceDisclaimerIfNeed() {
  onMain([](auto& self) {
    auto& alert = self.personalizedVoicePrivicy();
    if (alert->isVisible()) alert->close();
  });
}

void VLAuidoSettingController::showAlertWindow(const std::shared_ptr<NSWindow>& window) {
  if (!window) return;
  if (currentEventFromMeeting_) {
    vlmtCenter(*window);
    window->makeKeyAndOrderFront();
    return;
  }
  if (auto settings = VLSettingMgr::shared()->panel()) settings->setAlertWindow(window);
}

void VLAuidoSettingController::showPanel(const std::string& message, NSAttributedString information, PanelButton first,
                                         PanelButton second) {
  auto& alert = personalizedVoicePrivicy();
  alert->resetAlert();
  alert->setMovableByWindowBackground(currentEventFromMeeting_);
  alert->setSupportWrapsMessage(true);
  alert->setMaxSize({kPanelMaxWidth, FLT_MAX_POINTS});
  alert->setImageIcon({});
  auto weak = weakSelf();
  auto block = [weak](PanelAction action) {
    return [weak, action = std::move(action)](VLAlertPanel&, bool* close) {
      if (action)
        if (auto self = weak.lock()) action(*self);
      *close = true;
    };
  };
  alert->addButtonWithTitle(localizedString(first.title), block(std::move(first.action)), true,
                            kPanelButtonLayoutDirection);
  if (second.title) alert->addButtonWithTitle(localizedString(second.title), block(std::move(second.action)));
  NSStringAttributes attributes;
  attributes.font = NSFont::boldSystemFontOfSize(kPanelTextSize);
  attributes.color = StarlingColor::vlPriTextColor();
  alert->setAttributedMessageText(NSAttributedString(message, attributes));
  alert->setAttributedInfomationText(std::move(information));
  alert->setEscBlock(block(nullptr));
  alert->setAccessibilityLabel(message);
  alert->layoutIfNeeded();
  showAlertWindow(alert);
}

namespace {
const char* const kOK = "OK";
const char* const kCancel = "Cancel";
const char* const kRecordingDisclaimer = "LN_Create_Voice_Recording_Disclaimer_740471";
const char* const kRecordingDisclaimerInfo = "LN_Create_Voice_Recording_Disclaimer_Info_740471";

void refreshModeSection(VLAuidoSettingController&) { CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI(); }

NSAttributedString disclaimerText(const char* key) {
  return secondaryText(localizedString(key), NSFont::systemFontOfSize(kPanelTextSize));
}
}  // namespace

void VLAuidoSettingController::showPersonalVoiceDisclaimer() {
  closePersonalVoiceDisclaimerIfNeed();
  showPanel(localizedString("LN_PSE_Auto_Record_840003"), disclaimerText("LN_PSE_Enable_Disclaimer_631613"),
            {kOK,
             [](auto& self) {
               self.agreePersonalVoiceDisclaimer();
               self.checkPersonalizedVoiceState();
             }},
            {kCancel, refreshModeSection});
}

void VLAuidoSettingController::showAudioSmartRecognitionDisclaimer() {
  closePersonalVoiceDisclaimerIfNeed();
  showPanel(localizedString(kRecordingDisclaimer), disclaimerText(kRecordingDisclaimerInfo),
            {kOK,
             [](auto& self) {
               self.agreeAudioSmartRecognitionDisclaimer();
               self.checkPersonalizedVoiceState();
             }},
            {kCancel, refreshModeSection});
}

void VLAuidoSettingController::confirmAudioSmartRecognitionDiscalimer() {
  closePersonalVoiceDisclaimerIfNeed();
  showPanel(localizedString(kRecordingDisclaimer), disclaimerText(kRecordingDisclaimerInfo),
            {kOK,
             [](auto& self) {
               self.agreeAudioSmartRecognitionDisclaimer();
               self.onVoicePrint();
             }},
            {kCancel, refreshModeSection});
}

void VLAuidoSettingController::showVoicePrintResultIfNeed() {
  auto state = voicePrintVewCtrl()->voicePrintState();
  VLSettingLog("self.isVoicePrint = %d, state = %lu", isVoicePrint_, static_cast<unsigned long>(state));
  if (isVoicePrint_ || state != kVoicePrintSucceeded) return;
  bool smart = isAudioSmartRecognitionEnable();
  std::string message;
  std::string information;
  if (smart) {
    message = localizedString("LN_Voice_Recorded_Success_740471");
    information = VLReplaceFirstPlaceholder(localizedString("LN_Voice_Recorded_Success_Info_740471"), {"%@"},
                                            localizedString("LN_Smart_Recognition_740471"));
  } else {
    message = localizedString("LN_Voice_Print_Record_Success_631613");
    information = localizedString("LN_Voice_Print_Record_Success_Tip_631613");
  }
  if (message.empty()) return;
  PanelButton profile{nullptr, nullptr};
  if (smart) profile = {"LN_Go_Profile_740471", [](auto& self) { self.showAccountSettingTab(); }};
  showPanel(message, secondaryText(information, fontWithTypograph(kBodyTypography, false)), {"Close", nullptr},
            std::move(profile));
}

void VLAuidoSettingController::onDeleteAllVoicePrint() {
  VLSettingLog("%s", "");
  showPanel(localizedString("LN_Disable_Delete_Record_Voiceprint_631613"),
            disclaimerText("LN_Disable_Delete_Record_Voiceprint_Des_631613"),
            {"LN_Delete_Voiceprint_631613",
             [](auto& self) {
               self.deletePersonalVoiceSignatureManual(false);
               self.deletePersonalVoiceSignatureManual(true);
               refreshModeSection(self);
             }},
            {kCancel, nullptr});
}

void VLAuidoSettingController::onDeleteAutoVoicePrint() {
  showPanel(localizedString("LN_Delete_audio_Signature_631613"), disclaimerText("LN_Delete_Voice_Signature_631613"),
            {"LN_Delete_Voiceprint_631613",
             [](auto& self) {
               self.deletePersonalVoiceSignatureManual(false);
               refreshModeSection(self);
             }},
            {kCancel, nullptr});
}

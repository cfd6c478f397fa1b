// The answering half of the encryption manager: the service's answers and
// notices, the windows it opens, the alert, toasts, error texts, and the
// escrow operations it passes on.

#include "App/IVLPTUIMgr.h"
#include "App/VLIMRouterCenterProtocol.h"
#include "Base/VLSettingLog.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/VLEncryptDetailEventProtocol.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptStoreData.h"
#include "Encrypt/VLEncryptText.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Foundation/VLThreadCheck.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VQMainWindowProtocol.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/VLSettingAccountCtrlAPI.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentityData.h"

namespace {

constexpr std::int32_t kStateViewDevices = 1;
constexpr std::int32_t kStateProvisionFirst = 2;
constexpr std::int32_t kErrorStaleSeqno = 1001;
constexpr std::int32_t kErrorDataLoss = 1002;
constexpr double kInfoToastSeconds = 9.0;

std::shared_ptr<VLIMRouterCenterProtocol> imRouter() {
  return VLRouterCenter::shared().singletonForProtocol<VLIMRouterCenterProtocol>();
}

// Found in two steps, through the IM router. Null when either step finds nothing, so callers test
// the result.
std::shared_ptr<VLSettingAccountCtrlAPI> accountPage() {
  auto im = imRouter();
  return im ? im->singletonForProtocol<VLSettingAccountCtrlAPI>() : nullptr;
}

std::shared_ptr<NSWindow> responsibleWindow() {
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
  return ui ? ui->responsibleWindow() : nullptr;
}

std::shared_ptr<PVLToastCoordinator> mainWindowToasts() {
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>();
  auto main = router ? router->singletonForProtocol<VQMainWindowProtocol>() : nullptr;
  return main ? main->toastCoordinator() : nullptr;
}

// The cast gives null both for a null window and for a window that cannot host alerts, so callers
// need one test only.
VLAlertWindowHost* attachmentOf(const std::shared_ptr<NSWindow>& window) {
  return dynamic_cast<VLAlertWindowHost*>(window.get());
}

// Shown here means attached to a host window, which is not the same test as the window
// controller's own isShown().
bool isShown(const std::shared_ptr<NSWindow>& window) {
  auto* attach = attachmentOf(window);
  return attach && attach->hostWindow();
}

// An unknown request id has no record and counts as coming from outside the settings.
bool inSetting(const std::shared_ptr<VLEncryptStoreData>& record) { return record && record->isInSetting(); }

}  // namespace

template <class F>
void VLEncryptIdentifyMgr::postDetailEvent(F&& call) {
  // The callers' lambdas capture their locals by reference, so post has to run them before it
  // returns.
  if (auto im = imRouter()) im->posterForProtocol<VLEncryptDetailEventProtocol>().post(call);
}

// Answers.

void VLEncryptIdentifyMgr::onEnsureDeviceIsProvisioned(const std::string& reqId, std::int32_t state,
                                                       const std::shared_ptr<VLEncryptIdentityData>& result) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("requestId:%s, state:%d, data:%s, flag:%d", reqId.c_str(), state,
               result ? result->description().c_str() : "(null)", initFlag_);
  if (state == kStateViewDevices) {
    // Stored before the toast is made, because the toast counts the devices in identityData_.
    identityData_ = result;
    showViewDevicesToast();
  } else if (state == kStateProvisionFirst) {
    // With flag 1 and voicemail encryption off, the start ends without asking for devices.
    // isInitSuccess_ is not set on this path, so a later configKBService can go through the start
    // again.
    if (initFlag_ == 1 && !isVoicemailEncryptionEnable()) {
      onFinishInit();
      return;
    }
    // The id marks the coming answer as the one that opens the first-device window in
    // onGetIdentityAndDevices.
    firstReqId_ = getIdentityAndDevices();
  }
  // Reached for state 1, state 2 and unknown states alike. From here on realInitKBService reports
  // the service as running.
  isInitSuccess_ = true;
  if (auto page = accountPage()) page->refreshEncryptionEntrance();
}

void VLEncryptIdentifyMgr::onGetIdentityAndDevices(const std::string& reqId,
                                                   const std::shared_ptr<VLEncryptIdentityData>& result) {
  VL_CHECK_MAIN_THREAD();
  // Kept for every answer, even one whose id matches no field below.
  identityData_ = result;
  // Several features send the same request, and the id field that matches tells which one asked. A
  // match is used up at once, and an empty field matches nothing. A newer request overwrites the
  // field: if changeReqId_ goes from request 7 to request 8, answer 7 only refreshes identityData_
  // and answer 8 opens the window.
  auto matches = [&](std::string& field) {
    if (field.empty() || field != reqId) return false;
    field.clear();
    return true;
  };
  if (matches(firstReqId_)) {
    showWindowWithType(VLEncryptWindowTypeProvisionFirst);
  } else if (matches(changeReqId_)) {
    showWindowWithType(VLEncryptWindowTypeNewDevices);
  } else if (matches(activityReqId_)) {
    postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.onActivityDataReady(result); });
  } else if (!badSeqnoReqId_.empty() && badSeqnoReqId_ == reqId) {
    // Not done through matches, which would clear the id before it could serve as the key of the
    // stored record.
    auto record = dataForKey(badSeqnoReqId_);
    badSeqnoReqId_.clear();
    bool setting = inSetting(record);
    postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.onBadSeqnoResult(result, setting); });
  } else if (matches(viewDevicesReqId_)) {
    // The user may have closed the window or moved it to another type since the request; the
    // answer then changes nothing on screen.
    if (isWindowShownWithType(VLEncryptWindowTypeAllDevices)) {
      windowCtrl()->setIdentityData(result);
      windowCtrl()->reloadActivityType();
    }
  }
}

void VLEncryptIdentifyMgr::onProvisionFirstDevice(const std::string& reqId, bool result) {
  VL_CHECK_MAIN_THREAD();
  (void)reqId;
  // A failure is not shown to the user.
  if (result) showToastInfo(localizedString("LN_New_Device_Toast_386882"), VLToastTypeInformation, false);
}

void VLEncryptIdentifyMgr::onReviewIdentityAndDevices(const std::string& reqId, bool result,
                                                      VlPTKbCryptoNS::VlKbErrorDesc errorDesc) {
  VL_CHECK_MAIN_THREAD();
  // Fetched before the removal at the end. The flag sends the toast and the event to the side,
  // settings or main window, that made the request.
  auto record = dataForKey(reqId);
  bool setting = inSetting(record);
  if (result) {
    showToastInfo(localizedString("LN_Device_Modified_506188"), VLToastTypeInformation, setting);
    postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.closeEncryptWindow(setting); });
  } else {
    onReviewDevicesError(errorDesc.errorCode, record);
  }
  // Done for success and failure alike, after the error handling has read the record.
  removeStoreDataForKey(reqId);
}

void VLEncryptIdentifyMgr::onRevokeDevice(const std::string& reqId, bool result,
                                          VlPTKbCryptoNS::VlKbErrorDesc errorDesc) {
  VL_CHECK_MAIN_THREAD();
  (void)result, (void)errorDesc;
  // Nothing is shown; the record goes so that the store does not grow.
  removeStoreDataForKey(reqId);
}

void VLEncryptIdentifyMgr::onIdentityOrDeviceChanged() {
  VL_CHECK_MAIN_THREAD();
  // The window already on screen stays as it is, and no new request is sent.
  if (isShowNewDevicesTypeWindow()) return;
  // A second notice before the answer replaces this id, so only the newest answer opens the
  // window.
  changeReqId_ = getIdentityAndDevices();
}

void VLEncryptIdentifyMgr::onGenerateBackupKeyEx(const std::string& reqId,
                                                 const std::shared_ptr<VLEncryptBackupKeyGenerateData>& result,
                                                 VlPTKbCryptoNS::VlKbErrorDesc errorDesc) {
  VL_CHECK_MAIN_THREAD();
  // Has to be read before the record is removed below; afterwards the request would look as if it
  // came from outside the settings.
  bool setting = inSetting(dataForKey(reqId));
  // Going through 32 signed bits keeps negative codes negative: a value whose low 32 bits are all
  // ones arrives as -1.
  std::int64_t code = static_cast<std::int32_t>(errorDesc.errorCode);
  postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.onAddKeyResult(result, code, setting); });
  removeStoreDataForKey(reqId);
}

void VLEncryptIdentifyMgr::onGetDevicesToReviewForBackupKey(const std::string& reqId,
                                                            const std::shared_ptr<VLEncryptBackupKeyShareData>& result,
                                                            VlPTKbCryptoNS::VlKbErrorDesc errorDesc) {
  VL_CHECK_MAIN_THREAD();
  bool setting = inSetting(dataForKey(reqId));
  std::int64_t code = static_cast<std::int32_t>(errorDesc.errorCode);
  postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.onGetDevicesToReview(result, code, setting); });
  removeStoreDataForKey(reqId);
}

void VLEncryptIdentifyMgr::onApproveFromBackupKey(const std::string& reqId, bool success,
                                                  VlPTKbCryptoNS::VlKbErrorDesc errorDesc) {
  VL_CHECK_MAIN_THREAD();
  auto record = dataForKey(reqId);
  bool setting = inSetting(record);
  if (success) {
    // The toast speaks of modified devices, so it appears only if the request named some. The
    // windows close either way.
    if (record && !record->deviceIds().empty())
      showToastInfo(localizedString("LN_Device_Modified_506188"), VLToastTypeInformation, setting);
    postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.closeEncryptWindow(setting); });
  } else {
    onReviewDevicesError(errorDesc.errorCode, record);
  }
  removeStoreDataForKey(reqId);
}

// Shared by the review and backup-key answers. Data loss passes on the whole record, a stale seqno
// starts a new fetch, and other codes go to the windows as they are. The record is null for an
// unknown request.
void VLEncryptIdentifyMgr::onReviewDevicesError(std::int32_t code, const std::shared_ptr<VLEncryptStoreData>& record) {
  if (code == kErrorDataLoss) {
    postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.showDataLossWindow(record); });
  } else if (code == kErrorStaleSeqno) {
    // The callers drop the old record on return, so the origin is copied to the new id. If request
    // 12 from the settings fails with 1001, request 13 is stored with isInSetting true, and its
    // answer reaches onBadSeqnoResult with true. Without the service the id is empty and nothing
    // is stored.
    badSeqnoReqId_ = getIdentityAndDevices();
    storeIsInSetting(inSetting(record), badSeqnoReqId_);
  } else {
    bool setting = inSetting(record);
    postDetailEvent([&](VLEncryptDetailEventProtocol& w) { w.onReviewErrorResult(code, setting); });
  }
}

void VLEncryptIdentifyMgr::notifyNeedBackupKey() {
  VL_CHECK_MAIN_THREAD();
  showNotification(localizedString("LN_Generate_Key_386882"), localizedString("LN_Generate_Key_Detail_Noti_386882"));
}

void VLEncryptIdentifyMgr::notifyDeviceApproved(bool isFromKey) {
  VL_CHECK_MAIN_THREAD();
  // An approval that did not come from a key shows nothing.
  if (isFromKey) showToastInfo(localizedString("LN_Create_key_Access_Toast_386882"), VLToastTypeInformation, false);
}

void VLEncryptIdentifyMgr::notifyDismissIdentityOrDeviceChanged(std::int64_t seqno) {
  VL_CHECK_MAIN_THREAD();
  // Closes a window whose data is older than the given seqno. For seqno 8, a window showing 7
  // closes and one showing 8 stays. A window without data counts as 0, so any positive seqno
  // closes it.
  auto dismiss = [seqno](const std::shared_ptr<VLEncryptDetailWindowCtrl>& window, const char* which) {
    if (!window || !window->isShown()) return;
    auto data = window->identityData();
    auto shownSeqno = static_cast<std::int64_t>(data ? data->seqno() : 0);
    if (shownSeqno >= seqno) return;
    VLSettingLog("%s seqno:%ld", which, static_cast<long>(shownSeqno));
    window->close();
  };
  // The member is used directly, since windowCtrl() would make a window controller just to find it
  // not shown.
  dismiss(windowCtrl_, "main");
  dismiss(settingEncryptWindowCtrl(), "setting");
}

void VLEncryptIdentifyMgr::notifyShowDeviceAndActivity() {
  VL_CHECK_MAIN_THREAD();
  // A shown window of whatever type is left alone, not just the device list.
  if (!windowCtrl()->isShown()) showAllDevices();
}

// Windows.

std::shared_ptr<VLEncryptDetailWindowCtrl> VLEncryptIdentifyMgr::windowCtrl() {
  VL_CHECK_MAIN_THREAD();
  // Made on first use. Code that merely asks about the window reads windowCtrl_ instead, so that
  // asking does not create it.
  if (!windowCtrl_) windowCtrl_ = VLEncryptDetailWindowCtrl::create(false);
  return windowCtrl_;
}

bool VLEncryptIdentifyMgr::isWindowShownWithType(VLEncryptWindowType type) {
  // True implies that windowCtrl_ is set, which lets callers use it without a test of their own.
  return windowCtrl_ && windowCtrl_->isShown() && windowCtrl_->currentType() == type;
}

bool VLEncryptIdentifyMgr::isShowNewDevicesTypeWindow() {
  VL_CHECK_MAIN_THREAD();
  return isWindowShownWithType(VLEncryptWindowTypeNewDevices);
}

void VLEncryptIdentifyMgr::showWindowWithType(VLEncryptWindowType type) {
  VL_CHECK_MAIN_THREAD();
  // The new-devices window has priority: while it is up, no other type replaces it, and a request
  // for the same type does not reload it.
  if (isShowNewDevicesTypeWindow()) return;
  auto window = windowCtrl();
  // May be null, as after showAllDevices. The data is handed over before the type is applied.
  window->setIdentityData(identityData_);
  window->updateWindowWithType(type);
  // If the window is already attached this does nothing, and the two updates above simply change
  // its content in place.
  showUserPromptWindow();
}

void VLEncryptIdentifyMgr::showAllDevices() {
  VL_CHECK_MAIN_THREAD();
  // Opens the list without data, whereas viewAllDevices shows the identity last received.
  identityData_ = nullptr;
  showWindowWithType(VLEncryptWindowTypeAllDevices);
}

void VLEncryptIdentifyMgr::viewAllDevices() {
  VL_CHECK_MAIN_THREAD();
  showWindowWithType(VLEncryptWindowTypeAllDevices);
}

void VLEncryptIdentifyMgr::showAccountRecoveryWindow(const std::shared_ptr<VLEncryptIdentityData>& data) {
  VL_CHECK_MAIN_THREAD();
  identityData_ = data;
  showWindowWithType(VLEncryptWindowTypeAccountRecovery);
}

void VLEncryptIdentifyMgr::showCanDecryptDevices(const std::string& requestId) {
  VL_CHECK_MAIN_THREAD();
  if (requestId.empty()) return;
  // The window opens empty, and onCanDecryptDevicesResult fills it when a result with this id
  // arrives. A later call replaces the id, so the earlier result is ignored.
  canDecryptReqId_ = requestId;
  identityData_ = nullptr;
  showWindowWithType(VLEncryptWindowTypeCanDecrypt);
}

void VLEncryptIdentifyMgr::onCanDecryptDevicesResult(const std::vector<std::shared_ptr<VLEncryptDevice>>& devices,
                                                     const std::string& requestId) {
  VL_CHECK_MAIN_THREAD();
  if (canDecryptReqId_.empty() || canDecryptReqId_ != requestId) return;
  // Used up even if the window has gone, so the same result cannot be applied twice.
  canDecryptReqId_.clear();
  if (!isWindowShownWithType(VLEncryptWindowTypeCanDecrypt)) return;
  // A separate object holding only these devices; identityData_ is not changed.
  auto data = std::make_shared<VLEncryptIdentityData>();
  data->setOtherDevices(devices);
  windowCtrl_->setIdentityData(data);
  windowCtrl_->reloadCanDecryptDevicesType();
}

void VLEncryptIdentifyMgr::closeNewDeviceWindow() {
  VL_CHECK_MAIN_THREAD();
  if (isShowNewDevicesTypeWindow()) windowCtrl_->close();
}

void VLEncryptIdentifyMgr::closeViewDeviceWindow() {
  VL_CHECK_MAIN_THREAD();
  if (isWindowShownWithType(VLEncryptWindowTypeAllDevices)) windowCtrl_->close();
}

void VLEncryptIdentifyMgr::checkToCloseRecoveryWindow() {
  VL_CHECK_MAIN_THREAD();
  if (isWindowShownWithType(VLEncryptWindowTypeAccountRecovery)) windowCtrl_->close();
}

void VLEncryptIdentifyMgr::showUserPromptWindow() {
  VL_CHECK_MAIN_THREAD();
  std::shared_ptr<NSWindow> related;
  // Looked up through the member, so that showing this window does not create an escrow manager.
  if (escrowServiceMgr_) related = escrowServiceMgr_->windowCtrl()->window();
  showPromptWindow(windowCtrl()->window(), related);
}

void VLEncryptIdentifyMgr::showEscrowPromptWindow() {
  VL_CHECK_MAIN_THREAD();
  auto escrowWindow = escrowServiceMgr()->windowCtrl()->window();
  showPromptWindow(escrowWindow, windowCtrl_ ? windowCtrl_->window() : nullptr);
}

void VLEncryptIdentifyMgr::showPromptWindow(const std::shared_ptr<NSWindow>& window,
                                            const std::shared_ptr<NSWindow>& related) {
  VL_CHECK_MAIN_THREAD();
  if (!window || isShown(window)) return;
  // If the other prompt is already up, the new one is attached to it; otherwise it goes on the
  // responsible window.
  if (related && isShown(related)) {
    showAlertWindow(window, related);
    return;
  }
  showAlertWindow(window, responsibleWindow());
}

void VLEncryptIdentifyMgr::showAlertWindow(const std::shared_ptr<NSWindow>& window,
                                           const std::shared_ptr<NSWindow>& host) {
  VL_CHECK_MAIN_THREAD();
  auto* attach = attachmentOf(host);
  // A host that is null or cannot carry alerts means the window is not shown, without a message.
  if (!attach) return;
  // If host H already carries A, the new window is attached to A. The search goes one level down
  // and no further. When A cannot host alerts, the window is set on H itself.
  if (auto* nested = attachmentOf(attach->alertWindow())) {
    nested->setAlertWindow(window);
    return;
  }
  attach->setAlertWindow(window);
}

std::shared_ptr<VLEncryptDevice> VLEncryptIdentifyMgr::getEncryptDevice() const {
  VL_CHECK_MAIN_THREAD();
  return std::make_shared<VLEncryptDevice>();
}

// Alert.

void VLEncryptIdentifyMgr::showAlertViewWithContent(const std::string& text, std::function<void()> actionConfirm) {
  VL_CHECK_MAIN_THREAD();
  auto window = responsibleWindow();
  auto* attach = attachmentOf(window);
  if (!attach) return;
  // One alert at a time: the later one is dropped, and its confirm action does not run.
  if (attach->alertView()) {
    VLSettingLog("%s", "the responsible window already shows an alert; this one is dropped");
    return;
  }
  // One controller serves successive alerts, so the confirm action and text are set anew for each.
  if (!alertViewCtrl_) alertViewCtrl_ = std::make_shared<VLEncryptAlertCtrl>();
  attach->setAlertView(alertViewCtrl_->view());
  alertViewCtrl_->setConfirmAction(std::move(actionConfirm));
  alertViewCtrl_->showContent(text, false);
}

// Toasts.

void VLEncryptIdentifyMgr::showToastInfo(const std::string& text, std::int64_t toastType, bool isInSetting) {
  VL_CHECK_MAIN_THREAD();
  if (text.empty()) return;
  auto toast = VLToast::toastWithType(toastType, text);
  // Errors get no time limit here; other toasts leave after nine seconds.
  if (toastType != VLToastTypeError) {
    toast->setAutoDisappear(true);
    toast->setRemainDuration(kInfoToastSeconds);
  }
  std::shared_ptr<PVLToastCoordinator> coordinator;
  // Each side has its own coordinator. If the wanted one cannot be found, the toast is dropped
  // instead of appearing on the other side.
  if (!isInSetting)
    coordinator = mainWindowToasts();
  else if (auto settings = VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>())
    coordinator = settings->toastCoordinator();
  if (coordinator) coordinator->addToast(toast);
}

void VLEncryptIdentifyMgr::showViewDevicesToast() {
  VL_CHECK_MAIN_THREAD();
  auto toast = VLToast::toastWithType(VLToastTypeInformation, localizedString("LN_New_Device_Toast_386882"));
  // Without an identity the count shown is 0.
  auto count = identityData_ ? identityData_->getAllActiveDevices().size() : 0;
  // The count stands in full-width brackets after the action name, so three active devices end it
  // with （3）.
  toast->setActionName(localizedString("LN_View_Devices_Action_386882") + "\uFF08" + std::to_string(count) + "\uFF09");
  // The manager is passed weakly and the handler captures nothing, so a toast on screen does not
  // keep a released manager alive.
  toast->setTarget(weakSelf(this), [](const std::shared_ptr<NSObject>& target, const std::shared_ptr<VLToast>&) {
    if (auto self = std::dynamic_pointer_cast<VLEncryptIdentifyMgr>(target)) self->viewAllDevices();
  });
  if (auto coordinator = mainWindowToasts()) coordinator->addToast(toast);
}

// Texts.

std::string VLEncryptIdentifyMgr::getErrorStringByCode(std::int32_t code, bool isAddKey) {
  const char* key;
  // isAddKey matters only for codes not listed. Code 5 gives the backup-key text when it is true
  // and the general text when it is false. The number is appended in both cases, so an unlisted
  // code can still be told apart.
  switch (code) {
    case 13:
      key = "LN_No_Internet_506188";
      break;
    case 27:
      key = "LN_Invalid_ClientVersion_756698";
      break;
    case 1001:
      key = "LN_Bad_Seqno_386882";
      break;
    case 20002:
      key = "LN_Incorrect_BackupKey_506188";
      break;
    case 20013:
      key = "LN_Unable_Proceed_506188";
      break;
    case 20014:
      key = "LN_Unable_Remove_LastDevice_506188";
      break;
    case 20015:
      key = "LN_Invalid_BackupKey_506188";
      break;
    default:
      key = isAddKey ? "LN_Unable_Create_BackupKey_506188" : "LN_Invalid_wrong_506188";
      break;
  }
  return localizedString(key) + " " + VLEncryptTextWithNumber(localizedString("LN_Error_code_506188"), code);
}

std::string VLEncryptIdentifyMgr::properStringWith(const std::string& key) {
  VL_CHECK_MAIN_THREAD();
  // Fills the localized text with the name of whichever encrypted modules are enabled.
  return VLEncryptTextWithText(localizedString(key), getEncryptEnabledModuleStr());
}

// Escrow.

std::shared_ptr<VLEscrowServiceMgr> VLEncryptIdentifyMgr::escrowServiceMgr() {
  VL_CHECK_MAIN_THREAD();
  // Made on first use, and again if asked for after cleanUp has reset it. The escrow methods below
  // all go through here, so even reading the settings creates the manager.
  if (!escrowServiceMgr_) escrowServiceMgr_ = std::make_shared<VLEscrowServiceMgr>();
  return escrowServiceMgr_;
}

void VLEncryptIdentifyMgr::onEscrowServiceEnabled() {
  VL_CHECK_MAIN_THREAD();
  escrowServiceMgr()->onEscrowServiceEnabled();
}

void VLEncryptIdentifyMgr::consentPromptAction(const std::shared_ptr<VLEscrowPromptData>& prompt,
                                               const std::shared_ptr<VLEscrowUIActionData>& actionData) {
  VL_CHECK_MAIN_THREAD();
  escrowServiceMgr()->consentPromptAction(prompt, actionData);
}

void VLEncryptIdentifyMgr::generateEscrowBackupKey(const std::string& callId) {
  VL_CHECK_MAIN_THREAD();
  escrowServiceMgr()->generateEscrowBackupKey(callId);
}

std::shared_ptr<VLEscrowSettingInfoData> VLEncryptIdentifyMgr::getEscrowSettingInfo() {
  VL_CHECK_MAIN_THREAD();
  return escrowServiceMgr()->getEscrowSettingInfo();
}

void VLEncryptIdentifyMgr::consentRecoveryAction(const std::vector<std::string>& deviceIds) {
  VL_CHECK_MAIN_THREAD();
  escrowServiceMgr()->consentRecoveryAction(deviceIds);
}

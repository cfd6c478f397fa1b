/*
 * Connects the escrow service with the app's windows and toasts, on the main thread.
 * onEscrowServiceEnabled registers a sink and cleanUp removes it. displayConsentPrompt stores a
 * prompt in the window controller and chooses a window, alert or toast from the error and the
 * command; the user's answer goes back through consentPromptAction with the prompt's call id and
 * request. The voicemail download toasts are a separate path that lives on the main window and is
 * keyed by identifier.
 */
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"

#include <filesystem>

#include "App/INBPTAppAPI.h"
#include "App/IPTAccountService.h"
#include "App/IVLPTHelper.h"
#include "AppKit/NSWorkspace.h"
#include "Base/VLSettingLog.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceSink.h"
#include "Encrypt/Escrow/VLEscrowSettingInfoData.h"
#include "Encrypt/Escrow/VLEscrowUIActionData.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptSecret.h"
#include "Encrypt/VLEncryptText.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "Merlin/VLLogger.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VQMainWindowProtocol.h"
#include "SettingAPI/GetAccountProfile.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"
#include "VlPTKbCryptoNS/IVlKbEscrowService.h"
#include "VlPTKbCryptoNS/IVlKbService.h"

namespace {

constexpr std::int32_t kErrorAlreadyProvisioned = 2003;

// The main window is reached through a second router obtained from the first. Null at any step
// gives null, and the callers then show no toast.
std::shared_ptr<PVLToastCoordinator> mainWindowToasts() {
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>();
  auto main = router ? router->singletonForProtocol<VQMainWindowProtocol>() : nullptr;
  return main ? main->toastCoordinator() : nullptr;
}

// A folder the service named is opened only when it is an absolute path to an
// existing directory (links followed) that is no package: opening anything
// else would open a file or launch an application.
bool isOpenableFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p(path);
  if (path.empty() || !p.is_absolute()) return false;
  // The error_code form makes a missing path return false instead of throwing. Links are resolved
  // before the package test, so a link to an application bundle is judged by the bundle, not by
  // the link's name.
  auto resolved = std::filesystem::canonical(p, ec);
  if (ec || !std::filesystem::is_directory(resolved, ec)) return false;
  return !NSWorkspace::sharedWorkspace().isFilePackageAtPath(resolved.string());
}

}  // namespace

VLEscrowServiceMgr::VLEscrowServiceMgr() = default;
VLEscrowServiceMgr::~VLEscrowServiceMgr() = default;

// Looked up on each call rather than stored. Null when the helper or its API is absent, so every
// caller has to test the result.
VlPTKbCryptoNS::IVlKbService* VLEscrowServiceMgr::getKbService() {
  VL_CHECK_MAIN_THREAD();
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  auto* api = helper ? helper->getPTAppApi() : nullptr;
  return api ? api->GetKbService() : nullptr;
}

VlPTKbCryptoNS::IVlKbEscrowService* VLEscrowServiceMgr::createOrGetEscrowService() {
  VL_CHECK_MAIN_THREAD();
  auto* service = getKbService();
  return service ? service->CreateOrGetEscrowService() : nullptr;
}

void VLEscrowServiceMgr::onEscrowServiceEnabled() {
  VL_CHECK_MAIN_THREAD();
  VLLogger::getLogger()->ts_infoLog("", "VeltSetting", "-[VLEscrowServiceMgr onEscrowServiceEnabled]", __LINE__);
  auto* escrow = createOrGetEscrowService();
  // Nothing has been stored yet, so a later call can still register the sink.
  if (!escrow) return;
  // A second call must not leave two sinks registered.
  if (serviceSink_) {
    escrow->RemoveSink(serviceSink_.get());
    escrow->AddSink(serviceSink_.get());
    return;
  }
  serviceSink_ = std::make_unique<VLEscrowServiceSink>(strongSelf(this));
  escrow->AddSink(serviceSink_.get());
}

// The service must forget the sink before it is freed, or it would be left with a dangling
// pointer. If the service cannot be reached the sink is kept, so that a later call can still
// remove it.
void VLEscrowServiceMgr::removeSink() {
  VL_CHECK_MAIN_THREAD();
  if (!serviceSink_) return;
  auto* escrow = createOrGetEscrowService();
  if (!escrow) return;
  escrow->RemoveSink(serviceSink_.get());
  serviceSink_.reset();
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s ", "-[VLEscrowServiceMgr removeSink]"));
}

void VLEscrowServiceMgr::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s ", "-[VLEscrowServiceMgr cleanUp]"));
  removeSink();
}

std::shared_ptr<VLEscrowWindowCtrl> VLEscrowServiceMgr::windowCtrl() {
  VL_CHECK_MAIN_THREAD();
  if (!windowCtrl_) windowCtrl_ = VLEncryptBaseWindowCtrl::make<VLEscrowWindowCtrl>();
  return windowCtrl_;
}

void VLEscrowServiceMgr::closeEscrowWindowCtrl() {
  VL_CHECK_MAIN_THREAD();
  // Tests the member rather than calling windowCtrl(), which would create a controller only to
  // close it.
  if (windowCtrl_) windowCtrl_->close();
}

void VLEscrowServiceMgr::displayConsentPrompt(const std::string& callId,
                                              const std::shared_ptr<VLEscrowPromptData>& result,
                                              VlPTKbCryptoNS::VlKbErrorDesc errorDesc) {
  VL_CHECK_MAIN_THREAD();
  (void)callId;
  auto window = windowCtrl();
  // Stored before any branch, because the recovery window, the voicemail alert and
  // consentRecoveryAction read the prompt back from the controller.
  window->setPromptData(result);
  if (window->currentType() == VLEncryptWindowTypeLoading) window->close();
  // consentRecoveryAction sets this flag for one answer. It is cleared before handling, so the
  // next prompt takes the normal way; for this one only the error matters and the command is not
  // looked at.
  if (isCurrentRecovery_) {
    isCurrentRecovery_ = false;
    handleRecoveryMode(errorDesc);
    return;
  }
  // An error can arrive without a prompt, so a null result is read as command 0.
  std::uint64_t command = result ? result->commandType() : 0;
  if (errorDesc.errorCode != 0) {
    // The command says whether a key was being added, which getErrorStringByCode takes into
    // account when choosing the text.
    displayConsentPromptFail(errorDesc, command == kCommandAddKeySuccess);
    window->closeKeyViewCtrl();
    return;
  }
  switch (command) {
    case kCommandAccountRecovery:
      showAccountRecoveryWindow();
      break;
    case kCommandDecryptVoicemail:
      showConfirmDecryptVoicemailAlert();
      break;
    case kCommandNewDevices:
      showWindowWithType(VLEncryptWindowTypeNewDevices);
      break;
    case kCommandProvision:
      showWindowWithType(VLEncryptWindowTypeProvisionFirst);
      break;
    case kCommandProvisionSecond:
      showWindowWithType(VLEncryptWindowTypeProvisionSecond);
      break;
    case kCommandAddKeySuccess:
      window->onAddKeySuccess(result->backupKeyData());
      // The window has the key now; nothing else reads the stored prompt's copy.
      result->setBackupKeyData(nullptr);
      break;
    case kCommandClose:
      window->close();
      break;
    case kCommandEnterKeySuccess:
      window->onEnterKeySuccess();
      break;
    // An unknown command shows nothing, but its prompt stays stored in the controller.
    default:
      break;
  }
}

void VLEscrowServiceMgr::displayConsentPromptFail(const VlPTKbCryptoNS::VlKbErrorDesc& error, bool isAddKey) {
  auto window = windowCtrl();
  // Done before the early returns below, so the saving indicator stops even for an error that has
  // no text.
  window->showSaveLoadingIndicator(false);
  window->reloadCurrentData();
  // Shown as information rather than as an error, and without asking for an error text.
  if (error.errorCode == kErrorAlreadyProvisioned) {
    VLEncryptIdentifyMgr::showToastInfo(localizedString("LN_Device_Already_Provisioned_641900"), VLToastTypeInformation,
                                        false);
    return;
  }
  auto text = VLEncryptIdentifyMgr::getErrorStringByCode(error.errorCode, isAddKey);
  if (text.empty()) return;
  // The message goes into the escrow window when that has a host window, and otherwise through the
  // general toast so that it is not lost.
  if (window->window()->hostWindow())
    window->showErrorToast(text);
  else
    VLEncryptIdentifyMgr::showToastInfo(text, VLToastTypeError, false);
}

void VLEscrowServiceMgr::handleRecoveryMode(const VlPTKbCryptoNS::VlKbErrorDesc& error) {
  if (error.errorCode != 0) {
    auto text = VLEncryptIdentifyMgr::getErrorStringByCode(error.errorCode);
    if (!text.empty()) VLEncryptIdentifyMgr::showToastInfo(text, VLToastTypeError, false);
  }
  // Runs after success and failure alike; an error only adds a toast first.
  VLEncryptIdentifyMgr::shared()->checkToCloseRecoveryWindow();
}

void VLEscrowServiceMgr::consentRecoveryAction(const std::vector<std::string>& deviceIds) {
  VL_CHECK_MAIN_THREAD();
  // Set before the call below, since an answer arriving during it would otherwise be handled as an
  // ordinary prompt.
  isCurrentRecovery_ = true;
  std::shared_ptr<VLEscrowUIActionData> action;
  // With no devices to revoke the action stays null, and consentPromptAction then sends a
  // default-constructed record.
  if (!deviceIds.empty()) {
    action = std::make_shared<VLEscrowUIActionData>();
    action->setToRevokeArray(deviceIds);
  }
  consentPromptAction(windowCtrl()->promptData(), action);
}

// Sends the user's answer to the service. Both arguments may be null: without a prompt the call id
// and request are empty, without an action the record keeps its defaults, and the call is still
// made.
void VLEscrowServiceMgr::consentPromptAction(const std::shared_ptr<VLEscrowPromptData>& prompt,
                                             const std::shared_ptr<VLEscrowUIActionData>& actionData) {
  VL_CHECK_MAIN_THREAD();
  auto* escrow = createOrGetEscrowService();
  if (!escrow) return;
  VlPTKbCryptoNS::VlEscrowUIData data;
  // Placed before the record is filled, so the contents are wiped however the function is left.
  VLEncryptWipedOnExit wipeData(data);
  if (actionData) data = actionData->getEscrowUIData();
  Bsk::CStringT<char> callId(prompt ? prompt->callId() : std::string());
  auto request = prompt ? prompt->web_prompt_request_() : Bsk::CStringT<char>();
  // The getter returned a copy, which has to be wiped here once the service call is over.
  VLEncryptWipedOnExit wipeRequest(request);
  escrow->ConsentPromptAction(callId, request, data);
}

void VLEscrowServiceMgr::generateEscrowBackupKey(const std::string& callId) {
  VL_CHECK_MAIN_THREAD();
  // An empty id names no prompt, so the service is not called.
  if (callId.empty()) return;
  auto* escrow = createOrGetEscrowService();
  if (!escrow) return;
  escrow->GenerateEscrowBackupKey(Bsk::CStringT<char>(callId));
}

// Read from the account profile on every call. Null means that the helper or the profile was not
// available, not that escrow is off.
std::shared_ptr<VLEscrowSettingInfoData> VLEscrowServiceMgr::getEscrowSettingInfo() {
  VL_CHECK_MAIN_THREAD();
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  if (!helper) return nullptr;
  auto* profile = GetAccountProfile(helper->PTAccountService());
  if (!profile) return nullptr;
  return VLEscrowSettingInfoData::escrowPromptDataBy(profile->GetEscrowSettingInfo());
}

// The content is chosen first, so the window does not come up with the previous type.
void VLEscrowServiceMgr::showWindowWithType(VLEncryptWindowType type) {
  windowCtrl()->updateWindowWithType(type);
  VLEncryptIdentifyMgr::shared()->showEscrowPromptWindow();
}

// displayConsentPrompt closes this window when the next prompt or error arrives.
void VLEscrowServiceMgr::showLoadingWindow() {
  VL_CHECK_MAIN_THREAD();
  showWindowWithType(VLEncryptWindowTypeLoading);
}

void VLEscrowServiceMgr::showAccountRecoveryWindow() {
  auto prompt = windowCtrl()->promptData();
  auto identity = prompt ? prompt->identityData() : nullptr;
  // Without an identity there is nothing for the window to list, so none is opened.
  if (!identity) return;
  VLEncryptIdentifyMgr::shared()->showAccountRecoveryWindow(identity);
}

void VLEscrowServiceMgr::showConfirmDecryptVoicemailAlert() {
  // The alert can outlast the manager, so its block holds a weak pointer and a confirmation after
  // that does nothing. Confirming sends the answer with no action data.
  std::weak_ptr<VLEscrowServiceMgr> weak = weakSelf(this);
  VLEncryptIdentifyMgr::shared()->showAlertViewWithContent(localizedString("LN_Decrypt_Voicemail_506188"), [weak] {
    if (auto self = weak.lock()) self->consentPromptAction(self->windowCtrl()->promptData(), nullptr);
  });
}

// Voicemail download toasts, keyed by the download's call id on the main window.

void VLEscrowServiceMgr::showPrompt(bool show, const std::string& identifier, const std::shared_ptr<VLToast>& toast) {
  auto coordinator = mainWindowToasts();
  if (!coordinator) return;
  // Removing the old toast first keeps one per identifier: a downloading toast for "c1" followed
  // by a finished one for "c1" leaves only the finished one. With show false this removal is all
  // that happens.
  if (auto old = coordinator->fetchToastWithIdentifier(identifier)) coordinator->removeToast(old);
  if (show && toast) coordinator->addToast(toast);
}

void VLEscrowServiceMgr::showDownloadingPrompt(bool show, const std::string& identifier) {
  VL_CHECK_MAIN_THREAD();
  std::shared_ptr<VLToast> toast;
  if (show) {
    toast =
        VLToast::toastWithType(VLToastTypeInformation, localizedString("LN_Phone_Escrow_Voicemail_Downloading_506182"));
    // The identifier is also the call id that onDownloadingCancel passes to the service, so it
    // must not be decorated.
    toast->setIdentifier(identifier);
    toast->setActionName(localizedString("Cancel"));
    // The handler captures nothing and casts the target it is given. A target that is null or of
    // another class makes the click do nothing.
    toast->setTarget(weakSelf(this), [](const std::shared_ptr<NSObject>& target, const std::shared_ptr<VLToast>& t) {
      if (auto self = std::dynamic_pointer_cast<VLEscrowServiceMgr>(target)) self->onDownloadingCancel(t);
    });
    toast->setAlwaysShowCloseButton(true);
    // The toast must not time out, because it carries the Cancel action for the whole download.
    toast->setAutoDisappear(false);
  }
  showPrompt(show, identifier, toast);
}

void VLEscrowServiceMgr::showDownloadFinishedPrompt(bool show, const std::string& identifier,
                                                    const std::string& saveFolder) {
  VL_CHECK_MAIN_THREAD();
  std::shared_ptr<VLToast> toast;
  if (show) {
    toast = VLToast::toastWithType(VLToastTypeInformation,
                                   localizedString("LN_Phone_Escrow_Voicemail_Download_Finished_506182"));
    toast->setIdentifier(identifier);
    toast->setActionName(localizedString("Open"));
    // Must be stored as exactly a std::string: onDownloadFinishedOpenFolder casts it back to that
    // type, and with any other the Open button would do nothing.
    toast->setContext(saveFolder);
    toast->setTarget(weakSelf(this), [](const std::shared_ptr<NSObject>& target, const std::shared_ptr<VLToast>& t) {
      if (auto self = std::dynamic_pointer_cast<VLEscrowServiceMgr>(target)) self->onDownloadFinishedOpenFolder(t);
    });
    toast->setAlwaysShowCloseButton(true);
    toast->setAutoDisappear(false);
  }
  showPrompt(show, identifier, toast);
}

void VLEscrowServiceMgr::showDownloadFailedPrompt(bool show, const std::string& identifier, std::int32_t errorCode) {
  VL_CHECK_MAIN_THREAD();
  std::shared_ptr<VLToast> toast;
  if (show) {
    // Has no action, only the close button; the error code is put into the text for the user to
    // quote.
    toast = VLToast::toastWithType(
        VLToastTypeError,
        VLEncryptTextWithNumber(localizedString("LN_Phone_Escrow_Voicemail_Download_Failed_ErrorCode_506182"),
                                errorCode));
    toast->setIdentifier(identifier);
    toast->setAlwaysShowCloseButton(true);
    toast->setAutoDisappear(false);
  }
  showPrompt(show, identifier, toast);
}

void VLEscrowServiceMgr::onDownloadingCancel(const std::shared_ptr<VLToast>& toast) {
  VL_CHECK_MAIN_THREAD();
  if (!toast) return;
  // The toast goes away even when the service cannot be reached to cancel the download.
  if (auto coordinator = mainWindowToasts()) coordinator->removeToast(toast);
  if (auto* escrow = createOrGetEscrowService())
    escrow->CancelDownloadVoicemail(Bsk::CStringT<char>(toast->identifier()));
}

void VLEscrowServiceMgr::onDownloadFinishedOpenFolder(const std::shared_ptr<VLToast>& toast) {
  VL_CHECK_MAIN_THREAD();
  if (!toast) return;
  // The pointer form of any_cast gives null for an empty or differently typed context, where the
  // value form would throw.
  const auto* folder = std::any_cast<std::string>(&toast->context());
  if (!folder) return;
  // Checked at the click rather than when the toast is made, since the folder may have been moved,
  // deleted or replaced in between.
  if (!isOpenableFolder(*folder)) {
    VLSettingLog("%s", "the saved voicemail's folder is not a folder; nothing opened");
    return;
  }
  NSWorkspace::sharedWorkspace().openURL(*folder);
}

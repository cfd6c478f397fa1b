/*
 * Translates key-backup service callbacks into app calls. Each handler logs first, converts
 * service strings to app strings, then forwards: prompts, download states and window changes go to
 * the manager, voicemail playback goes to the phone module found through the router. Both targets
 * are checked for null, and a missing one drops that call after the log line. The manager is
 * called directly on the thread the event arrives on, so events that reach it must come in on the
 * main thread.
 */
#include "Encrypt/Escrow/VLEscrowServiceSink.h"

#include "App/VLSipCallProtocol.h"
#include "Dispatch/Dispatch.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Escrow/VLEscrowVoicemailItem.h"
#include "Foundation/NSString.h"
#include "Kestrel/VQPTSinkEventHandler.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLRouterCenter.h"
#include "Wren/VLStringConvert.h"

using namespace VlPTKbCryptoNS;

namespace {

void log(const std::string& text) { VLLogger::getLogger()->infoLog(text); }

void logError(const char* name, const VlKbErrorDesc& error) {
  log(NSStringWithFormat("%s errorCode:%d, info:%s", name, error.errorCode, error.info.c_str()));
}

// Shared by the voicemail handlers. It writes the call id and a 0 or 1 flag, plus the error when
// there is no result; the result's own value stays out of the log, which matters for play
// addresses and save paths.
template <class T>
void logAnswerAndError(const char* name, const VlKbString& callId, const VlKbErrorOrResult<T>& result) {
  log(NSStringWithFormat("%s callId:%s, isResult:%d", name, callId.c_str(), result.isResult ? 1 : 0));
  if (!result.isResult) logError(name, result.error);
}

std::shared_ptr<VLSipCallProtocol> phone() {
  return VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>();
}

}  // namespace

VLEscrowServiceSink::VLEscrowServiceSink(std::shared_ptr<VLEscrowServiceMgr> manager) : manager_(std::move(manager)) {
  log(NSStringWithFormat("%s ", "VLEscrowServiceSink"));
}

VLEscrowServiceSink::~VLEscrowServiceSink() { log(NSStringWithFormat("%s ", "~VLEscrowServiceSink")); }

void VLEscrowServiceSink::OnInitUserPersistentAuthEx(const std::string&, const std::string&, const std::string&,
                                                     const std::string&, bool success, const std::string&) {
  log(NSStringWithFormat("%s success:%d", "OnInitUserPersistentAuthEx", success));
}

void VLEscrowServiceSink::OnLogoutAndDeprovision(const VlKbString& userId) {
  log(NSStringWithFormat("%s Logout %s", "OnLogoutAndDeprovision", userId.c_str()));
  // The window is closed synchronously, before the sign-out notice is queued. The notice is posted
  // even without a manager, and its block captures nothing, so it can still run after this sink is
  // gone.
  if (manager_) manager_->closeEscrowWindowCtrl();
  dispatch_async(dispatch_get_main_queue(), [] { VQPTSinkEventHandler::notify(VQSignOutNotification, false); });
}

void VLEscrowServiceSink::DisplayConsentPrompt(const VlKbString& callId,
                                               const VlKbErrorOrResult<VlWebPromptText>& result) {
  log(NSStringWithFormat("%s callId:%s, isResult:%d", "DisplayConsentPrompt", callId.c_str(), result.isResult));
  // Stays null when the service reports no result, so the manager must tell a prompt from a
  // failure by this pointer and the error passed beside it.
  std::shared_ptr<VLEscrowPromptData> prompt;
  if (result.isResult) {
    prompt = VLEscrowPromptData::escrowPromptDataBy(result.result);
    prompt->setCallId(VL_CString2NSString(callId));
  }
  // Tests the code and not isResult, so a non-zero code that arrives together with a valid prompt
  // is logged as well.
  if (result.error.errorCode != 0) logError("DisplayConsentPrompt", result.error);
  if (manager_) manager_->displayConsentPrompt(VL_CString2NSString(callId), prompt, result.error);
}

void VLEscrowServiceSink::OnEscrowPlayVoicemail(const VlKbString& callId,
                                                const VlKbErrorOrResult<VlEscrowVoicemailItemData>& result) {
  logAnswerAndError("OnEscrowPlayVoicemail", callId, result);
  // A failure ends here with only the log, and the phone module is not told. A successful result
  // with no items still goes on, with an empty list.
  if (!result.isResult) return;
  std::vector<std::shared_ptr<VLEscrowVoicemailItem>> items;
  for (const auto& item : result.result.items) items.push_back(VLEscrowVoicemailItem::initWithItem(item));
  if (auto p = phone()) p->showEscrowVoicemailPlaybackWindowWithItems(items);
}

void VLEscrowServiceSink::OnRequestVoicemailPlayUrlFinish(const VlKbString& callId,
                                                          const VlKbErrorOrResult<VlKbString>& result) {
  logAnswerAndError("OnRequestVoicemailPlayUrlFinish", callId, result);
  bool ok = result.isResult != 0;
  // Unlike the download handlers, which pass errorCode, this one reports detailCode. Success gives
  // code 0 and the address; failure gives the detail code and an empty address, so the phone
  // module hears of both outcomes.
  long code = ok ? 0 : result.error.detailCode;
  std::string url = ok ? VL_CString2NSString(result.result) : std::string();
  if (auto p = phone()) p->onRequestEscrowVoicemailPlayUrlFinish(VL_CString2NSString(callId), ok, code, url);
}

void VLEscrowServiceSink::OnEscrowDownloadVoicemailStart(const VlKbString& callId,
                                                         const VlKbErrorOrResult<VlKbEmptyResult>& result) {
  logAnswerAndError("OnEscrowDownloadVoicemailStart", callId, result);
  if (!manager_) return;
  auto id = VL_CString2NSString(callId);
  // A start event can already carry a failure, and then the failed toast is requested without a
  // downloading one from this handler. The id is the call id, so later events for the same call
  // can be matched to the same toast.
  if (result.isResult)
    manager_->showDownloadingPrompt(true, id);
  else
    manager_->showDownloadFailedPrompt(true, id, result.error.errorCode);
}

void VLEscrowServiceSink::OnEscrowDownloadVoicemailFinished(const VlKbString& callId,
                                                            const VlKbErrorOrResult<VlKbString>& result) {
  logAnswerAndError("OnEscrowDownloadVoicemailFinished", callId, result);
  if (!manager_) return;
  auto id = VL_CString2NSString(callId);
  // On success the result string is handed over as the save folder; on failure the same failed
  // prompt is used as for a start that fails.
  if (result.isResult)
    manager_->showDownloadFinishedPrompt(true, id, VL_CString2NSString(result.result));
  else
    manager_->showDownloadFailedPrompt(true, id, result.error.errorCode);
}

void VLEscrowServiceSink::NotifyDeviceApproved(const veltbase::DeviceApprovedInfo& info) {
  VLLogger::getLogger()->ts_infoLog(
      NSStringWithFormat("isBackupKey:%d", info.isBackupKey), "VeltSetting",
      "virtual void VLEscrowServiceSink::NotifyDeviceApproved(const veltbase::DeviceApprovedInfo &)", __LINE__);
  // An approval flagged as a backup key leaves the escrow window open; any other approval closes
  // it.
  if (!info.isBackupKey && manager_) manager_->closeEscrowWindowCtrl();
}

void VLEscrowServiceSink::NotifyShowEscrowLoadingWindow() {
  VLLogger::getLogger()->ts_infoLog("", "VeltSetting",
                                    "virtual void VLEscrowServiceSink::NotifyShowEscrowLoadingWindow()", __LINE__);
  if (manager_) manager_->showLoadingWindow();
}

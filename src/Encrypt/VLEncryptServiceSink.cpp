/*
 * Receives the key-backup service's callbacks, logs them, converts their strings and records to
 * the application's types and hands them to the manager, with some also going to the phone object.
 * Start-up runs through three of them: a successful service start asks for the provisioning check,
 * whose answer either ends start-up or leaves the end to the first-device answer. The callbacks
 * call the manager directly, without switching queues, so they have to arrive on the main thread.
 */
#include "Encrypt/VLEncryptServiceSink.h"

#include "App/VLSipCallProtocol.h"
#include "Dispatch/Dispatch.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptSecret.h"
#include "Foundation/NSString.h"
#include "Helper/VLSTPTHelper.h"
#include "Kestrel/VQPTSinkEventHandler.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"
#include "Wren/VLEncryptBackupKeyShareData.h"
#include "Wren/VLEncryptIdentityData.h"
#include "Wren/VLStringConvert.h"

using namespace VlPTKbCryptoNS;

namespace {

// In this state the provisioning check does not end start-up; OnProvisionFirstDevice does that
// later.
constexpr std::int32_t kStateProvisionFirst = 2;
// The one failure of the provisioning check that the sink also shows to the user, as a toast.
constexpr std::int32_t kErrorInvalidClientVersion = 27;

void log(const std::string& text) { VLLogger::getLogger()->infoLog(text); }

void logAnswer(const char* name, const VlKbString& callId, std::int32_t isResult) {
  log(NSStringWithFormat("%s callId:%s, isResult:%d", name, callId.c_str(), isResult));
}

void logError(const char* name, const VlKbErrorDesc& error) {
  log(NSStringWithFormat("%s errorCode:%d, info:%s", name, error.errorCode, error.info.c_str()));
}

// The error is logged only when isResult is 0, because it describes nothing after a success.
template <class T>
void logAnswerAndError(const char* name, const VlKbString& callId, const VlKbErrorOrResult<T>& result) {
  logAnswer(name, callId, result.isResult);
  if (!result.isResult) logError(name, result.error);
}

// The result can be null, so each use below tests it first.
std::shared_ptr<VLSipCallProtocol> phone() {
  return VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>();
}
// Looked up on each call instead of being stored, so the sink does not own the manager that owns
// it.
std::shared_ptr<VLEncryptIdentifyMgr> manager() { return VLEncryptIdentifyMgr::shared(); }

// Each factory gets a copy of the record that lives only for its call.
template <class R, class F>
auto fromCopy(const R& record, F&& factory) {
  // The factories take a non-const pointer, which the const record cannot supply. The copy dies on
  // return, so a factory must not keep a pointer into it.
  R copy = record;
  return factory(&copy);
}

}  // namespace

VLEncryptServiceSink::VLEncryptServiceSink() { log(NSStringWithFormat("%s ", "VLEncryptServiceSink")); }

VLEncryptServiceSink::~VLEncryptServiceSink() { log(NSStringWithFormat("%s ", "~VLEncryptServiceSink")); }

// Start-up is not over on success: the manager first asks for the provisioning check and hears of
// the finish later. A failure ends start-up here. The string parameters are left unnamed and out
// of the log.
void VLEncryptServiceSink::OnInitUserPersistentAuthEx(const VlKbString&, const VlKbString&, const VlKbString&,
                                                      const VlKbString&, int success, const VlKbString&) {
  log(NSStringWithFormat("%s success:%d", "OnInitUserPersistentAuthEx", success));
  if (auto p = phone()) p->onVoicemailKBServiceFinishInit(success != 0);
  if (success)
    manager()->ensureDeviceIsProvisioned();
  else
    manager()->onKBServiceFinishInit(false, false);
}

void VLEncryptServiceSink::OnApproveFromBackupKey(const VlKbString& callId, int success, const VlKbErrorDesc& error) {
  log(NSStringWithFormat("%s callId:%s, success:%d", "OnApproveFromBackupKey", callId.c_str(), success));
  if (!success) logError("OnApproveFromBackupKey", error);
  manager()->onApproveFromBackupKey(VL_CString2NSString(callId), success != 0, error);
}

void VLEncryptServiceSink::OnEnsureDeviceIsProvisioned(const VlKbString& callId,
                                                       const Answer<VlEnsureDeviceIsProvisionedResult>& result) {
  logAnswer("OnEnsureDeviceIsProvisioned", callId, result.isResult);
  // One shared_ptr for the whole callback, so the calls below reach the same manager even if the
  // singleton is released between them.
  auto mgr = manager();
  // On this path the manager's onEnsureDeviceIsProvisioned is not called; it learns of the failure
  // through onKBServiceFinishInit alone.
  if (!result.isResult) {
    mgr->onKBServiceFinishInit(false, false);
    logError("OnEnsureDeviceIsProvisioned", result.error);
    if (result.error.errorCode == kErrorInvalidClientVersion)
      VLEncryptIdentifyMgr::showToastInfo(localizedString("LN_Invalid_ClientVersion_756698"), VLToastTypeError, false);
    return;
  }
  // Stays null when the answer carries no identity, and is passed on that way, so the manager must
  // accept null even with a valid state.
  std::shared_ptr<VLEncryptIdentityData> identity;
  if (result.result.identityAndDevices)
    identity = fromCopy(*result.result.identityAndDevices, &VLEncryptIdentityData::identityDataBy);
  auto state = result.result.state;
  mgr->onEnsureDeviceIsProvisioned(VL_CString2NSString(callId), state, identity);
  // With state 2 the method stops here, and neither the manager nor the phone is told of success.
  // Any other state goes on to report (true, false), meaning finished and not a first device.
  if (state == kStateProvisionFirst) return;
  mgr->onKBServiceFinishInit(true, false);
  if (auto p = phone()) p->onEncryptProvisionSuccess();
}

void VLEncryptServiceSink::OnGetIdentityAndDevices(const VlKbString& callId,
                                                   const Answer<VlIdentityAndDevices>& result) {
  logAnswerAndError("OnGetIdentityAndDevices", callId, result);
  std::shared_ptr<VLEncryptIdentityData> identity;
  if (result.isResult) identity = fromCopy(result.result, &VLEncryptIdentityData::identityDataBy);
  manager()->onGetIdentityAndDevices(VL_CString2NSString(callId), identity);
}

void VLEncryptServiceSink::OnProvisionFirstDevice(const VlKbString& callId,
                                                  const Answer<VlProvisionFirstDeviceResult>& result) {
  logAnswer("OnProvisionFirstDevice", callId, result.isResult);
  bool ok = result.isResult != 0;
  auto mgr = manager();
  mgr->onProvisionFirstDevice(VL_CString2NSString(callId), ok);
  // Ends the start-up that the provisioning check left open. It also runs on failure, as (false,
  // true); otherwise start-up would wait for a finish that does not come.
  mgr->onKBServiceFinishInit(ok, true);
  if (ok)
    if (auto p = phone()) p->onEncryptProvisionSuccess();
}

void VLEncryptServiceSink::OnReviewIdentityAndDevices(const VlKbString& callId,
                                                      const Answer<VlReviewIdentityAndDevicesResult>& result) {
  logAnswerAndError("OnReviewIdentityAndDevices", callId, result);
  manager()->onReviewIdentityAndDevices(VL_CString2NSString(callId), result.isResult != 0, result.error);
  // The phone is told after success and failure alike: the call marks the end of the flow, not an
  // approval. It comes last, so the manager has handled the answer by then.
  if (auto p = phone()) p->onEncryptDeviceApprovalFlowCompleted();
}

void VLEncryptServiceSink::OnIdentityOrDeviceChanged(const VlIdentityOrDeviceChangedData&) {
  log(NSStringWithFormat("%s ", "OnIdentityOrDeviceChanged"));
  manager()->onIdentityOrDeviceChanged();
}

void VLEncryptServiceSink::NotifyNeedBackupKey() {
  log(NSStringWithFormat("%s ", "NotifyNeedBackupKey"));
  manager()->notifyNeedBackupKey();
}

void VLEncryptServiceSink::OnGetDevicesToReviewForBackupKey(const VlKbString& callId,
                                                            const Answer<VlDevicesToReviewForBackupKey>& result) {
  log(NSStringWithFormat("%s ", "OnGetDevicesToReviewForBackupKey"));
  if (!result.isResult) logError("OnGetDevicesToReviewForBackupKey", result.error);
  std::shared_ptr<VLEncryptBackupKeyShareData> data;
  if (result.isResult) data = fromCopy(result.result, &VLEncryptBackupKeyShareData::shareDataBy);
  manager()->onGetDevicesToReviewForBackupKey(VL_CString2NSString(callId), data, result.error);
}

void VLEncryptServiceSink::OnGenerateBackupKeyEx(const VlKbString& callId,
                                                 const Answer<VlGenerateBackupKeyResult>& result) {
  logAnswerAndError("OnGenerateBackupKeyEx", callId, result);
  std::shared_ptr<VLEncryptBackupKeyGenerateData> data;
  if (result.isResult) {
    // Copied by hand instead of through fromCopy, whose copy would be freed with the backup key
    // still in memory.
    VlGenerateBackupKeyResult copy = result.result;
    // Declared after copy and so destroyed before it: the key is overwritten while its buffer
    // still exists, even if the factory throws. The data object is built before the wipe.
    VLEncryptWipedOnExit wipe(copy.backupKey);
    data = VLEncryptBackupKeyGenerateData::generateDataBy(&copy);
  }
  manager()->onGenerateBackupKeyEx(VL_CString2NSString(callId), data, result.error);
}

void VLEncryptServiceSink::OnLogoutAndDeprovision(const VlKbString& userId) {
  auto id = VL_CString2NSString(userId);
  log(NSStringWithFormat("%s Logout %s", "OnLogoutAndDeprovision", id.c_str()));
  auto signedIn = VLSTPTHelper::userID();
  // A notice for another user, or one that arrives with nobody signed in, must not sign out the
  // current user.
  if (!signedIn || *signedIn != id) return;
  // Queued, so on the main thread the sign-out starts only after this callback has returned.
  // Log-out releases the manager, which owns this sink; the block captures nothing and so does not
  // depend on either.
  dispatch_async(dispatch_get_main_queue(), [] { VQPTSinkEventHandler::notify(VQSignOutNotification, false); });
}

void VLEncryptServiceSink::NotifyDeviceApproved(const VlKbDeviceApprovedInfo& info) {
  log(NSStringWithFormat("%s isFromKey :%d", "NotifyDeviceApproved", info.isFromKey));
  manager()->notifyDeviceApproved(info.isFromKey);
}

// A successful answer has no content, so isResult is all that is passed on besides the error.
void VLEncryptServiceSink::OnRevokeDevice(const VlKbString& callId, const Answer<VlKbEmptyResult>& result) {
  logAnswerAndError("OnRevokeDevice", callId, result);
  manager()->onRevokeDevice(VL_CString2NSString(callId), result.isResult != 0, result.error);
}

void VLEncryptServiceSink::NotifyDismissIdentityOrDeviceChanged(std::uint64_t seqno) {
  // The signature in the log text is a literal and has to be changed by hand with the method;
  // __LINE__ follows by itself.
  VLLogger::getLogger()->ts_infoLog(
      NSStringWithFormat("seqno:%llu", static_cast<unsigned long long>(seqno)), "VeltSetting",
      "virtual void VLEncryptServiceSink::NotifyDismissIdentityOrDeviceChanged(BskUInt64)", __LINE__);
  // The manager takes a signed number. Values up to 2^63 - 1 pass unchanged; a larger one turns
  // negative, so 2^64 - 1 arrives as -1.
  manager()->notifyDismissIdentityOrDeviceChanged(static_cast<std::int64_t>(seqno));
}

void VLEncryptServiceSink::NotifyShowDeviceAndActivity() {
  VLLogger::getLogger()->ts_infoLog("", "VeltSetting",
                                    "virtual void VLEncryptServiceSink::NotifyShowDeviceAndActivity()", __LINE__);
  manager()->notifyShowDeviceAndActivity();
}

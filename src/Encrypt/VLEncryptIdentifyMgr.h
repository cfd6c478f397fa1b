/*
 * Holds the state of the encryption feature in one object and declares the paths that change it:
 * start-up, requests to the key-backup service, and the service's answers. An answer arrives
 * through VLEncryptServiceSink with the id of its request; context that must survive until then
 * goes into reqDic_, and the latest ids go into the ReqId_ strings. Start-up ends with
 * onKBServiceFinishInit, which the sink calls after a provisioning answer or on an earlier
 * failure. The members have no lock, so even the inline accessors belong on the main thread.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/VLOndemandProtocol.h"
#include "Encrypt/Escrow/VLEscrowServiceAPI.h"
#include "Encrypt/VLEncryptWindowType.h"
#include "Foundation/NSObject.h"
#include "Starling/VLNotificationProtocol.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

// These types are only named here, because the header holds them by pointer or smart pointer. A
// source file that calls into one of them has to include its real header.
class IPBXDataService;
class NSWindow;
class VLEncryptAlertCtrl;
class VLEncryptBackupKeyGenerateData;
class VLEncryptBackupKeyShareData;
class VLEncryptDetailWindowCtrl;
class VLEncryptDevice;
class VLEncryptIdentityData;
class VLEscrowServiceMgr;
class VLEncryptServiceSink;
class VLEncryptStoreData;
namespace VlPTKbCryptoNS {
class IVlKbService;
}

// The end-to-end-encryption manager, a process singleton that lives until
// log-out releases it; the next use makes a fresh one. It has the crypto
// bundle checked and loaded, starts the host's key-backup service with its
// sink, and puts every question to the service as a request with an id of
// its own. Main thread only.
class VLEncryptIdentifyMgr : public NSObject,
                             public VLNotificationProtocol,
                             public VLOndemandStatusProtocol,
                             public VLEscrowServiceAPI {
 public:
  // Results of realInitKBService and configKBService.
  static constexpr std::int32_t kInitFailed = 1;
  // The results start at 1 and the lowest one is the failure, so a result used as a plain
  // condition would take kInitFailed for success. Compare with the constants instead.
  static constexpr std::int32_t kInitUnderWay = 2;
  static constexpr std::int32_t kInitRunning = 3;
  // bundleLoadStatus.
  static constexpr std::int32_t kBundleNotLoaded = 0;
  // The same number as kInitFailed, just as kBundleLoaded equals kInitUnderWay. All are plain
  // int32_t, so the compiler does not notice a bundle status compared with an init result.
  static constexpr std::int32_t kBundleChecking = 1;
  static constexpr std::int32_t kBundleLoaded = 2;
  // The reason the manager passes when voicemail encryption changes.
  static constexpr std::int32_t kReasonVoicemailChanged = 2;

  static std::shared_ptr<VLEncryptIdentifyMgr> shared();
  // Sends cleanUp and drops the singleton; nothing without one.
  static void releaseInstance();

  // Use shared(); public for make_shared.
  VLEncryptIdentifyMgr();
  // Needs its body in a source file that includes the sink's header: destroying the unique_ptr in
  // serviceSink_ requires the complete type, which is only forward-declared here.
  ~VLEncryptIdentifyMgr() override;

  // State.
  bool isInitSuccess() const { return isInitSuccess_; }
  // Changes this one flag and with it the answer of isEncryptionEnable(); isIniting_ and
  // bundleLoadStatus_ keep their values and have to be updated separately.
  void setIsInitSuccess(bool success) { isInitSuccess_ = success; }
  // Reads the start-up flag, not a user setting, so encryption counts as disabled for as long as
  // isInitSuccess_ is false, including while start-up is still running.
  bool isEncryptionEnable() const { return isInitSuccess_; }
  bool isIniting() const { return isIniting_; }
  bool shouldInitAfterDownload() const { return shouldInitAfterDownload_; }
  std::int32_t initFlag() const { return initFlag_; }
  std::int32_t initReason() const { return initReason_; }
  std::int32_t bundleLoadStatus() const { return bundleLoadStatus_; }
  // A borrowed pointer: serviceSink_ remains the owner, so the pointer dangles once the sink is
  // reset or replaced. It is null when there is no sink.
  VLEncryptServiceSink* serviceSink() const { return serviceSink_.get(); }
  std::shared_ptr<VLEncryptIdentityData> identityData() const { return identityData_; }
  // Swaps the pointer rather than updating the object, so a caller that took identityData()
  // earlier goes on reading the old data. A null argument clears it.
  void setIdentityData(std::shared_ptr<VLEncryptIdentityData> data) { identityData_ = std::move(data); }

  // Start-up and service access.
  void loadBundleAndInitKBService(std::int32_t reason, std::int32_t flag) {
    // The short form is the start for normal use: it passes false for isLoadForEscrow. Escrow
    // callers have to use the three-argument form.
    loadBundleAndInitKBService(reason, flag, false);
  }
  void loadBundleAndInitKBService(std::int32_t reason, std::int32_t flag, bool isLoadForEscrow);
  // Passes flag 0, the same value initFlag_ starts with.
  std::int32_t configKBService(std::int32_t reason) { return configKBService(reason, 0); }
  std::int32_t configKBService(std::int32_t reason, std::int32_t flag);
  std::int32_t realInitKBService(std::int32_t reason, std::int32_t flag);
  // The sink passes (false, false) when the service start or the provisioning check fails, (true,
  // false) when the check succeeds without a first-device step, and (ok, true) after a
  // first-device attempt. So isFirstDevice can be true together with a failure; look at success
  // first.
  void onKBServiceFinishInit(bool success, bool isFirstDevice);
  void onFinishInit();
  void launchEscrowService();
  VlPTKbCryptoNS::IVlKbService* getKbService();
  IPBXDataService* getDataService();
  void removeSink();
  void cleanUp();

  // Entries of the host.
  void onLoadingPTKBCrypto();
  void onKeyServerSigchainAlreadyEnabled(std::int64_t reason);
  void onVoicemailEncryptionChanged();
  void onEncryptOptionClose(std::int32_t reason);
  std::string getEncryptUpgradeLink() const { return {}; }

  // Switches.
  bool isVoicemailEncryptionEnable();
  // A constant, unlike isEncryptionEnable(): successful start-up does not change it.
  bool isEmailEncryptionEnable() const { return false; }
  std::string getEncryptEnabledModuleStr();

  // System notification; a click opens My Account's encryption window.
  void showNotification(const std::string& title, const std::string& content);
  bool vlDidActiveNotification(const std::shared_ptr<VLUserNotification>& notification) override;

  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>& error) override;

  // Request store.
  void storeSeqno(std::int64_t seqno, const std::vector<std::string>& deviceIds, bool isInSetting,
                  const std::string& key);
  void storeIsInSetting(bool isInSetting, const std::string& key);
  // A const lookup cannot use the map's operator[], which would insert a null record for an
  // unknown key.
  std::shared_ptr<VLEncryptStoreData> dataForKey(const std::string& key) const;
  void removeStoreDataForKey(const std::string& key);
  // The live map, not a copy. Erasing an entry while looping over it invalidates the iterator and
  // the key reference of that entry, so collect the keys first and remove them afterwards.
  const std::map<std::string, std::shared_ptr<VLEncryptStoreData>>& reqDic() const { return reqDic_; }

  // Requests. Each answers its request id, or "" when nothing was sent.
  std::string getRequestID();
  // Tests: the process-wide counter back to 0.
  static void resetRequestCounterForTesting();
  // The sink calls this as soon as the service reports a successful start; the answer comes back
  // through onEnsureDeviceIsProvisioned and decides whether start-up can finish.
  std::string ensureDeviceIsProvisioned();
  std::string provisionFirstDevice();
  std::string getIdentityAndDevices();
  // seqno is unsigned here but signed in storeSeqno and notifyDismissIdentityOrDeviceChanged.
  // Convert to one type before comparing: in a mixed comparison a signed -1 turns into the largest
  // unsigned value.
  std::string reviewIdentityAndDevices(std::uint64_t seqno, const std::vector<std::string>& deviceIds,
                                       bool accessLossAck, bool isInSetting);
  std::string generateBackupKey(bool isInSetting);
  std::string approveFromBackupKey(const std::string& key, std::uint64_t seqno,
                                   const std::vector<std::string>& deviceIds, bool accessLossAck, bool isInSetting);
  std::string getDevicesToReviewForBackupKey(const std::string& key, bool isInSetting);
  std::string revokeDevices(std::uint64_t seqno, const std::vector<std::string>& deviceIds, bool accessLossAck,
                            bool isInSetting);
  void requestActivityData();
  void requestViewDevicesData();

  // Answers and notices of the service, from the sink.
  void onEnsureDeviceIsProvisioned(const std::string& reqId, std::int32_t state,
                                   const std::shared_ptr<VLEncryptIdentityData>& result);
  // result is null when the service answered with an error; that is the only sign of failure here,
  // since no error description is passed.
  void onGetIdentityAndDevices(const std::string& reqId, const std::shared_ptr<VLEncryptIdentityData>& result);
  // The sink calls this before onKBServiceFinishInit(result, true), on failure as well as on
  // success, so start-up is not yet marked as finished by that call when this runs.
  void onProvisionFirstDevice(const std::string& reqId, bool result);
  // The sink fills errorDesc from the answer even on success, so it has a meaning only when result
  // is false. The same holds for the other answers that carry an errorDesc.
  void onReviewIdentityAndDevices(const std::string& reqId, bool result, VlPTKbCryptoNS::VlKbErrorDesc errorDesc);
  void onRevokeDevice(const std::string& reqId, bool result, VlPTKbCryptoNS::VlKbErrorDesc errorDesc);
  void onIdentityOrDeviceChanged();
  void onGenerateBackupKeyEx(const std::string& reqId, const std::shared_ptr<VLEncryptBackupKeyGenerateData>& result,
                             VlPTKbCryptoNS::VlKbErrorDesc errorDesc);
  void onGetDevicesToReviewForBackupKey(const std::string& reqId,
                                        const std::shared_ptr<VLEncryptBackupKeyShareData>& result,
                                        VlPTKbCryptoNS::VlKbErrorDesc errorDesc);
  void onApproveFromBackupKey(const std::string& reqId, bool success, VlPTKbCryptoNS::VlKbErrorDesc errorDesc);
  void notifyNeedBackupKey();
  void notifyDeviceApproved(bool isFromKey);
  void notifyDismissIdentityOrDeviceChanged(std::int64_t seqno);
  void notifyShowDeviceAndActivity();

  // Windows. The manager's own detail window is made on first read.
  std::shared_ptr<VLEncryptDetailWindowCtrl> windowCtrl();
  void setWindowCtrl(std::shared_ptr<VLEncryptDetailWindowCtrl> ctrl) { windowCtrl_ = std::move(ctrl); }
  std::shared_ptr<VLEncryptDetailWindowCtrl> settingEncryptWindowCtrl() const {
    // lock() gives null once the settings window's controller is gone. The returned shared_ptr
    // keeps it alive while the caller uses it, so hold on to that one result instead of asking
    // twice.
    return settingEncryptWindowCtrl_.lock();
  }
  void setSettingEncryptWindowCtrl(const std::shared_ptr<VLEncryptDetailWindowCtrl>& ctrl) {
    // Stores a weak reference only; something else has to own the controller, or it is destroyed
    // at once.
    settingEncryptWindowCtrl_ = ctrl;
  }
  void showWindowWithType(VLEncryptWindowType type);
  void showAllDevices();
  void viewAllDevices();
  void showAccountRecoveryWindow(const std::shared_ptr<VLEncryptIdentityData>& data);
  void showCanDecryptDevices(const std::string& requestId);
  void onCanDecryptDevicesResult(const std::vector<std::shared_ptr<VLEncryptDevice>>& devices,
                                 const std::string& requestId);
  bool isShowNewDevicesTypeWindow();
  void closeNewDeviceWindow();
  void closeViewDeviceWindow();
  void checkToCloseRecoveryWindow();
  void showUserPromptWindow();
  void showEscrowPromptWindow();
  void showPromptWindow(const std::shared_ptr<NSWindow>& window, const std::shared_ptr<NSWindow>& related);
  void showAlertWindow(const std::shared_ptr<NSWindow>& window, const std::shared_ptr<NSWindow>& host);
  std::shared_ptr<VLEncryptDevice> getEncryptDevice() const;

  // The confirmation alert over the main application's responsible window;
  // dropped when that window already shows one.
  void showAlertViewWithContent(const std::string& text, std::function<void()> actionConfirm);
  std::shared_ptr<VLEncryptAlertCtrl> alertViewCtrl() const { return alertViewCtrl_; }

  // Toasts: on the settings window (isInSetting) or the main window; an
  // empty text shows none; all but error toasts go after 9 seconds.
  static void showToastInfo(const std::string& text, std::int64_t toastType, bool isInSetting);
  void showViewDevicesToast();

  // Texts.
  static std::string getErrorStringByCode(std::int32_t code) { return getErrorStringByCode(code, false); }
  static std::string getErrorStringByCode(std::int32_t code, bool isAddKey);
  std::string properStringWith(const std::string& key);

  // Escrow, passed to the escrow manager (made on first use).
  std::shared_ptr<VLEscrowServiceMgr> escrowServiceMgr();
  // Lets a caller ask without side effects; calling escrowServiceMgr() for the same check would
  // create the manager.
  bool hasEscrowServiceMgr() const { return escrowServiceMgr_ != nullptr; }
  void onEscrowServiceEnabled() override;
  void consentPromptAction(const std::shared_ptr<VLEscrowPromptData>& prompt,
                           const std::shared_ptr<VLEscrowUIActionData>& actionData) override;
  void generateEscrowBackupKey(const std::string& callId) override;
  std::shared_ptr<VLEscrowSettingInfoData> getEscrowSettingInfo() override;
  void consentRecoveryAction(const std::vector<std::string>& deviceIds) override;

  // The latest id of each kind; empty when idle.
  const std::string& firstReqId() const { return firstReqId_; }
  // A new id replaces the old one, so a late answer to the earlier request can no longer be
  // recognised by this field. Setting "" returns the kind to idle. The other id setters work the
  // same way.
  void setFirstReqId(std::string id) { firstReqId_ = std::move(id); }
  const std::string& changeReqId() const { return changeReqId_; }
  void setChangeReqId(std::string id) { changeReqId_ = std::move(id); }
  const std::string& approveReqId() const { return approveReqId_; }
  void setApproveReqId(std::string id) { approveReqId_ = std::move(id); }
  const std::string& revokeReqId() const { return revokeReqId_; }
  void setRevokeReqId(std::string id) { revokeReqId_ = std::move(id); }
  const std::string& activityRevokeReqId() const { return activityRevokeReqId_; }
  void setActivityRevokeReqId(std::string id) { activityRevokeReqId_ = std::move(id); }
  const std::string& activityReqId() const { return activityReqId_; }
  void setActivityReqId(std::string id) { activityReqId_ = std::move(id); }
  const std::string& reviewForKeyReqId() const { return reviewForKeyReqId_; }
  void setReviewForKeyReqId(std::string id) { reviewForKeyReqId_ = std::move(id); }
  const std::string& badSeqnoReqId() const { return badSeqnoReqId_; }
  void setBadSeqnoReqId(std::string id) { badSeqnoReqId_ = std::move(id); }
  const std::string& viewDevicesReqId() const { return viewDevicesReqId_; }
  void setViewDevicesReqId(std::string id) { viewDevicesReqId_ = std::move(id); }
  const std::string& canDecryptReqId() const { return canDecryptReqId_; }
  void setCanDecryptReqId(std::string id) { canDecryptReqId_ = std::move(id); }

 private:
  static std::shared_ptr<VLEncryptIdentifyMgr> create();
  void init();
  void onBundleChecked(const std::string& path, std::int32_t reason, std::int32_t flag, bool isLoadForEscrow);
  void onReviewDevicesError(std::int32_t code, const std::shared_ptr<VLEncryptStoreData>& record);
  bool isWindowShownWithType(VLEncryptWindowType type);
  // Only declared here: the body must be visible in each source file that calls it, as for any
  // template.
  template <class F>
  void postDetailEvent(F&& call);

  bool isInitSuccess_ = false;
  bool isIniting_ = false;
  bool shouldInitAfterDownload_ = false;
  std::int32_t initFlag_ = 0;
  std::int32_t initReason_ = 0;
  std::int32_t bundleLoadStatus_ = kBundleNotLoaded;
  // Sole owner of the object the service calls back into. The sink must therefore outlive the
  // service's use of it; detach it before destroying it.
  std::unique_ptr<VLEncryptServiceSink> serviceSink_;
  // Sorted by key as text, not by age: "10" comes before "9". Do not read the order of requests
  // from it.
  std::map<std::string, std::shared_ptr<VLEncryptStoreData>> reqDic_;
  std::shared_ptr<VLEncryptIdentityData> identityData_;
  // Weak, so the manager does not keep a closed settings window alive; windowCtrl_ below is a
  // strong reference and does.
  std::weak_ptr<VLEncryptDetailWindowCtrl> settingEncryptWindowCtrl_;
  std::shared_ptr<VLEncryptDetailWindowCtrl> windowCtrl_;
  std::shared_ptr<VLEscrowServiceMgr> escrowServiceMgr_;
  std::shared_ptr<VLEncryptAlertCtrl> alertViewCtrl_;
  std::string firstReqId_, changeReqId_, approveReqId_, revokeReqId_, activityRevokeReqId_, activityReqId_,
      reviewForKeyReqId_, badSeqnoReqId_, viewDevicesReqId_, canDecryptReqId_;
};

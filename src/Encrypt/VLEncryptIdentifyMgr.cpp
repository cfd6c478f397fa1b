/*
 * Loads the crypto bundle, starts the key service and sends it requests on behalf of the
 * encryption windows. A start runs from configKBService through the bundle check to
 * realInitKBService, which registers the sink and then either asks about this device or begins
 * authentication. Each request gets its own id; where the answer needs context, a record is kept
 * in reqDic_ under that id until the answer has been handled. State is used on the main thread,
 * without locks. cleanUp must take the sink out of the service before the sink is freed.
 */
#include "Encrypt/VLEncryptIdentifyMgr.h"

#include "App/INBPTAppAPI.h"
#include "App/IPTPhoneService.h"
#include "App/IVLPTHelper.h"
#include "App/VLIMRouterCenterProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/VLEncryptSecret.h"
#include "Encrypt/VLEncryptServiceSink.h"
#include "Encrypt/VLEncryptStoreData.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTChatHelper.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/VLSettingAccountCtrlAPI.h"
#include "Starling/VLNotificationManager.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUserNotification.h"
#include "Starling/VLUtil.h"
#include "VlPTKbCryptoNS/IVlKbService.h"
#include "Wren/VLEncryptIdentityData.h"
#include "Wren/VLStringConvert.h"

namespace {

constexpr std::uint64_t kDownloadTypeComponents = 3;
constexpr std::uint64_t kDownloadResultSucceeded = 1;
constexpr std::uint64_t kDownloadReasonAlreadyNewest = 2;
constexpr const char* kCryptoBundleName = "vPTKBCrypto.bundle";
constexpr std::uint64_t kVoicemailEncryptionMask = 0x100000;  // bit 20 of the second option word

// Process-wide, so that ids never repeat across log-outs.
std::int64_t gRequestCounter = 0;

// Sinks a clean-up could not take out of the service: the service may still
// call them, so they are never freed.
std::vector<std::unique_ptr<VLEncryptServiceSink>>& strandedSinks() {
  // Allocated and not deleted, so that static destruction at exit does not free the sinks either.
  static auto* sinks = new std::vector<std::unique_ptr<VLEncryptServiceSink>>();
  return *sinks;
}

std::vector<std::shared_ptr<VLEscrowServiceMgr>>& strandedEscrowMgrs() {
  // Keeping the manager alive also keeps the sink it owns, for the same reason as above.
  static auto* mgrs = new std::vector<std::shared_ptr<VLEscrowServiceMgr>>();
  return *mgrs;
}

INBPTAppAPI* ptAppApi() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  return helper ? helper->getPTAppApi() : nullptr;
}

std::shared_ptr<VLSettingAccountCtrlAPI> accountCtrl() {
  auto im = VLRouterCenter::shared().singletonForProtocol<VLIMRouterCenterProtocol>();
  return im ? im->singletonForProtocol<VLSettingAccountCtrlAPI>() : nullptr;
}

Bsk::CStringT<char> toCString(const std::string& text) { return Bsk::CStringT<char>(text); }

}  // namespace

// Released and made again across log-outs.
std::shared_ptr<VLEncryptIdentifyMgr> VLEncryptIdentifyMgr::shared() {
  return VLSingleton<VLEncryptIdentifyMgr>::shared([] { return create(); });
}

void VLEncryptIdentifyMgr::releaseInstance() {
  VL_CHECK_MAIN_THREAD();
  auto released = VLSingleton<VLEncryptIdentifyMgr>::release();
  VLSettingLog("[VLEncryptIdentifyMgr] releaseInstance");
  // Null when there was no manager to release.
  if (!released) return;
  released->cleanUp();
  // The manager goes here, outside the lock, in case its teardown asks for the singleton.
}

std::shared_ptr<VLEncryptIdentifyMgr> VLEncryptIdentifyMgr::create() {
  // Two steps, because init hands out a shared pointer to the object, which exists only once
  // make_shared has finished.
  auto mgr = std::make_shared<VLEncryptIdentifyMgr>();
  mgr->init();
  return mgr;
}

// Defaulted in this file, where VLEncryptServiceSink is a complete type, as destroying its
// unique_ptr requires.
VLEncryptIdentifyMgr::VLEncryptIdentifyMgr() = default;
VLEncryptIdentifyMgr::~VLEncryptIdentifyMgr() = default;

void VLEncryptIdentifyMgr::init() {
  // Delivers the download notices that end in downloadFinishedWithType. cleanUp undoes this
  // registration.
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(strongSelf(this));
}

void VLEncryptIdentifyMgr::loadBundleAndInitKBService(std::int32_t reason, std::int32_t flag, bool isLoadForEscrow) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("reason:%d flag:%d, loadStatus:%d, isLoadForEscrow:%d", reason, flag, bundleLoadStatus_,
               isLoadForEscrow);
  // Set before the check begins, so that a configKBService call in the meantime does not start a
  // second one.
  bundleLoadStatus_ = kBundleChecking;
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (!ondemand) {
    // No download manager to ask: the bundle cannot be verified.
    bundleLoadStatus_ = kBundleNotLoaded;
    return;
  }
  // Held weakly: a check that ends after log-out must not start the service
  // with a sink that no clean-up would remove.
  std::weak_ptr<VLEncryptIdentifyMgr> weak = weakSelf(this);
  ondemand->isCodeSignValidForType(kDownloadTypeComponents, {kCryptoBundleName},
                                   [weak, reason, flag, isLoadForEscrow](const std::optional<std::string>& path) {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     // No path becomes an empty string, which onBundleChecked
                                     // takes as a failed check.
                                     self->onBundleChecked(path.value_or(std::string()), reason, flag, isLoadForEscrow);
                                   });
}

void VLEncryptIdentifyMgr::onBundleChecked(const std::string& path, std::int32_t reason, std::int32_t flag,
                                           bool isLoadForEscrow) {
  VLSettingLog("path %s", path.c_str());
  // This and the two failures below return the status to not loaded. Left at checking, it would
  // keep configKBService from ever trying again.
  if (path.empty()) {
    bundleLoadStatus_ = kBundleNotLoaded;
    return;
  }
  auto* api = ptAppApi();
  if (!api) {
    VLSettingLog("ptApp is nil");
    bundleLoadStatus_ = kBundleNotLoaded;
    return;
  }
  if (!api->LoadKbCryptoBundle(toCString(path))) {
    VLSettingLog("load Kbcrypto failed");
    bundleLoadStatus_ = kBundleNotLoaded;
    return;
  }
  bundleLoadStatus_ = kBundleLoaded;
  // An escrow load ends here, whatever the voicemail and email options say. The bundle now counts
  // as loaded, so a later configKBService goes straight to realInitKBService.
  if (isLoadForEscrow) {
    launchEscrowService();
    return;
  }
  bool voicemail = isVoicemailEncryptionEnable(), email = isEmailEncryptionEnable();
  VLSettingLog("isVoicemailEncryptionEnable:%d, isEmailEncryptionEnable:%d", voicemail, email);
  // With both options off the bundle stays loaded but the service is not started.
  if (!voicemail && !email) return;
  auto result = realInitKBService(reason, flag);
  VLSettingLog("result:%d, ", result);
  // Only an outright failure is reported here. When a start is under way, its end is reported
  // later by the service's answers.
  if (result == kInitFailed) onKBServiceFinishInit(false, false);
}

std::int32_t VLEncryptIdentifyMgr::configKBService(std::int32_t reason, std::int32_t flag) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("reason:%d flag:%d", reason, flag);
  // Saved before the load, as downloadFinishedWithType may have to repeat the start with the same
  // values.
  initFlag_ = flag;
  initReason_ = reason;
  if (bundleLoadStatus_ == kBundleLoaded) return realInitKBService(reason, flag);
  // Three cases: a loaded bundle starts the service at once, an unloaded one begins a check, and a
  // check in progress is left to finish. The last two return kInitUnderWay, which therefore does
  // not promise success. The flag lets a later download start the service if the bundle is not
  // there yet.
  shouldInitAfterDownload_ = true;
  if (bundleLoadStatus_ == kBundleNotLoaded) loadBundleAndInitKBService(reason, flag);
  return kInitUnderWay;
}

std::int32_t VLEncryptIdentifyMgr::realInitKBService(std::int32_t reason, std::int32_t flag) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("reason:%d flag:%d isInitSuccess:%d isIniting:%d", reason, flag, isInitSuccess_, isIniting_);
  // Tested before isIniting_, because onEnsureDeviceIsProvisioned does not clear that flag on
  // success. In the other order a running service could be reported as still starting.
  if (serviceSink_ && isInitSuccess_) return kInitRunning;
  if (isIniting_) return kInitUnderWay;
  auto* api = ptAppApi();
  if (!api) {
    VLLogger::getLogger()->infoLog(NSStringWithFormat("%s init fail, ptAppAPI is NULL", VL_LOG_FUNCTION.c_str()));
    return kInitFailed;
  }
  // A sink left from a failed attempt is used again, so there is at most one to remove in cleanUp.
  if (!serviceSink_) serviceSink_ = std::make_unique<VLEncryptServiceSink>();
  // Asked before StartKbService, since the answer decides below between a device query and a full
  // authentication.
  bool running = api->IsKbServiceInitialized();
  if (!running) api->StartKbService();
  auto* service = api->GetKbService();
  if (!service) {
    VLLogger::getLogger()->infoLog(NSStringWithFormat("%s init fail, kbService is NULL", VL_LOG_FUNCTION.c_str()));
    return kInitFailed;
  }
  // A start after one that never succeeded would register the sink twice.
  service->RemoveSink(serviceSink_.get());
  service->AddSink(serviceSink_.get());
  if (running) {
    ensureDeviceIsProvisioned();
  } else {
    VlPTKbCryptoNS::VlKbInitParam param;
    // Declared after param and so destroyed before it, which means the wipe still has a live
    // object to clear. It runs when this branch ends, after the service call.
    VLEncryptWipedOnExit wipe(param);
    api->GetKbInitParam(param);
    param.reason = reason;
    param.value2 = 1;
    service->InitUserPersistentAuthEx(param);
  }
  // The failed returns above skip this, so they do not block the next attempt.
  isIniting_ = true;
  return kInitUnderWay;
}

void VLEncryptIdentifyMgr::onKBServiceFinishInit(bool success, bool isFirstDevice) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("success:%d isFirstDevice:%d", success, isFirstDevice);
  // Both arguments are only logged: success and failure end the attempt in the same way.
  onFinishInit();
}

void VLEncryptIdentifyMgr::onFinishInit() {
  VL_CHECK_MAIN_THREAD();
  // Ends the attempt without marking it successful; isInitSuccess_ is set in
  // onEnsureDeviceIsProvisioned.
  isIniting_ = false;
}

void VLEncryptIdentifyMgr::launchEscrowService() {
  VL_CHECK_MAIN_THREAD();
  if (auto* api = ptAppApi()) api->LaunchEscrowService();
}

VlPTKbCryptoNS::IVlKbService* VLEncryptIdentifyMgr::getKbService() {
  VL_CHECK_MAIN_THREAD();
  auto* api = ptAppApi();
  // Null without the app API or the service, so callers test it before each use.
  return api ? api->GetKbService() : nullptr;
}

IPBXDataService* VLEncryptIdentifyMgr::getDataService() {
  VL_CHECK_MAIN_THREAD();
  return VLSettingHelper::PBXDataService();
}

void VLEncryptIdentifyMgr::removeSink() {
  VL_CHECK_MAIN_THREAD();
  // Only unregisters. serviceSink_ still owns the sink, which has to stay alive until this call is
  // over.
  if (auto* service = getKbService()) service->RemoveSink(serviceSink_.get());
}

void VLEncryptIdentifyMgr::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("%s", "");
  // Download notices stop first, so none can start the service again during the teardown.
  VLRouterCenter::shared().unregisterTartget<VLOndemandStatusProtocol>(this);
  if (serviceSink_) {
    if (getKbService()) {
      // This order matters: once the sink is freed, the service must no longer hold a pointer to
      // it.
      removeSink();
      serviceSink_.reset();
    } else {
      // Without the service the sink cannot be taken out of it; freeing it
      // would leave the service calling freed memory.
      VLSettingLog("kbService is NULL, the sink stays registered");
      strandedSinks().push_back(std::move(serviceSink_));
    }
  }
  if (escrowServiceMgr_) {
    escrowServiceMgr_->cleanUp();
    // A sink the escrow service could not take back keeps its manager.
    if (escrowServiceMgr_->serviceSink()) strandedEscrowMgrs().push_back(escrowServiceMgr_);
    escrowServiceMgr_.reset();
  }
}

void VLEncryptIdentifyMgr::onLoadingPTKBCrypto() {
  VL_CHECK_MAIN_THREAD();
  // The two zeros are not used, because an escrow load returns from onBundleChecked before reason
  // and flag are needed.
  loadBundleAndInitKBService(0, 0, true);
}

void VLEncryptIdentifyMgr::onKeyServerSigchainAlreadyEnabled(std::int64_t reason) {
  VL_CHECK_MAIN_THREAD();
  configKBService(static_cast<std::int32_t>(reason));
}

// Turning the option off does not stop the service. It leads to the entrance button being hidden,
// and that only if email encryption is off too.
void VLEncryptIdentifyMgr::onVoicemailEncryptionChanged() {
  VL_CHECK_MAIN_THREAD();
  if (isVoicemailEncryptionEnable())
    configKBService(kReasonVoicemailChanged);
  else
    onEncryptOptionClose(kReasonVoicemailChanged);
}

void VLEncryptIdentifyMgr::onEncryptOptionClose(std::int32_t reason) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("reason:%d", reason);
  // One enabled option is enough to keep the entrance.
  if (isVoicemailEncryptionEnable() || isEmailEncryptionEnable()) return;
  if (auto page = accountCtrl()) page->hideEncryptEntranceButton();
}

bool VLEncryptIdentifyMgr::isVoicemailEncryptionEnable() {
  VL_CHECK_MAIN_THREAD();
  auto* data = getDataService();
  // Missing account data counts as encryption off.
  if (!data) return false;
  // A second word of 0x00100000 gives true; 0x000FFFFF, with the twenty bits below it set, gives
  // false.
  return (data->GetAccountOptions().words[1] & kVoicemailEncryptionMask) != 0;
}

std::string VLEncryptIdentifyMgr::getEncryptEnabledModuleStr() {
  VL_CHECK_MAIN_THREAD();
  bool voicemail = isVoicemailEncryptionEnable(), email = isEmailEncryptionEnable();
  if (voicemail && email) return localizedString("LN_Emali_Voicemail_386882");
  if (voicemail) return localizedString("LN_Voicemail_386882");
  // Also the answer when neither module is enabled.
  return localizedString("LN_Email_386882");
}

void VLEncryptIdentifyMgr::showNotification(const std::string& title, const std::string& content) {
  VL_CHECK_MAIN_THREAD();
  auto notification = std::make_shared<VLUserNotification>();
  notification->setTitle(title);
  notification->setInformativeText(content);
  notification->setHasSound(VLSTChatHelper::isPlaySoundForIMMessage());
  // The notification gets a weak pointer, so one still on screen does not keep the manager alive
  // after log-out. A click comes back through vlDidActiveNotification.
  VLNotificationManager::sharedInstance()->deliverNotification(notification,
                                                               std::weak_ptr<VLNotificationProtocol>(strongSelf(this)));
}

bool VLEncryptIdentifyMgr::vlDidActiveNotification(const std::shared_ptr<VLUserNotification>& notification) {
  VL_CHECK_MAIN_THREAD();
  (void)notification;
  // The settings window is brought to the account tab first, then the page is told to show its
  // encryption part. If one of the two is missing the other step still runs, and the result is
  // true regardless.
  if (auto settings = VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>())
    settings->showWithTabID(VLSettingTabIDAccount);
  if (auto page = accountCtrl()) page->showEncryptSetting();
  return true;
}

void VLEncryptIdentifyMgr::downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                                    const std::shared_ptr<NSError>& error) {
  VL_CHECK_MAIN_THREAD();
  (void)error;
  // Only a successful download of the components that brought something new is worth another
  // bundle check.
  if (type != kDownloadTypeComponents || result != kDownloadResultSucceeded || reason == kDownloadReasonAlreadyNewest)
    return;
  VLSettingLog("shouldInit:%d", shouldInitAfterDownload_);
  if (!shouldInitAfterDownload_) return;
  // Uses the values of the latest configKBService call, which may be newer than the call that
  // first found the bundle missing.
  loadBundleAndInitKBService(initReason_, initFlag_);
  // One download answers the waiting start; further downloads do nothing until configKBService
  // asks again.
  shouldInitAfterDownload_ = false;
}

// Request store.

void VLEncryptIdentifyMgr::storeSeqno(std::int64_t seqno, const std::vector<std::string>& deviceIds, bool isInSetting,
                                      const std::string& key) {
  VL_CHECK_MAIN_THREAD();
  // An empty key is what a request returns when it was not sent, so there is no answer to keep a
  // record for.
  if (key.empty()) return;
  auto data = std::make_shared<VLEncryptStoreData>();
  data->setSeqno(seqno);
  data->setDeviceIds(deviceIds);
  data->setIsInSetting(isInSetting);
  // A record already stored under the key is replaced.
  reqDic_[key] = std::move(data);
}

void VLEncryptIdentifyMgr::storeIsInSetting(bool isInSetting, const std::string& key) {
  VL_CHECK_MAIN_THREAD();
  // Seqno 0 and an empty device list fill the fields that such requests do not use.
  storeSeqno(0, {}, isInSetting, key);
}

std::shared_ptr<VLEncryptStoreData> VLEncryptIdentifyMgr::dataForKey(const std::string& key) const {
  VL_CHECK_MAIN_THREAD();
  auto it = reqDic_.find(key);
  // The caller shares ownership, so a record it has fetched stays valid after
  // removeStoreDataForKey.
  return it == reqDic_.end() ? nullptr : it->second;
}

void VLEncryptIdentifyMgr::removeStoreDataForKey(const std::string& key) {
  VL_CHECK_MAIN_THREAD();
  if (!key.empty()) reqDic_.erase(key);
}

// Requests.

std::string VLEncryptIdentifyMgr::getRequestID() {
  VL_CHECK_MAIN_THREAD();
  // Incremented before use, so the first id of the process ends in 1.
  return NSStringWithFormat("VLEncryptRequestID_%ld", static_cast<long>(++gRequestCounter));
}

// Makes earlier ids come round again, so it must not run while requests are waiting for answers.
void VLEncryptIdentifyMgr::resetRequestCounterForTesting() { gRequestCounter = 0; }

namespace {
// A request that carries only its id: nothing is sent, and no id used, without the service.
template <class Send>
std::string sendIdOnly(VLEncryptIdentifyMgr& mgr, Send&& send) {
  auto* service = mgr.getKbService();
  if (!service) return {};
  auto id = mgr.getRequestID();
  send(*service, toCString(id));
  // Callers keep the id to recognise the answer. An empty one means that nothing was sent, and it
  // matches no answer.
  return id;
}
}  // namespace

std::string VLEncryptIdentifyMgr::ensureDeviceIsProvisioned() {
  VL_CHECK_MAIN_THREAD();
  return sendIdOnly(*this, [](auto& service, const auto& id) { service.EnsureDeviceIsProvisioned(id); });
}

std::string VLEncryptIdentifyMgr::provisionFirstDevice() {
  VL_CHECK_MAIN_THREAD();
  return sendIdOnly(*this, [](auto& service, const auto& id) { service.ProvisionFirstDevice(id); });
}

std::string VLEncryptIdentifyMgr::getIdentityAndDevices() {
  VL_CHECK_MAIN_THREAD();
  return sendIdOnly(*this, [](auto& service, const auto& id) { service.GetIdentityAndDevices(id); });
}

std::string VLEncryptIdentifyMgr::reviewIdentityAndDevices(std::uint64_t seqno,
                                                           const std::vector<std::string>& deviceIds,
                                                           bool accessLossAck, bool isInSetting) {
  VL_CHECK_MAIN_THREAD();
  auto* service = getKbService();
  if (!service) return {};
  auto id = getRequestID();
  // The device list decides which field remembers the request: with devices it counts as a
  // revocation, without them as an approval.
  if (!deviceIds.empty())
    revokeReqId_ = id;
  else
    approveReqId_ = id;
  // Stored before the request goes out, so the record is there when onReviewIdentityAndDevices
  // looks for it.
  storeSeqno(static_cast<std::int64_t>(seqno), deviceIds, isInSetting, id);
  VlPTKbCryptoNS::VlReviewIdentityAndDevicesParam param;
  param.seqno = seqno;
  param.deviceIds = VL_NSArray2CStringVector(deviceIds);
  param.accessLossAck = accessLossAck;
  // The escrow details come from the identity last received. After showAllDevices, for instance,
  // there is none, and the two fields keep their defaults.
  if (identityData_) {
    param.hasEscrowAdmin = identityData_->hasEscrowAdmin();
    param.escrowAdminDetail = identityData_->escrow_admin_detail_();
  }
  service->ReviewIdentityAndDevices(toCString(id), param);
  return id;
}

std::string VLEncryptIdentifyMgr::generateBackupKey(bool isInSetting) {
  VL_CHECK_MAIN_THREAD();
  auto* service = getKbService();
  if (!service) return {};
  auto id = getRequestID();
  service->GenerateBackupKeyEx(toCString(id));
  // Only the origin is recorded; onGenerateBackupKeyEx reads it to address its event and then
  // removes it.
  storeIsInSetting(isInSetting, id);
  return id;
}

std::string VLEncryptIdentifyMgr::approveFromBackupKey(const std::string& key, std::uint64_t seqno,
                                                       const std::vector<std::string>& deviceIds, bool accessLossAck,
                                                       bool isInSetting) {
  VL_CHECK_MAIN_THREAD();
  // Turned away before an id is drawn or a record stored. The caller gets the same empty id as
  // when the service is missing.
  if (key.empty()) return {};
  auto* service = getKbService();
  if (!service) return {};
  auto id = getRequestID();
  storeSeqno(static_cast<std::int64_t>(seqno), deviceIds, isInSetting, id);
  auto secret = toCString(key);
  // Tied to the converted copy of the key, which is cleared as the function returns, once the
  // service call is over.
  VLEncryptWipedOnExit wipe(secret);
  service->ApproveFromBackupKey(toCString(id), secret, seqno, VL_NSArray2CStringVector(deviceIds), accessLossAck);
  return id;
}

std::string VLEncryptIdentifyMgr::getDevicesToReviewForBackupKey(const std::string& key, bool isInSetting) {
  VL_CHECK_MAIN_THREAD();
  if (key.empty()) return {};
  auto* service = getKbService();
  if (!service) return {};
  auto id = getRequestID();
  {
    // The inner block ends the life of the converted key right after the call, before the record
    // is stored.
    auto secret = toCString(key);
    VLEncryptWipedOnExit wipe(secret);
    service->GetDevicesToReviewForBackupKey(toCString(id), secret);
  }
  storeIsInSetting(isInSetting, id);
  return id;
}

std::string VLEncryptIdentifyMgr::revokeDevices(std::uint64_t seqno, const std::vector<std::string>& deviceIds,
                                                bool accessLossAck, bool isInSetting) {
  VL_CHECK_MAIN_THREAD();
  auto* service = getKbService();
  if (!service) return {};
  auto id = getRequestID();
  // Kept apart from revokeReqId_, which reviewIdentityAndDevices uses for its own removals.
  activityRevokeReqId_ = id;
  storeSeqno(static_cast<std::int64_t>(seqno), deviceIds, isInSetting, id);
  service->RevokeDevice(toCString(id), VL_NSArray2CStringVector(deviceIds), seqno, accessLossAck);
  return id;
}

void VLEncryptIdentifyMgr::requestActivityData() {
  VL_CHECK_MAIN_THREAD();
  // The answer arrives in onGetIdentityAndDevices, which passes it to the windows as
  // onActivityDataReady. Asking again replaces the id, so an earlier answer no longer reaches
  // them.
  activityReqId_ = getIdentityAndDevices();
}

void VLEncryptIdentifyMgr::requestViewDevicesData() {
  VL_CHECK_MAIN_THREAD();
  // Its answer reloads the device list only if that window is still shown.
  viewDevicesReqId_ = getIdentityAndDevices();
}

/*
 * Fills the phone part of the statistics model: a header with registration, switch and network
 * interface, a survivability section and one row per call. setup resets the page and starts
 * observing; each summary notification then updates the stored header strings and rebuilds the
 * rows, either from the summaries it carries or from the live call objects. There are two blocks,
 * cloud PBX and SIP integration, and the calling module's flags decide which are written. Header
 * strings outlast a notification, so one without common data reuses the earlier ones until
 * cleanup.
 */
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticPhoneHelper.h"

#include <cmath>
#include <cstdint>

#include "App/IPTAccountService.h"
#include "App/IPTPhoneService.h"
#include "App/VLSipCallProtocol.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CStatisticsDataModel.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "SystemConfiguration/SCDynamicStore.h"

namespace {
// Stands for a value that is empty, zero or unknown. Its two characters are also too short to pass
// as an address in getNetworkInterfaceWithIP.
constexpr const char* kPlaceholder = "--";
constexpr const char* kStoreName = "FindCurrentInterfaceIpMac";
constexpr const char* kPortKey = "LN_Phone_Setting_Statistics_Port_281512";
constexpr const char* kConfiguredKey = "LN_Setting_Statistic_Phone_Survivability_Configured_601320";
constexpr const char* kRegisteredKey = "LN_Setting_Statistic_Phone_Survivability_Registered_601320";
// A summary is shown only with all of these numbers.
constexpr const char* kSummaryNumberKeys[] = {
    "localPort",        "networkDelay",   "sendPacketsCountPerSec", "receivePacketsCountPerSec", "sendFrequency",
    "receiveFrequency", "sendPacketLoss", "sendPacketLossMax",      "receivePacketLoss",         "receivePacketLossMax",
    "sendJitter",       "receiveJitter",  "sendBandwidth",          "receiveBandwidth"};

std::shared_ptr<VLSipCallProtocol> callingModule() {
  return VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>();
}
bool cloudPBXEnabled(const std::shared_ptr<VLSipCallProtocol>& sip) { return sip && sip->isCloudPBXEnable(); }
bool sipIntegrationEnabled(const std::shared_ptr<VLSipCallProtocol>& sip) { return sip && sip->isPSIPhoneEnabled(); }

// The host's safeUTF8String: a text for any input, nil included.
std::string safeUTF8String(const std::optional<std::string>& text) { return text.value_or(""); }

std::string stringOrEmpty(const nlohmann::json& dict, const char* key) {
  return NSJSONPayload(dict).string(key).value_or("");
}
// A value printed as a format's %@ prints it.
std::string describeValue(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Zero is shown as unknown: 0 gives "--", while 40 with "%u ms" gives "40 ms". The format must
// take exactly one unsigned number.
std::string withUnit(std::uint32_t value, const char* format) {
  return value == 0 ? kPlaceholder : NSStringWithFormat(format, value);
}
std::string bandwidth(double value) { return value == 0.0 ? kPlaceholder : NSStringWithFormat("%.1f kbps", value); }
// Unlike the other measures, a loss of zero is a real reading and shows as "0.0%".
std::string loss(double value) { return value == 0.0 ? "0.0%" : NSStringWithFormat("%.1f%%", value); }
// The current loss comes first and the maximum in brackets: 1.5 and 3 give "1.5%(3.0%)".
std::string lossPair(double value, double maximum) { return loss(value) + "(" + loss(maximum) + ")"; }
std::string textOrPlaceholder(const std::string& text) { return text.empty() ? kPlaceholder : text; }
}  // namespace

std::shared_ptr<VLSettingStatisticPhoneHelper> VLSettingStatisticPhoneHelper::make() {
  return std::make_shared<VLSettingStatisticPhoneHelper>();
}

VLSettingStatisticPhoneHelper::~VLSettingStatisticPhoneHelper() {
  // The observer is registered under this object's address, so it must go before the object does.
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

// The page is reset before observing starts, so the reset cannot wipe out rows from a
// notification.
void VLSettingStatisticPhoneHelper::setup() {
  configPhonePageInfo();
  addObserver();
}

void VLSettingStatisticPhoneHelper::addObserver() {
  // The calling module may post from any thread; the data model is the main thread's.
  auto weak = weakSelf(this);
  NSNotificationCenter::defaultCenter().addObserver(this, kOnUpdateDiagnosticCallSessionSummary, nullptr,
                                                    [weak](const NSNotification& note) {
                                                      // Copies the payload, since a queued block can run
                                                      // after the notification is gone. The weak reference
                                                      // covers a helper released in the meantime.
                                                      auto deliver = [weak, info = note.userInfo] {
                                                        if (auto self = weak.lock())
                                                          self->onUpdateDiagnosticCallSessionSummary(info);
                                                      };
                                                      if (NSThread::isMainThread())
                                                        deliver();
                                                      else
                                                        dispatch_async(dispatch_get_main_queue(), deliver);
                                                    });
}

// Stops observing first, then drops the stored strings, so nothing from this session shows in the
// next one. Another setup is needed before summaries arrive again.
void VLSettingStatisticPhoneHelper::cleanup() {
  NSNotificationCenter::defaultCenter().removeObserver(this);
  ipNicDictionary_.reset();
  registerIPAndPortString_.reset();
  loaclIPString_.reset();
  registerIDString_.reset();
  switchInfoString_.reset();
  nodeServerStatus_.reset();
  nodeServerIPS_.reset();
}

// Needs a login or a connected SBA server, plus the SIP feature, and an enabled cloud PBX must
// also be active. For example, logged in with the feature on: cloud PBX off gives true, on but
// inactive gives false. Without a calling module each of its flags is false, and so is the result.
bool VLSettingStatisticPhoneHelper::isShowPhoneTab() {
  auto sip = callingModule();
  const bool isLogin = VLSettingHelper::isLogin();
  const bool featureEnabled = sip && sip->isSIPFeatureEnabled();
  const bool cloudEnabled = sip && sip->isCloudPBXEnable();
  const bool cloudActive = sip && sip->isCloudPBXActive();
  const bool sbaConnected = sip && sip->isConnectSBAServer();
  VLSettingLog(
      "isLogin =%d, isFeatureEnable = %d, isCloudPBXEnable = %d, isCloudPBXActive = %d,isConnectedSBAServer = %d",
      isLogin, featureEnabled, cloudEnabled, cloudActive, sbaConnected);
  return (isLogin || sbaConnected) && featureEnabled && (!cloudEnabled || cloudActive);
}

// Brings the page to its state before any call data: no calls, no rows, and switch details read
// straight from the calling module. Cloud PBX takes precedence when both kinds are on; with
// neither, both blocks are hidden.
void VLSettingStatisticPhoneHelper::configPhonePageInfo() {
  auto sip = callingModule();
  const bool cloud = cloudPBXEnabled(sip);
  const bool psi = sipIntegrationEnabled(sip);
  auto* model = CStatisticsDataModel::GetInstance();
  auto configure = [this](CStatisticsPhoneBlock& block) {
    block.shown.Set(isShowPhoneTab(), true);
    block.secondFlag.Set(false, true);
    block.hasCalls.Set(false, true);
    block.hasCallRows.Set(false, true);
    block.switchInfo.Set(getSwitchInfo(), true);
  };
  if (cloud) {
    configure(model->cloudPBX);
  } else if (psi) {
    configure(model->sipIntegration);
  } else {
    model->cloudPBX.shown.Set(false, true);
    model->sipIntegration.shown.Set(false, true);
  }
}

// Gives the MAC address and, when there is a port, a second line with the localized label, a colon
// and the port ID. A missing module or an empty record gives the placeholder.
std::string VLSettingStatisticPhoneHelper::getSwitchInfo() {
  auto sip = callingModule();
  const auto info = sip ? sip->getSwitchInfo() : nlohmann::json::object();
  if (!info.is_object() || info.empty()) return kPlaceholder;
  const auto mac = stringOrEmpty(info, "macAddress");
  const auto port = stringOrEmpty(info, "portId");
  if (port.empty()) return mac;
  return NSStringWithFormat("%s\n%s:%s", mac.c_str(), localizedString(kPortKey).c_str(), port.c_str());
}

// Passes the request on and returns nothing; summaries come in through the observer that
// addObserver registers.
void VLSettingStatisticPhoneHelper::updateDiagnosticCallSessionSummary() {
  if (auto sip = callingModule()) sip->updateDiagnosticCallSessionSummary();
}

// Runs on the main thread in three stages: store the header strings from the common part, collect
// one row per call, then write the rows to each enabled block. With no call IDs it clears the rows
// and still refreshes the header.
void VLSettingStatisticPhoneHelper::onUpdateDiagnosticCallSessionSummary(const nlohmann::json& userInfo) {
  NSJSONPayload info(userInfo);
  // Static, so that the reference bound below stays valid when the payload has no IDs.
  static const nlohmann::json kNoArray = nlohmann::json::array();
  const auto* idsValue = info.array("callIDs");
  const auto& callIDs = idsValue ? *idsValue : kNoArray;
  const auto* common = info.dictionary("common");
  const auto* summaries = info.array("callSessionSummaries");
  auto sip = callingModule();
  const bool cloud = cloudPBXEnabled(sip);
  const bool psi = sipIntegrationEnabled(sip);
  auto* model = CStatisticsDataModel::GetInstance();

  // Without common data the strings from the last notification stay in use.
  if (common && !common->empty()) {
    NSJSONPayload c(*common);
    const auto registerIP = c.string("registerIP").value_or("");
    // Kept as a raw value because it may be text or a number; 5060 as either is printed after the
    // colon as 5060.
    const auto* registerPort = c.value("registerPort");
    if (registerIP.empty())
      registerIPAndPortString_ = kPlaceholder;
    else if (!registerPort || registerPort->is_null())
      registerIPAndPortString_ = registerIP;  // an address without a port shows alone
    else
      registerIPAndPortString_ = registerIP + ":" + describeValue(*registerPort);
    // Stays unset when absent, unlike its neighbours; the interface lookup turns an unset address
    // into the placeholder itself.
    loaclIPString_ = c.string("localIP");
    registerIDString_ = textOrPlaceholder(c.string("registerID").value_or(""));
    switchInfoString_ = textOrPlaceholder(c.string("switchInfo").value_or(""));

    // A missing index counts as 0, which selects the first node.
    const auto index = c.integer<std::int64_t>("nodeServerIndex").value_or(0);
    std::vector<std::string> nodes;
    if (const auto* ips = c.array("nodeServerIps"))
      for (const auto& ip : *ips) nodes.push_back(describeValue(ip));
    // With no nodes the address list is unset, and that is what hides the survivability section.
    if (nodes.empty()) {
      nodeServerStatus_ = kPlaceholder;
      nodeServerIPS_.reset();
    } else if (index == -1) {
      nodeServerStatus_ = localizedString(kConfiguredKey);
      nodeServerIPS_ = nodes;
    } else {
      nodeServerStatus_ = localizedString(kRegisteredKey);
      if (index >= 0 && index < static_cast<std::int64_t>(nodes.size()))
        nodeServerIPS_ = std::vector<std::string>{nodes[static_cast<std::size_t>(index)]};
      // With a node selected, the register address gives way to the placeholder, replacing the
      // value built above.
      registerIPAndPortString_ = kPlaceholder;
    }
  }

  if (callIDs.empty()) {
    const std::vector<PhoneNodeData> none;
    auto noCalls = [&](CStatisticsPhoneBlock& block) {
      applyHeaderToBlock(block, getNetworkInterfaceWithIP(loaclIPString_));
      writeCalls(block, none);
    };
    // Both tests are independent, so with both kinds on, both blocks are cleared.
    if (cloud) noCalls(model->cloudPBX);
    if (psi) noCalls(model->sipIntegration);
    updateSurvivabilityInfo();
    return;
  }

  std::vector<PhoneNodeData> calls;
  // An ID that is not text becomes empty. The summary map holds no empty key, so such an entry
  // finds nothing there.
  auto idAt = [&](std::size_t i) { return callIDs[i].is_string() ? callIDs[i].get<std::string>() : std::string(); };
  if (summaries) {
    // Holds pointers into the payload, not copies, so the map must not outlive this call.
    std::map<std::string, const nlohmann::json*> byID;
    for (const auto& summary : *summaries) {
      if (!summary.is_object()) continue;
      const auto id = NSJSONPayload(summary).string("callID").value_or("");
      if (!id.empty()) byID[id] = &summary;  // a later summary of the same call wins
    }
    // Walks the IDs rather than the summaries, so rows keep the order of callIDs and a summary
    // without a listed ID is left out.
    for (std::size_t i = 0; i < callIDs.size(); ++i) {
      const auto id = idAt(i);
      auto it = byID.find(id);
      if (it == byID.end()) continue;
      // The size is 1 just after the first accepted row, so the header is written once however
      // many calls follow.
      if (appendHybridPhoneNodeForCallID(id, *it->second, &calls) && calls.size() == 1)
        applyPhonePageHeaderWithLocalIP(loaclIPString_, cloud, psi);
    }
  } else {
    // Without summaries the figures come from the live call objects, looked up through the
    // integration's service or the cloud PBX's.
    const bool integration = sipIntegrationEnabled(callingModule());
    for (std::size_t i = 0; i < callIDs.size(); ++i) {
      IPhoneCallItem* item = nullptr;
      const Bsk::CStringT<char> id(idAt(i));
      if (integration) {
        auto* api = getICallServiceAPI();
        if (!api) {
          VLSettingLog("Error!, callServiceApi is nil");
          // Leaves before writeCalls, so the rows already in the model stay as they are.
          return;
        }
        item = api->FindCallItemByID(id);
      } else {
        auto* service = getPBXCallService();
        if (!service) {
          VLSettingLog("Error!, callService is nil");
          return;
        }
        item = service->FindCallItemByID(id);
      }
      if (!item) continue;
      auto* statistics = item->GetCallStatistics();
      if (!statistics) continue;
      // The header takes its address from the first listed call; the stored local address steps in
      // when that call reports none.
      if (i == 0) {
        const auto local = statistics->GetLocalAddress().str();
        applyPhonePageHeaderWithLocalIP(local.empty() ? loaclIPString_ : std::optional<std::string>(local), cloud, psi);
      }
      if (auto record = phoneNodeForCallItem(id.str(), *item)) calls.push_back(*record);
    }
  }
  if (cloud) writeCalls(model->cloudPBX, calls);
  if (psi) writeCalls(model->sipIntegration, calls);
}

// Sets both flags from the same list, so they cannot disagree with the rows; an empty list turns
// them off.
void VLSettingStatisticPhoneHelper::writeCalls(CStatisticsPhoneBlock& block, const std::vector<PhoneNodeData>& calls) {
  block.hasCalls.Set(!calls.empty(), true);
  block.hasCallRows.Set(!calls.empty(), true);
  block.calls.Set(calls, true);
}

// Copies the stored strings into one block, with an unset one written as empty text. The interface
// name is passed in because its source address differs between callers.
void VLSettingStatisticPhoneHelper::applyHeaderToBlock(CStatisticsPhoneBlock& block, const std::string& interfaceName) {
  block.registerID.Set(safeUTF8String(registerIDString_), true);
  block.registerAddress.Set(safeUTF8String(registerIPAndPortString_), true);
  block.switchInfo.Set(safeUTF8String(switchInfoString_), true);
  block.networkInterface.Set(interfaceName, true);
}

// Writes the header of each enabled block and then the survivability section, which depends on the
// same stored data.
void VLSettingStatisticPhoneHelper::applyPhonePageHeaderWithLocalIP(const std::optional<std::string>& localIP,
                                                                    bool cloudPBX, bool sipIntegration) {
  auto* model = CStatisticsDataModel::GetInstance();
  if (cloudPBX) applyHeaderToBlock(model->cloudPBX, getNetworkInterfaceWithIP(localIP));
  if (sipIntegration) applyHeaderToBlock(model->sipIntegration, getNetworkInterfaceWithIP(localIP));
  updateSurvivabilityInfo();
}

// Shows the section when there are stored node addresses and hides it otherwise. It reads what the
// last common data left behind, so it must run after those members are set.
void VLSettingStatisticPhoneHelper::updateSurvivabilityInfo() {
  auto sip = callingModule();
  const bool cloud = cloudPBXEnabled(sip);
  const bool psi = sipIntegrationEnabled(sip);
  auto* model = CStatisticsDataModel::GetInstance();
  std::vector<CStatisticsPhoneBlock*> blocks;
  if (cloud) blocks.push_back(&model->cloudPBX);
  if (psi) blocks.push_back(&model->sipIntegration);
  if (nodeServerIPS_ && !nodeServerIPS_->empty()) {
    std::string joined;
    // Puts a line break between addresses but none before the first: "a" and "b" become two lines.
    for (const auto& ip : *nodeServerIPS_) joined += (joined.empty() ? "" : "\n") + ip;
    for (auto* block : blocks) {
      block->survivabilityShown.Set(true, true);
      block->survivabilityStatus.Set(safeUTF8String(nodeServerStatus_), true);
      // The joined text is empty when each address in the list is an empty string.
      block->survivabilityAddresses.Set(joined.empty() ? kPlaceholder : joined, true);
    }
  } else {
    for (auto* block : blocks) block->survivabilityShown.Set(false, true);
  }
}

// Turns a local address into the name of the interface that carries it, using a cached map. An
// unset address or one under three characters gives the placeholder, as does one that is still
// unknown after a refresh.
std::string VLSettingStatisticPhoneHelper::getNetworkInterfaceWithIP(const std::optional<std::string>& ip) {
  if (!ip || ip->size() < 3) return kPlaceholder;
  if (!ipNicDictionary_ || !ipNicDictionary_->count(*ip)) {
    // Old entries go before both families are read again, so addresses no longer assigned do not
    // linger.
    if (ipNicDictionary_) ipNicDictionary_->clear();
    refreshIPV4Address();
    refreshIPV6Address();
  }
  if (!ipNicDictionary_) return kPlaceholder;
  auto it = ipNicDictionary_->find(*ip);
  return it == ipNicDictionary_->end() ? kPlaceholder : it->second;
}

void VLSettingStatisticPhoneHelper::refreshIPV4Address() { refreshAddresses("IPv4"); }
void VLSettingStatisticPhoneHelper::refreshIPV6Address() { refreshAddresses("IPv6"); }

// Takes two lookups in the system's dynamic store: the family's global entry names the primary
// interface, then that interface's entry lists its addresses. With "IPv4" and en0 the second key
// is "State:/Network/Interface/en0/IPv4". Other interfaces are not read, so their addresses stay
// unknown. Entries are added to the map without clearing it, which lets the two families share it.
void VLSettingStatisticPhoneHelper::refreshAddresses(const char* family) {
  auto store = SCDynamicStoreCreate(kStoreName);
  if (!store) return;
  const auto global = SCDynamicStoreCopyValue(store, std::string("State:/Network/Global/") + family);
  const auto primary = NSJSONPayload(global).string("PrimaryInterface").value_or("");
  if (primary.empty()) return;
  const auto state = SCDynamicStoreCopyValue(store, "State:/Network/Interface/" + primary + "/" + family);
  if (state.is_null()) return;
  const auto* addresses = NSJSONPayload(state).array("Addresses");
  if (!addresses || !ipNicDictionary_) return;
  for (const auto& address : *addresses)
    if (address.is_string()) (*ipNicDictionary_)[address.get<std::string>()] = primary;
}

// Walks from the phone service to its PBX module to the call service, giving null as soon as a
// step is missing; callers must test the result.
IPBXCallService* VLSettingStatisticPhoneHelper::getPBXCallService() {
  auto* phone = VLSettingHelper::PBXModule();
  if (!phone) {
    VLSettingLog("pt phone service is NULL");
    return nullptr;
  }
  auto* module = phone->GetPBXCallModule();
  if (!module) {
    VLSettingLog("Error! pbx module is nil");
    return nullptr;
  }
  return module->GetCallService();
}

ICallServiceAPI* VLSettingStatisticPhoneHelper::getICallServiceAPI() {
  auto account = VLSettingHelper::accountService();
  if (isServiceInterfaceMissing(account)) return nullptr;
  auto* phone = VLSettingHelper::PBXModule();
  if (!phone) return nullptr;
  auto* profile = account.QueryInterface<IPTAccountProfile>(VLPTServiceNumbers::kAccountProfileInterface);
  // The vendor integration is asked first, so it wins when both kinds are enabled. If its module
  // is missing the answer is null, with no fall back to the SIP one.
  if (profile->IsVendorPBXIntegrationEnabled()) {
    auto* module = phone->GetVendorPBXIntegrationModule();
    if (!module) {
      VLSettingLog("Error!, avayaModule is nil");
      return nullptr;
    }
    return module->GetCallServiceAPI();
  }
  if (profile->IsSIPIntegrationEnabled()) {
    auto* module = phone->GetSIPIntegrationModule();
    if (!module) {
      VLSettingLog("Error!, integrationModule is nil");
      return nullptr;
    }
    return module->GetCallServiceAPI();
  }
  return nullptr;
}

std::string VLSettingStatisticPhoneHelper::phoneStatisticsStringForKey(const std::string& key,
                                                                       const nlohmann::json& summary) const {
  return stringOrEmpty(summary, key.c_str());
}

// Gives null for a missing key or a value that is not a number, which is how
// appendHybridPhoneNodeForCallID rejects a summary.
const nlohmann::json* VLSettingStatisticPhoneHelper::phoneStatisticsNumberForKey(const std::string& key,
                                                                                 const nlohmann::json& summary) const {
  const auto* v = NSJSONPayload(summary).value(key.c_str());
  // A boolean is a boxed number too.
  return v && (v->is_number() || v->is_boolean()) ? v : nullptr;
}

// Builds a row from one summary and says whether it was added. Every key in kSummaryNumberKeys
// must hold a number, so a summary lacking just "sendJitter" gives no row. Missing texts are
// accepted and show as the placeholder.
bool VLSettingStatisticPhoneHelper::appendHybridPhoneNodeForCallID(const std::string& callID,
                                                                   const nlohmann::json& summary,
                                                                   std::vector<PhoneNodeData>* callNodes) const {
  if (callID.empty() || !callNodes) return false;
  std::map<std::string, const nlohmann::json*> numbers;
  for (const char* key : kSummaryNumberKeys) {
    const auto* v = phoneStatisticsNumberForKey(key, summary);
    // Nothing has been added yet, so a rejected summary leaves the list as it was.
    if (!v) return false;
    numbers[key] = v;
  }
  // Both helpers dereference the stored pointer, so a key used with them must also be in
  // kSummaryNumberKeys.
  auto u32 = [&](const char* key) { return NSJSONPayload::integerValue<std::uint32_t>(*numbers[key]).value_or(0); };
  auto real = [&](const char* key) {
    const auto& v = *numbers[key];
    // Booleans are converted by hand because get<double> accepts numbers alone.
    return v.is_boolean() ? (v.get<bool>() ? 1.0 : 0.0) : v.get<double>();
  };
  const auto localIP = phoneStatisticsStringForKey("localIP", summary);

  PhoneNodeData node;
  node.callID = callID;
  node.peerNumber = textOrPlaceholder(phoneStatisticsStringForKey("peerNumber", summary));
  node.localAddress = localIP.empty() ? kPlaceholder : NSStringWithFormat("%s:%u", localIP.c_str(), u32("localPort"));
  node.networkDelay = withUnit(u32("networkDelay"), "%u ms");
  node.sendPacketRate = withUnit(u32("sendPacketsCountPerSec"), "%u pps");
  node.sendSampleRate = withUnit(u32("sendFrequency"), "%u KHZ");
  node.sendPacketLoss = lossPair(real("sendPacketLoss"), real("sendPacketLossMax"));
  node.sendJitter = withUnit(u32("sendJitter"), "%u ms");
  node.sendBandwidth = bandwidth(real("sendBandwidth"));
  node.sendCodec = textOrPlaceholder(phoneStatisticsStringForKey("sendCodecType", summary));
  node.receivePacketRate = withUnit(u32("receivePacketsCountPerSec"), "%u pps");
  node.receiveSampleRate = withUnit(u32("receiveFrequency"), "%u KHZ");
  node.receivePacketLoss = lossPair(real("receivePacketLoss"), real("receivePacketLossMax"));
  node.receiveJitter = withUnit(u32("receiveJitter"), "%u ms");
  node.receiveBandwidth = bandwidth(real("receiveBandwidth"));
  node.receiveCodec = textOrPlaceholder(phoneStatisticsStringForKey("receiveCodecType", summary));
  callNodes->push_back(node);
  return true;
}

// The live counterpart of appendHybridPhoneNodeForCallID: the same fields in the same formats,
// read from the call's statistics object. A change to how a field is shown has to be made in both.
// A call without statistics gives no row.
std::optional<PhoneNodeData> VLSettingStatisticPhoneHelper::phoneNodeForCallItem(const std::string& callID,
                                                                                 IPhoneCallItem& item) {
  auto* s = item.GetCallStatistics();
  if (!s) return std::nullopt;
  PhoneNodeData node;
  node.callID = callID;
  node.peerNumber = textOrPlaceholder(item.GetPeerNumber().str());
  const auto local = s->GetLocalAddress();
  // The port is shown just when there is an address; without one the whole field is the
  // placeholder.
  node.localAddress = local.IsEmpty() ? kPlaceholder : NSStringWithFormat("%s:%d", local.c_str(), s->GetLocalPort());
  node.networkDelay = withUnit(s->GetNetworkDelay(), "%u ms");
  node.sendPacketRate = withUnit(s->GetSendPacketsPerSecond(), "%u pps");
  node.sendSampleRate = withUnit(s->GetSendFrequency(), "%u KHZ");
  node.sendPacketLoss = lossPair(s->GetSendLoss(), s->GetSendLossMax());
  node.sendJitter = withUnit(s->GetSendJitter(), "%u ms");
  node.sendBandwidth = bandwidth(s->GetSendBandwidth());
  node.sendCodec = textOrPlaceholder(s->GetSendCodec().str());
  node.receivePacketRate = withUnit(s->GetReceivePacketsPerSecond(), "%u pps");
  node.receiveSampleRate = withUnit(s->GetReceiveFrequency(), "%u KHZ");
  node.receivePacketLoss = lossPair(s->GetReceiveLoss(), s->GetReceiveLossMax());
  node.receiveJitter = withUnit(s->GetReceiveJitter(), "%u ms");
  node.receiveBandwidth = bandwidth(s->GetReceiveBandwidth());
  node.receiveCodec = textOrPlaceholder(s->GetReceiveCodec().str());
  return node;
}

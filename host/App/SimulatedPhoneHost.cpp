// The phone service's call side and the calling module's summaries, from a
// JSON fixture.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "App/IPTPhoneCallService.h"
#include "App/PhoneHostControls.h"
#include "App/VLSipCallProtocol.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLKitShared.h"

namespace app_controls {
namespace {
using Str = Bsk::CStringT<char>;

// Wraps one call's statistics JSON and reads a key each time a getter is called. A missing key
// gives 0 or an empty string, while a key holding an incompatible type makes the JSON library's
// value() throw. The wrapped value must be an object, which SimCallItem checks before building
// one.
class SimCallStatistics : public IPhoneCallStatistics {
 public:
  explicit SimCallStatistics(nlohmann::json v) : v_(std::move(v)) {}
  Str GetLocalAddress() override { return text("localAddress"); }
  std::int32_t GetLocalPort() override { return v_.value("localPort", 0); }
  Str GetRemoteAddress() override { return text("remoteAddress"); }
  std::int32_t GetRemotePort() override { return v_.value("remotePort", 0); }
  Str GetSendCodec() override { return text("sendCodec"); }
  Str GetReceiveCodec() override { return text("receiveCodec"); }
  std::uint32_t GetSendPacketsPerSecond() override { return v_.value("sendPacketsPerSecond", 0u); }
  std::uint32_t GetReceivePacketsPerSecond() override { return v_.value("receivePacketsPerSecond", 0u); }
  float GetSendLoss() override { return v_.value("sendLoss", 0.0f); }
  float GetReceiveLoss() override { return v_.value("receiveLoss", 0.0f); }
  float GetSendLossMax() override { return v_.value("sendLossMax", 0.0f); }
  float GetReceiveLossMax() override { return v_.value("receiveLossMax", 0.0f); }
  std::uint32_t GetSendJitter() override { return v_.value("sendJitter", 0u); }
  std::uint32_t GetReceiveJitter() override { return v_.value("receiveJitter", 0u); }
  std::uint32_t GetNetworkDelay() override { return v_.value("networkDelay", 0u); }
  std::uint32_t GetSendFrequency() override { return v_.value("sendFrequency", 0u); }
  std::uint32_t GetReceiveFrequency() override { return v_.value("receiveFrequency", 0u); }
  float GetSendBandwidth() override { return v_.value("sendBandwidth", 0.0f); }
  float GetReceiveBandwidth() override { return v_.value("receiveBandwidth", 0.0f); }

 private:
  Str text(const char* key) const { return Str(v_.value(key, std::string())); }
  nlohmann::json v_;
};

class SimCallItem : public IPhoneCallItem {
 public:
  // The value must be a JSON object, since value() throws on anything else; loadCallSummaryFixture
  // filters for that.
  explicit SimCallItem(const nlohmann::json& v) : peer_(v.value("peerNumber", std::string())) {
    if (v.contains("statistics") && v["statistics"].is_object())
      statistics_ = std::make_unique<SimCallStatistics>(v["statistics"]);
  }
  Str GetPeerNumber() override { return Str(peer_); }
  // Null when the fixture gave the call no statistics object. Otherwise the pointer belongs to
  // this item and dies with it.
  IPhoneCallStatistics* GetCallStatistics() override { return statistics_.get(); }

 private:
  std::string peer_;
  std::unique_ptr<SimCallStatistics> statistics_;
};

// The mutex is not recursive, so code holding it must not call present(), findCall() or
// postCallSummary(), which lock it themselves.
struct PhoneState {
  std::mutex mutex;
  CallingModuleFacts facts;
  nlohmann::json summary;  // null: none
  SummaryThread thread = SummaryThread::Caller;
  std::map<std::string, std::unique_ptr<SimCallItem>> calls;
  // Holds the sources switched off, so an empty set, as at start and after a reset, means that all
  // are present.
  std::set<PhoneCallSource> missing;
  int vendorCheck = 0, sipCheck = 0;
  // Atomic, so requests can be counted and read without taking the mutex.
  std::atomic<int> requests{0};
};
PhoneState& phone() { return *VLKitShared<PhoneState>(); }

bool present(PhoneCallSource source) {
  std::lock_guard lock(phone().mutex);
  return phone().missing.count(source) == 0;
}

// The returned pointer belongs to the map. It stays valid only until the next
// loadCallSummaryFixture or resetPhoneHost, both of which clear the map.
IPhoneCallItem* findCall(const Str& id) {
  std::lock_guard lock(phone().mutex);
  auto it = phone().calls.find(id.str());
  return it == phone().calls.end() ? nullptr : it->second.get();
}

class SimPBXCallService : public IPBXCallService {
 public:
  IPhoneCallItem* FindCallItemByID(const Str& id) override { return findCall(id); }
};
class SimCallServiceAPI : public ICallServiceAPI {
 public:
  IPhoneCallItem* FindCallItemByID(const Str& id) override { return findCall(id); }
};
class SimPBXCallModule : public IPBXCallModule {
 public:
  // Presence is looked up on every call, so a switch made by setPhoneCallSourcePresent shows at
  // the next lookup, even through a module pointer obtained earlier.
  IPBXCallService* GetCallService() override { return present(PhoneCallSource::PBXCallService) ? &service_ : nullptr; }

 private:
  SimPBXCallService service_;
};
class SimIntegrationModule : public IPhoneIntegrationModule {
 public:
  // The vendor and SIP modules share this one flag, so marking CallServiceAPI missing takes the
  // API away from both.
  ICallServiceAPI* GetCallServiceAPI() override { return present(PhoneCallSource::CallServiceAPI) ? &api_ : nullptr; }

 private:
  SimCallServiceAPI api_;
};

SimPBXCallModule& pbxModule() { return *VLKitShared<SimPBXCallModule>(); }
// The tag types VendorModule and SipModule keep this template instantiation distinct from the one
// below, although both name the same class.
SimIntegrationModule& vendorModule() { return *VLKitShared<SimIntegrationModule, struct VendorModule>(); }
SimIntegrationModule& sipModule() { return *VLKitShared<SimIntegrationModule, struct SipModule>(); }
}  // namespace

CallingModuleFacts& callingModuleFacts() { return phone().facts; }

void loadCallSummaryFixture(const nlohmann::json& fixture, SummaryThread thread) {
  // Works on a copy, because phoneCalls is cut out below and the caller's fixture must stay whole.
  auto summary = fixture;
  std::lock_guard lock(phone().mutex);
  phone().calls.clear();
  if (summary.is_object() && summary.contains("phoneCalls")) {
    // Each key is a call id, and entries that are not objects are skipped. For {"phoneCalls":
    // {"c1": {"peerNumber": "100"}}, "x": 1}, the map gets c1 and the summary kept for posting is
    // {"x": 1}.
    for (auto& [id, call] : summary["phoneCalls"].items())
      if (call.is_object()) phone().calls[id] = std::make_unique<SimCallItem>(call);
    summary.erase("phoneCalls");
  }
  phone().summary = std::move(summary);
  phone().thread = thread;
}

void postCallSummary() {
  nlohmann::json summary;
  {
    // Copies under the lock and posts after releasing it, because an observer may look up calls in
    // reply, and findCall takes the same mutex.
    std::lock_guard lock(phone().mutex);
    summary = phone().summary;
  }
  NSNotificationCenter::defaultCenter().postNotificationName(kOnUpdateDiagnosticCallSessionSummary, nullptr, summary);
}

// The simulated calling module's request.
void requestCallSummary() {
  // Counted before the summary is checked, so a request that finds no summary still counts.
  ++phone().requests;
  SummaryThread thread;
  {
    std::lock_guard lock(phone().mutex);
    if (phone().summary.is_null()) return;
    // Copied out so that the switch runs unlocked; the Caller case would otherwise lock the mutex
    // twice on one thread.
    thread = phone().thread;
  }
  switch (thread) {
    case SummaryThread::Caller:
      postCallSummary();
      break;
    case SummaryThread::MainQueue:
      // The summary is read when the block runs, not when it is queued, so a fixture loaded in
      // between is the one posted.
      dispatch_async(dispatch_get_main_queue(), [] { postCallSummary(); });
      break;
    case SummaryThread::Pool:
      dispatch_async(dispatch_get_global_queue(0, 0), [] { postCallSummary(); });
      break;
  }
}

int callSummaryRequests() { return phone().requests; }

void setPhoneCallSourcePresent(PhoneCallSource source, bool present) {
  std::lock_guard lock(phone().mutex);
  if (present)
    phone().missing.erase(source);
  else
    phone().missing.insert(source);
}

void setPhoneIntegrationChecks(bool vendorPBX, bool sip) {
  std::lock_guard lock(phone().mutex);
  // The checks are stored as integers, so true reads back as 1 and false as 0.
  phone().vendorCheck = vendorPBX;
  phone().sipCheck = sip;
}
int vendorPBXIntegrationCheck() {
  std::lock_guard lock(phone().mutex);
  return phone().vendorCheck;
}
int sipIntegrationCheck() {
  std::lock_guard lock(phone().mutex);
  return phone().sipCheck;
}

IPBXCallModule* simulatedPBXCallModule() { return present(PhoneCallSource::PBXCallModule) ? &pbxModule() : nullptr; }
IPhoneIntegrationModule* simulatedVendorPBXModule() {
  return present(PhoneCallSource::VendorPBXModule) ? &vendorModule() : nullptr;
}
IPhoneIntegrationModule* simulatedSIPIntegrationModule() {
  return present(PhoneCallSource::SIPIntegrationModule) ? &sipModule() : nullptr;
}

void resetPhoneHost() {
  std::lock_guard lock(phone().mutex);
  phone().facts = CallingModuleFacts();
  // Assigning nullptr makes this a JSON null, which requestCallSummary takes as nothing to post.
  phone().summary = nullptr;
  phone().thread = SummaryThread::Caller;
  phone().calls.clear();
  phone().missing.clear();
  phone().vendorCheck = phone().sipCheck = 0;
  phone().requests = 0;
}
}  // namespace app_controls

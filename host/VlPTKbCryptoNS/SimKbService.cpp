// The simulated key-backup service: requests are recorded and answered later
// on the main queue, from the account or as a test decides.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "Dispatch/Dispatch.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Foundation/VLThreadCheck.h"
#include "VlPTKbCryptoNS/Controls.h"
#include "VlPTKbCryptoNS/IVlKbEscrowEventSink.h"
#include "VlPTKbCryptoNS/IVlKbEscrowService.h"
#include "VlPTKbCryptoNS/IVlKbService.h"
#include "VlPTKbCryptoNS/IVlKbServiceSink.h"
#include "VlPTKbCryptoNS/SimKbAccount.h"
#include "VlPTKbCryptoNS/SimulatedKbHost.h"

using namespace VlPTKbCryptoNS;

namespace {

constexpr const char* kBundleName = "vPTKBCrypto.bundle";
// The start call comes without a call id, so this fixed one stands in for it. Tests that hold the
// start answer or fail it under this id.
constexpr const char* kStartCallId = "InitUserPersistentAuthEx";
constexpr std::uint64_t kAddKeySuccessCommand = 9;

// Answers from the account (no error) or delivers the given error.
using Answer = std::function<void(const VlKbErrorDesc* error)>;

// A request kept back while answers are on hold. Its closure owns copies of the request's values,
// so it can run long after the service method has returned.
struct Held {
  std::string method;
  Answer answer;
};

// Counts registrations per sink pointer: a sink added twice must be removed twice before it stops
// being called. The set does not own the sinks, so each must be removed before it is destroyed.
template <class Sink>
struct SinkSet {
  std::map<Sink*, int> counts;
  void add(Sink* sink) {
    // A null sink is ignored, so forEach can dereference each key.
    if (sink) ++counts[sink];
  }
  void remove(Sink* sink) {
    auto it = counts.find(sink);
    // Removing an unknown sink does nothing. A count of 2 drops to 1 and stays; a count of 1 drops
    // to 0 and the entry goes, so the map holds positive counts only.
    if (it != counts.end() && --it->second <= 0) counts.erase(it);
  }
  // Each registration hears the call once, as a service that keeps a list would do.
  template <class F>
  void forEach(F&& call) const {
    // The copy lets a sink register or unregister from inside its own call without breaking the
    // iteration; such changes count from the next round on. With counts {A: 2, B: 1} there are
    // three calls.
    auto snapshot = counts;
    for (auto& [sink, n] : snapshot)
      for (int i = 0; i < n; ++i) call(*sink);
  }
  // Counts registrations, not distinct sinks: {A: 2, B: 1} gives 3.
  std::size_t total() const {
    std::size_t n = 0;
    for (auto& [sink, c] : counts) n += c;
    return n;
  }
};

kb_sim::SimKbAccount defaultAccount() {
  std::ifstream in(kb_sim::defaultAccountFile());
  kb_sim::SimKbAccount account;
  // The false argument turns parse exceptions off, so malformed text yields a discarded value
  // instead of a throw while State is being constructed.
  account.load(nlohmann::json::parse(in, nullptr, false), nullptr);
  return account;
}

// All that tests can set and all that the service records lives in this one value, so assigning a
// fresh State restores the defaults. Constructing one reads the default account file.
struct State {
  kb_sim::SimKbAccount account = defaultAccount();
  kb_controls::Answers answers = kb_controls::Answers::Auto;
  std::map<std::string, Held> held;
  // While this is unset, each generated key is a new random one.
  std::optional<std::string> generatedKey;
  bool serviceAvailable = true, initialized = false, started = false, startFails = false, loadFails = false,
       escrowAvailable = true;
  SinkSet<IVlKbServiceSink> sinks;
  SinkSet<IVlKbEscrowEventSink> escrowSinks;
  VLRecord<kb_controls::Call> calls;
  VLRecord<std::string> bundlePaths;
  int starts = 0, escrowLaunches = 0;
};

// Every control and service call goes through here, so one check covers them.
State& state() {
  VL_CHECK_MAIN_THREAD();
  return *VLKitShared<State>();
}

std::string randomKey() {
  static const char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::random_device source;
  // The alphabet has 32 characters and leaves out I, O, 0 and 1. sizeof also counts the
  // terminating NUL, so the last valid index is 33 - 2 = 31, and the distribution includes both
  // ends.
  std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 2);
  std::string key;
  for (int i = 0; i < 32; ++i) key += kAlphabet[pick(source)];
  return key;
}

// Plain strings can go into the JSON arguments and be owned by an answer that runs later.
std::vector<std::string> idsOf(const std::vector<VlKbString>& ids) {
  std::vector<std::string> out;
  for (auto& id : ids) out.push_back(id.str());
  return out;
}

// Values that must not show up in printed calls belong in `secrets`, of which describe() prints
// the length only; `args` is printed in full.
void record(std::string method, const VlKbString& callId, nlohmann::json args = nlohmann::json::object(),
            std::map<std::string, std::string> secrets = {}) {
  state().calls.push_back({std::move(method), callId.str(), std::move(args), std::move(secrets)});
}

// Runs the answer later on the main queue, or keeps it for a test.
void respond(const std::string& method, const std::string& callId, Answer answer) {
  // The mode is read when the request arrives. Answers already posted still run after a switch to
  // Hold, and held ones stay held after a switch back until answer() or fail() names them.
  if (state().answers == kb_controls::Answers::Hold) {
    // The call id is the only key, so ids must be unique among held requests: a second one with
    // the same id replaces the first.
    state().held[callId] = {method, std::move(answer)};
    return;
  }
  // Posting instead of calling means that a sink is not called back from inside its own request.
  // The null pointer stands for "no error".
  dispatch_async(dispatch_get_main_queue(), [answer = std::move(answer)] { answer(nullptr); });
}

// Leaves isResult at 0 and the result at its default, which is how receivers tell a failure from a
// success.
template <class T>
VlKbErrorOrResult<T> errorResult(const VlKbErrorDesc& error) {
  VlKbErrorOrResult<T> out;
  out.error = error;
  return out;
}

template <class T>
VlKbErrorOrResult<T> okResult(T value) {
  VlKbErrorOrResult<T> out;
  out.result = std::move(value);
  out.isResult = 1;
  return out;
}

// An answer whose result comes from `compute`, which answers 0 or an error code.
template <class T, class Compute, class Deliver>
Answer answerWith(Compute compute, Deliver deliver) {
  // `compute` runs when the answer is delivered, not when the request arrives, so a held request
  // sees and changes the account as it is by then. A given error skips `compute`, which leaves the
  // account untouched. The result is worked out once and all sinks receive the same one.
  return [compute, deliver](const VlKbErrorDesc* error) {
    VlKbErrorOrResult<T> out;
    if (error) {
      out = errorResult<T>(*error);
    } else {
      T value{};
      // A non-zero code drops whatever `compute` wrote into the value. ReviewIdentityAndDevices,
      // for instance, fills in the seqno even when the review is refused, but the sinks then get
      // only the code and a default result.
      if (std::int32_t code = compute(value)) {
        VlKbErrorDesc desc;
        desc.errorCode = code;
        out = errorResult<T>(desc);
      } else {
        out = okResult(std::move(value));
      }
    }
    state().sinks.forEach([&](IVlKbServiceSink& sink) { deliver(sink, out); });
  };
}

// Records escrow requests but answers none of them; a test delivers the escrow events itself
// through fireEscrow().
class SimEscrowService : public IVlKbEscrowService {
 public:
  void AddSink(IVlKbEscrowEventSink* sink) override {
    record("EscrowAddSink", {});
    state().escrowSinks.add(sink);
  }
  void RemoveSink(IVlKbEscrowEventSink* sink) override {
    record("EscrowRemoveSink", {});
    state().escrowSinks.remove(sink);
  }
  void ConsentPromptAction(const VlKbString& callId, const VlKbString& webPromptRequest,
                           const VlEscrowUIData& data) override {
    // The device ids are printable arguments, while the prompt request and the typed key go with
    // the secrets.
    record("ConsentPromptAction", callId, {{"toRevoke", idsOf(data.toRevokeDeviceIds)}},
           {{"webPromptRequest", webPromptRequest.str()}, {"backupKey", data.backupKey.str()}});
  }
  void GenerateEscrowBackupKey(const VlKbString& callId) override { record("GenerateEscrowBackupKey", callId); }
  void CancelDownloadVoicemail(const VlKbString& callId) override { record("CancelDownloadVoicemail", callId); }
};

// Each request is recorded first and then given to respond() with a closure that does the account
// work and calls the sinks. Closures capture copies, because the caller's references may be gone
// when they run.
class SimService : public IVlKbService {
 public:
  void AddSink(IVlKbServiceSink* sink) override {
    record("AddSink", {});
    state().sinks.add(sink);
  }
  void RemoveSink(IVlKbServiceSink* sink) override {
    record("RemoveSink", {});
    state().sinks.remove(sink);
  }

  void InitUserPersistentAuthEx(const VlKbInitParam& p) override {
    record("InitUserPersistentAuthEx", kStartCallId, {{"value1", p.value1}, {"reason", p.reason}, {"value2", p.value2}},
           {{"text1", p.text1.str()},
            {"text2", p.text2.str()},
            {"text3", p.text3.str()},
            {"text4", p.text4.str()},
            {"text5", p.text5.str()},
            {"text6", p.text6.str()}});
    // Does not use answerWith, because this sink method takes a success flag and a text instead of
    // an error-or-result record.
    respond("InitUserPersistentAuthEx", kStartCallId, [](const VlKbErrorDesc* error) {
      int success = error ? 0 : 1;
      // Set before the sinks are called, so one that asks isServiceInitialized() from its callback
      // already sees the new state. A failed start leaves an earlier true value in place.
      if (success) state().initialized = true;
      auto self = state().account.identity().thisDevice;
      // Sent on failure too; the id is empty while the account has no entry for this device.
      VlKbString deviceId = self ? self->deviceId : VlKbString();
      state().sinks.forEach([&](IVlKbServiceSink& sink) {
        sink.OnInitUserPersistentAuthEx({}, deviceId, {}, {}, success, error ? error->info : VlKbString());
      });
    });
  }

  void EnsureDeviceIsProvisioned(const VlKbString& callId) override {
    record("EnsureDeviceIsProvisioned", callId);
    respond("EnsureDeviceIsProvisioned", callId.str(),
            answerWith<VlEnsureDeviceIsProvisionedResult>(
                [](VlEnsureDeviceIsProvisionedResult& r) {
                  r.state = state().account.provisionState();
                  // In state 2 the identity stays unset, so a sink has to test the optional before
                  // reading it.
                  if (r.state != 2) r.identityAndDevices = state().account.identity();
                  return 0;
                },
                [callId](IVlKbServiceSink& s, const auto& r) { s.OnEnsureDeviceIsProvisioned(callId, r); }));
  }

  void ProvisionFirstDevice(const VlKbString& callId) override {
    record("ProvisionFirstDevice", callId);
    respond("ProvisionFirstDevice", callId.str(),
            answerWith<VlProvisionFirstDeviceResult>(
                [](VlProvisionFirstDeviceResult& r) {
                  state().account.provisionThisDevice();
                  // Read after provisioning, so the sinks get the number that holds once the
                  // device has been added.
                  r.seqno = state().account.identity().seqno;
                  return 0;
                },
                [callId](IVlKbServiceSink& s, const auto& r) { s.OnProvisionFirstDevice(callId, r); }));
  }

  void GetIdentityAndDevices(const VlKbString& callId) override {
    record("GetIdentityAndDevices", callId);
    respond("GetIdentityAndDevices", callId.str(),
            answerWith<VlIdentityAndDevices>(
                [](VlIdentityAndDevices& r) {
                  r = state().account.identity();
                  return 0;
                },
                [callId](IVlKbServiceSink& s, const auto& r) { s.OnGetIdentityAndDevices(callId, r); }));
  }

  void ReviewIdentityAndDevices(const VlKbString& callId, const VlReviewIdentityAndDevicesParam& p) override {
    auto ids = idsOf(p.deviceIds);
    record("ReviewIdentityAndDevices", callId,
           {{"seqno", p.seqno},
            {"deviceIds", ids},
            {"accessLossAck", p.accessLossAck},
            {"hasEscrowAdmin", p.hasEscrowAdmin},
            {"escrowAdmin", p.escrowAdminDetail.email.str()}});
    respond("ReviewIdentityAndDevices", callId.str(),
            answerWith<VlReviewIdentityAndDevicesResult>(
                [seqno = p.seqno, ids, ack = p.accessLossAck](VlReviewIdentityAndDevicesResult& r) {
                  // The review is checked against the seqno the caller sent; the one reported back
                  // is read afterwards and is the account's current number.
                  auto code = state().account.review(seqno, ids, ack);
                  r.seqno = state().account.identity().seqno;
                  return code;
                },
                [callId](IVlKbServiceSink& s, const auto& r) { s.OnReviewIdentityAndDevices(callId, r); }));
  }

  void GenerateBackupKeyEx(const VlKbString& callId) override {
    record("GenerateBackupKeyEx", callId);
    respond("GenerateBackupKeyEx", callId.str(),
            answerWith<VlGenerateBackupKeyResult>(
                [](VlGenerateBackupKeyResult& r) {
                  // Fetched once and reused: with no fixed key set, a second call would return a
                  // different random key, and the account would not know the one shown to the
                  // user.
                  auto key = kb_controls::generatedKey();
                  state().account.addBackupKey(key);
                  r.backupKey = key;
                  return 0;
                },
                [callId](IVlKbServiceSink& s, const auto& r) { s.OnGenerateBackupKeyEx(callId, r); }));
  }

  void ApproveFromBackupKey(const VlKbString& callId, const VlKbString& backupKey, std::uint64_t seqno,
                            const std::vector<VlKbString>& deviceIds, bool accessLossAck) override {
    auto ids = idsOf(deviceIds);
    record("ApproveFromBackupKey", callId, {{"seqno", seqno}, {"deviceIds", ids}, {"accessLossAck", accessLossAck}},
           {{"backupKey", backupKey.str()}});
    std::string key = backupKey.str();
    // Built by hand because the sink takes a success flag with an error record. The steps depend
    // on their order: the key is checked, then devices are revoked, then this device is
    // provisioned, each only if the one before gave 0. If revoke returns 7, this device is not
    // provisioned and the sinks get success 0 with errorCode 7.
    respond("ApproveFromBackupKey", callId.str(), [callId, key, seqno, ids, accessLossAck](const VlKbErrorDesc* e) {
      VlKbErrorDesc error = e ? *e : VlKbErrorDesc{};
      if (!e) {
        error.errorCode = state().account.checkBackupKey(key);
        if (!error.errorCode) error.errorCode = state().account.revoke(seqno, ids, accessLossAck);
        if (!error.errorCode) state().account.provisionThisDevice();
      }
      // The test of `e` matters when a test fails the call with errorCode 0: that is still
      // reported as a failure.
      int success = error.errorCode == 0 && !e ? 1 : 0;
      state().sinks.forEach([&](IVlKbServiceSink& s) { s.OnApproveFromBackupKey(callId, success, error); });
    });
  }

  void GetDevicesToReviewForBackupKey(const VlKbString& callId, const VlKbString& backupKey) override {
    record("GetDevicesToReviewForBackupKey", callId, nlohmann::json::object(), {{"backupKey", backupKey.str()}});
    std::string key = backupKey.str();
    respond("GetDevicesToReviewForBackupKey", callId.str(),
            answerWith<VlDevicesToReviewForBackupKey>(
                [key](VlDevicesToReviewForBackupKey& r) {
                  // A key that is refused ends the request here, so no identity or device list
                  // reaches the sinks.
                  if (auto code = state().account.checkBackupKey(key)) return code;
                  r.identityAndDevices = state().account.identity();
                  // The full identity goes out as it is; the separate list keeps only live
                  // devices. From an active phone, a removed tablet and an active entry of type 5,
                  // only the phone is listed.
                  for (const auto& d : r.identityAndDevices.devices)
                    if (d.active && !d.removed && d.type != kVlDeviceTypeBackupKey) r.devices.push_back(d);
                  return 0;
                },
                [callId](IVlKbServiceSink& s, const auto& r) { s.OnGetDevicesToReviewForBackupKey(callId, r); }));
  }

  void RevokeDevice(const VlKbString& callId, const std::vector<VlKbString>& deviceIds, std::uint64_t seqno,
                    bool accessLossAck) override {
    auto ids = idsOf(deviceIds);
    record("RevokeDevice", callId, {{"seqno", seqno}, {"deviceIds", ids}, {"accessLossAck", accessLossAck}});
    // The empty result carries no data, so sinks read the outcome from isResult and the error
    // code.
    respond(
        "RevokeDevice", callId.str(),
        answerWith<VlKbEmptyResult>(
            [seqno, ids, accessLossAck](VlKbEmptyResult&) { return state().account.revoke(seqno, ids, accessLossAck); },
            [callId](IVlKbServiceSink& s, const auto& r) { s.OnRevokeDevice(callId, r); }));
  }

  // The escrow service is a member of this object: callers get the same pointer each time and must
  // not delete it.
  IVlKbEscrowService* CreateOrGetEscrowService() override { return state().escrowAvailable ? &escrow_ : nullptr; }

 private:
  SimEscrowService escrow_;
};

SimService& simService() { return *VLKitShared<SimService>(); }

}  // namespace

namespace kb_sim {

std::int32_t loadCryptoBundle(const std::string& folder) {
  state().bundlePaths.push_back(folder);
  std::error_code ec;
  // An empty folder is refused first, as it would otherwise look for the bundle in the current
  // directory. Passing `ec` makes a file system error count as "not present" instead of throwing.
  bool present = !folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / kBundleName, ec);
  return present && !state().loadFails ? 1 : 0;
}

std::int32_t isServiceInitialized() { return state().initialized && state().serviceAvailable ? 1 : 0; }

void startService() {
  // Counted before the failure switch is looked at, so failed starts show up in startCount() too.
  ++state().starts;
  if (!state().startFails) state().started = true;
}

IVlKbService* service() {
  auto& s = state();
  // Either flag is enough: a test that calls setServiceInitialized(true) gets the service without
  // a start.
  return s.serviceAvailable && (s.started || s.initialized) ? &simService() : nullptr;
}

void launchEscrowService() { ++state().escrowLaunches; }

}  // namespace kb_sim

namespace kb_controls {

// Also drops sinks, held answers and recorded calls. Answers already posted to the main queue
// still run, and they then work on the new state.
void reset() { state() = State(); }

bool loadAccount(const nlohmann::json& account, std::string* error) { return state().account.load(account, error); }

bool loadAccountFromFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot read " + path.string();
    return false;
  }
  // With exceptions off, malformed text comes back as a discarded value. It is reported through
  // `error`, and the current account stays as it was.
  auto account = nlohmann::json::parse(in, nullptr, false);
  if (account.is_discarded()) {
    if (error) *error = "not JSON";
    return false;
  }
  return loadAccount(account, error);
}

std::uint64_t accountSeqno() { return state().account.identity().seqno; }
VlIdentityAndDevices accountIdentity() { return state().account.identity(); }
// Fixture names are resolved next to the default account file.
std::filesystem::path accountFixture(const std::string& name) {
  return kb_sim::defaultAccountFile().parent_path() / name;
}
void setBackupKey(const std::string& key) { state().account.setBackupKey(key); }
void setGeneratedKey(std::optional<std::string> key) { state().generatedKey = std::move(key); }
void setAnswers(Answers answers) { state().answers = answers; }

// The ids come in the map's sorted order, not in the order the requests arrived.
std::vector<std::string> heldCallIds() {
  std::vector<std::string> ids;
  for (auto& [id, held] : state().held) ids.push_back(id);
  return ids;
}

namespace {
// Returns false when nothing is held under the id. True means the answer has been posted; the
// sinks hear it later on the main queue.
bool release(const std::string& callId, std::optional<VlKbErrorDesc> error) {
  auto it = state().held.find(callId);
  if (it == state().held.end()) return false;
  auto answer = std::move(it->second.answer);
  // Erased before the answer runs, so a second release of the same id returns false and a sink may
  // reuse the id from its callback.
  state().held.erase(it);
  // The error is copied into the closure, and the pointer handed to the answer refers to that
  // copy, which lives for the length of the call.
  dispatch_async(dispatch_get_main_queue(), [answer = std::move(answer), error] { answer(error ? &*error : nullptr); });
  return true;
}
}  // namespace

bool answer(const std::string& callId) { return release(callId, std::nullopt); }

// The answers test whether an error was given, not its code, so even errorCode 0 counts as a
// failure here.
bool fail(const std::string& callId, std::int32_t errorCode, std::int32_t detailCode, const std::string& info) {
  VlKbErrorDesc error;
  error.errorCode = errorCode;
  error.detailCode = detailCode;
  error.info = info;
  return release(callId, error);
}

// Hides the service without clearing `started` or `initialized`, so making it available again
// brings back the earlier state.
void setServiceAvailable(bool available) { state().serviceAvailable = available; }
void setServiceInitialized(bool initialized) { state().initialized = initialized; }
void setStartFails(bool fails) { state().startFails = fails; }
void setLoadBundleFails(bool fails) { state().loadFails = fails; }
void setEscrowServiceAvailable(bool available) { state().escrowAvailable = available; }

std::vector<Call> calls() { return state().calls; }

std::vector<Call> callsOf(const std::string& method) {
  std::vector<Call> out;
  for (auto& c : state().calls)
    if (c.method == method) out.push_back(c);
  return out;
}

void clearCalls() { state().calls.clear(); }

// Empty parts are left out. Secrets appear by name and length only, so a 32-character key prints
// as "backupKey:32 chars".
std::string describe(const Call& call) {
  std::ostringstream out;
  out << call.method;
  if (!call.callId.empty()) out << " " << call.callId;
  if (!call.args.empty()) out << " " << call.args.dump();
  for (auto& [name, value] : call.secrets) out << " " << name << ":" << value.size() << " chars";
  return out.str();
}

std::size_t sinkCount() { return state().sinks.total(); }

std::size_t sinkCount(const IVlKbServiceSink* sink) {
  // The map is keyed by non-const pointers; the cast serves the lookup only and the sink is not
  // touched.
  auto it = state().sinks.counts.find(const_cast<IVlKbServiceSink*>(sink));
  return it == state().sinks.counts.end() ? 0 : it->second;
}

std::size_t escrowSinkCount() { return state().escrowSinks.total(); }

std::size_t escrowSinkCount(const IVlKbEscrowEventSink* sink) {
  auto it = state().escrowSinks.counts.find(const_cast<IVlKbEscrowEventSink*>(sink));
  return it == state().escrowSinks.counts.end() ? 0 : it->second;
}

std::vector<std::string> loadedBundlePaths() { return state().bundlePaths; }

// The sinks are looked up when the posted call runs, so one added after fire() but before delivery
// hears it as well.
void fire(std::function<void(IVlKbServiceSink&)> call) {
  dispatch_async(dispatch_get_main_queue(), [call = std::move(call)] { state().sinks.forEach(call); });
}

void fireEscrow(std::function<void(IVlKbEscrowEventSink&)> call) {
  dispatch_async(dispatch_get_main_queue(), [call = std::move(call)] { state().escrowSinks.forEach(call); });
}

// A fixed key is not used up: it is returned on each call until it is replaced or cleared.
std::string generatedKey() { return state().generatedKey.value_or(randomKey()); }

// Builds a prompt from the current account for a test to deliver. Unlike GenerateBackupKeyEx, it
// does not add the key to the account.
VlWebPromptText promptFromAccount(std::uint64_t command) {
  // Lives outside State, so reset() does not restart it and request strings stay distinct:
  // "prompt-request-1", then "prompt-request-2".
  static int counter = 0;
  VlWebPromptText prompt;
  prompt.command = command;
  prompt.identityAndDevices = state().account.identity();
  // Only the answer to an escrow key request carries a key.
  if (command == kAddKeySuccessCommand) prompt.backupKeyResult.backupKey = generatedKey();
  prompt.webPromptRequest = "prompt-request-" + std::to_string(++counter);
  prompt.allowUserCreateBackupKey = state().account.allowUserCreateBackupKey();
  return prompt;
}
int startCount() { return state().starts; }
int escrowLaunchCount() { return state().escrowLaunches; }

}  // namespace kb_controls

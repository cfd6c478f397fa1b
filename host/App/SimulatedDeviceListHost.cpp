// The account's signed-in places: the sessions list of module 6, the web
// service's device sign-out, the messenger's chat devices and the two router
// singletons the sign-outs ask.

#include <condition_variable>
#include <fstream>
#include <list>
#include <mutex>

#include <nlohmann/json.hpp>

#include "App/DeviceListHostControls.h"
#include "App/IPTAppWebService.h"
#include "App/IVLSwitchAccountMgr.h"
#include "App/SimulatedPTApp+Internal.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLDataDirectory.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLHMenu.h"
#include "Starling/VLRouterCenter.h"

using namespace vl_ptapp;

namespace {

// One blocked device-list read. The waiting thread and the held list each own a share, so the
// ticket survives being taken off the list before the thread has woken. The flag is read and
// written under DeviceHost's mutex.
struct HeldRead {
  bool released = false;
};

struct DeviceHost {
  std::mutex mutex;
  // Signalled both ways: a read that has just been held wakes waitForHeldUserDeviceListReads, and
  // a release wakes the read. Waiters test different conditions, so it takes notify_all; waking a
  // single thread could pick the wrong one.
  std::condition_variable changed;
  std::vector<UserDeviceRecord> records;
  int reads = 0;
  bool hold = false;
  // Reads still blocked, in order of arrival. Releasing one moves the later ones down: after index
  // 0 goes, the read that was 1 is 0.
  std::list<std::shared_ptr<HeldRead>> held;
  std::vector<app_controls::DeviceSignOutCall> signOuts;
  std::vector<vDeviceInfo> chatDevices;
  int chatRefreshes = 0;
  std::vector<app_controls::ChatDeviceSignOut> chatSignOuts;
  bool chatSignOutAnswer = true;
  app_controls::SwitchAccountFacts switchFacts;
  std::vector<std::string> switchCalls;
};
DeviceHost& host() { return *VLKitShared<DeviceHost>(); }

class SimUserDeviceList : public IPTUserDeviceListAPI {
 public:
  // The answer is fixed when the read starts, not when it is released. If the records are A, a
  // read is held and the records then become B, that read still returns A, which lets a test
  // deliver a stale answer late.
  std::vector<UserDeviceRecord> GetUserDeviceList() override {
    auto& h = host();
    std::unique_lock lock(h.mutex);
    ++h.reads;
    // Has to come before the wait, which gives up the mutex and lets setUserDeviceRecords change
    // the list.
    auto copy = h.records;
    if (h.hold) {
      auto ticket = std::make_shared<HeldRead>();
      h.held.push_back(ticket);
      h.changed.notify_all();
      // The condition looks at this read's own ticket, so a spurious wake or the release of
      // another read sends it back to sleep.
      h.changed.wait(lock, [&] { return ticket->released; });
    }
    return copy;
  }
};

class SimWebServiceV2 : public IPTAppWebServiceAPIV2 {
 public:
  // Notes the request and reports success; the device records stay as they are. The output string
  // is only read here, so what the caller put in it is recorded too.
  bool DeviceSignOut(const DeviceSignOutRequest& request, Bsk::CStringT<char>& output, std::int32_t number) override {
    app_controls::DeviceSignOutCall call{request.domain.str(), request.deviceIdentifier.str(), output.str(), number};
    std::lock_guard lock(host().mutex);
    vl_recordBounded(host().signOuts, call);
    return true;
  }
};

struct DeviceServices {
  SimUserDeviceList list;
  SimWebServiceV2 webV2;
  // Made by services() on first use, because it needs the address of the list in this same object.
  std::shared_ptr<IPTService> module;
};

class SimDeviceModule : public IPTService {
 public:
  explicit SimDeviceModule(IPTServiceInterface* list) : list_(list) {}
  IPTServiceInterface* QueryInterface(int interfaceNumber) override {
    // Number 8 is the one interface answered, and it goes through ifPresent with the
    // UserDeviceList source; other numbers get null.
    return interfaceNumber == 8 ? ifPresent(PTAppSource::UserDeviceList, list_) : nullptr;
  }

 private:
  // Not owned: it points into the DeviceServices that also holds this module, so that object must
  // stay where it is.
  IPTServiceInterface* list_;
};

DeviceServices& services() {
  auto& s = *VLKitShared<DeviceServices>();
  if (!s.module) s.module = std::make_shared<SimDeviceModule>(&s.list);
  return s;
}

// The call text is kept inside the action and recorded when the item is chosen, not when the menu
// is built. The action takes the host mutex itself, so it must not be run by a thread that already
// holds it.
std::shared_ptr<VLHMenuItem> row(const std::string& title, std::string call) {
  auto item = VLHMenuItem::itemWithTitle(title);
  item->setAction([call = std::move(call)] {
    std::lock_guard lock(host().mutex);
    vl_recordBounded(host().switchCalls, call);
  });
  return item;
}

// Whether the rows are hidden is fixed at construction, so changing it means registering a new
// manager. The rows themselves follow switchFacts, read afresh for each menu.
class SimSwitchAccountMgr : public NSObject, public IVLSwitchAccountMgr {
 public:
  explicit SimSwitchAccountMgr(bool hides) : hides_(hides) {}
  bool shouldHideSwitchAccountAndSignOut() override { return hides_; }
  // Null when the facts do not offer the asked row. With true the item is "Switch Account" and
  // records "switchAccount"; with false it is "Sign Out" and records "signOut".
  std::shared_ptr<VLHMenuItem> generateSwitchAccountOrSignOutMenu(bool switchAccount) override {
    bool offered = switchAccount ? host().switchFacts.switchRow : host().switchFacts.signOutRow;
    if (!offered) return nullptr;
    return row(switchAccount ? "Switch Account" : "Sign Out", switchAccount ? "switchAccount" : "signOut");
  }
  // The argument makes no difference. An account "Work" gives a row titled "Work" that records
  // "switchTo Work".
  std::vector<std::shared_ptr<VLHMenuItem>> getMultipleAccountsSubMenu(bool) override {
    std::vector<std::shared_ptr<VLHMenuItem>> rows;
    for (const auto& account : host().switchFacts.accounts) rows.push_back(row(account, "switchTo " + account));
    return rows;
  }

 private:
  bool hides_;
};

// The caller must hold h.mutex. Clearing the list drops only its own shares; each waiting read
// still has its ticket and sees the flag.
void releaseAllHeld(DeviceHost& h) {
  for (auto& ticket : h.held) ticket->released = true;
  h.held.clear();
  h.changed.notify_all();
}

// A fixture's text: a string, or {"hex": "..."} for raw bytes.
Bsk::CStringT<char> textOf(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  // A missing key and a value of another kind, such as a number or null, both come out empty.
  // Callers that must tell an absent key apart ask contains() as well.
  if (it == record.end()) return {};
  if (it->is_string()) return Bsk::CStringT<char>(it->get<std::string>());
  std::string bytes;
  if (it->is_object() && it->contains("hex") && (*it)["hex"].is_string()) {
    std::string hex = (*it)["hex"].get<std::string>(), digits;
    for (char c : hex)
      if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    // Separators were dropped above, so only hex digits reach stoi and it cannot throw. A last odd
    // digit is ignored: "4a 6" becomes "4a6" and gives the single byte 0x4a.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
      bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return Bsk::CStringT<char>(bytes);
}

// Only a JSON integer counts; a missing key, true, 1.5 and "1" all give 0. A flag in a fixture
// must therefore be written as 1, not true.
std::int32_t numberOf(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_number_integer() ? it->get<std::int32_t>() : 0;
}

std::optional<nlohmann::json> readArray(const std::filesystem::path& fixture, std::string& error) {
  std::ifstream in(fixture);
  if (!in) {
    error = "cannot read " + fixture.string();
    return std::nullopt;
  }
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // gets the same error as JSON that is not an array. An empty array is accepted.
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    error = fixture.string() + " is not a JSON array";
    return std::nullopt;
  }
  return json;
}

}  // namespace

std::shared_ptr<IPTService> vl_ptapp::deviceModule() { return services().module; }
IPTServiceInterface* vl_ptapp::webServiceV2() { return &services().webV2; }

// The pointer must really be a std::vector<vDeviceInfo>, since the cast cannot check it. The
// caller's list is replaced, not added to; null answers false.
bool vl_ptapp::messengerGetMyDeviceList(void* out) {
  auto* devices = static_cast<std::vector<vDeviceInfo>*>(out);
  if (!devices) return false;
  std::lock_guard lock(host().mutex);
  *devices = host().chatDevices;
  return true;
}

// Only counts the request. The chat devices change through setChatDevices or a reset.
bool vl_ptapp::messengerRefreshMyDeviceList() {
  std::lock_guard lock(host().mutex);
  ++host().chatRefreshes;
  return true;
}

// The request is recorded before the answer is given, so a sign-out that is set to fail still
// shows in chatDeviceSignOuts. A null request is refused without a record.
bool vl_ptapp::messengerSignOutDevice(const void* r) {
  const auto* request = static_cast<const vDeviceSignOutRequest*>(r);
  if (!request) return false;
  std::lock_guard lock(host().mutex);
  vl_recordBounded(host().chatSignOuts,
                   app_controls::ChatDeviceSignOut{request->deviceID.str(), request->resource.str()});
  return host().chatSignOutAnswer;
}

void vl_ptapp::resetDeviceListHost() {
  auto& h = host();
  {
    std::lock_guard lock(h.mutex);
    // Lets blocked threads go before the state is cleared, or they would sleep on with nothing
    // left in the list to release them. They return the copies they took earlier.
    releaseAllHeld(h);
    h.hold = false;
    h.records.clear();
    h.reads = 0;
    h.signOuts.clear();
    h.chatDevices.clear();
    h.chatRefreshes = 0;
    h.chatSignOuts.clear();
    h.chatSignOutAnswer = true;
    h.switchFacts = {};
    h.switchCalls.clear();
  }
}

namespace app_controls {

std::filesystem::path defaultUserDevicesFixture() {
  return VLDataDirectory("App", APP_SOURCE_DATA_DIR) / "user-devices.json";
}
std::filesystem::path defaultChatDevicesFixture() {
  return VLDataDirectory("App", APP_SOURCE_DATA_DIR) / "chat-devices.json";
}

// Answers nothing on success and the error text on failure. Records are stored only after the
// whole array has been read, so one bad entry leaves the previous list in place.
std::optional<std::string> loadUserDeviceRecords(const std::filesystem::path& fixture) {
  std::string error;
  auto json = readArray(fixture, error);
  if (!json) return error;
  std::vector<UserDeviceRecord> records;
  for (const auto& r : *json) {
    if (!r.is_object()) return fixture.string() + " holds a record that is not an object";
    UserDeviceRecord record;
    // Pairs each value with whether its key was there: "location": "" gives an empty text marked
    // present, while no "location" key gives an empty text marked absent.
    auto text = [&](UserDeviceRecord::Field<Bsk::CStringT<char>>& field, const char* key) {
      field = {textOf(r, key), r.contains(key)};
    };
    text(record.deviceIdentifier, "identifier");
    text(record.deviceType, "type");
    text(record.deviceName, "name");
    text(record.deviceHardware, "hardware");
    text(record.os, "os");
    text(record.location, "location");
    text(record.lastLoginTime, "lastLoginTime");
    record.currentSession = {numberOf(r, "current"), r.contains("current")};
    record.isMSDK = {numberOf(r, "msdk"), r.contains("msdk")};
    records.push_back(std::move(record));
  }
  setUserDeviceRecords(std::move(records));
  return std::nullopt;
}

// Works like loadUserDeviceRecords but keeps no mark for absent keys, so a missing number cannot
// be told from 0 afterwards.
std::optional<std::string> loadChatDevices(const std::filesystem::path& fixture) {
  std::string error;
  auto json = readArray(fixture, error);
  if (!json) return error;
  std::vector<vDeviceInfo> devices;
  for (const auto& r : *json) {
    if (!r.is_object()) return fixture.string() + " holds a record that is not an object";
    vDeviceInfo d;
    d.name = textOf(r, "name");
    d.id = textOf(r, "id");
    d.resource = textOf(r, "resource");
    d.current = numberOf(r, "current");
    d.signOutSupported = numberOf(r, "signOutSupported");
    d.presence._presence = numberOf(r, "presence");
    d.presence._presenceStatus = numberOf(r, "presenceStatus");
    d.resourceType = numberOf(r, "resourceType");
    devices.push_back(std::move(d));
  }
  setChatDevices(std::move(devices));
  return std::nullopt;
}

void setUserDeviceRecords(std::vector<UserDeviceRecord> records) {
  std::lock_guard lock(host().mutex);
  host().records = std::move(records);
}

std::vector<UserDeviceRecord> userDeviceRecords() {
  std::lock_guard lock(host().mutex);
  return host().records;
}

// Counts reads as they start, so one that is still held is already included.
int userDeviceListReads() {
  std::lock_guard lock(host().mutex);
  return host().reads;
}

// Turning it on affects only reads that start afterwards; turning it off also lets every held read
// finish.
void holdUserDeviceListReads(bool hold) {
  auto& h = host();
  std::lock_guard lock(h.mutex);
  h.hold = hold;
  if (!hold) releaseAllHeld(h);
}

// Waits until at least this many reads are blocked at the same moment; released ones no longer
// count. There is no timeout, so holding must be on and the reads must come from other threads.
void waitForHeldUserDeviceListReads(std::size_t count) {
  auto& h = host();
  std::unique_lock lock(h.mutex);
  h.changed.wait(lock, [&] { return h.held.size() >= count; });
}

// The index counts the reads held now, oldest first. One past the end is ignored.
void releaseHeldUserDeviceListRead(std::size_t index) {
  auto& h = host();
  std::lock_guard lock(h.mutex);
  if (index >= h.held.size()) return;
  auto it = std::next(h.held.begin(), static_cast<long>(index));
  (*it)->released = true;
  h.held.erase(it);
  h.changed.notify_all();
}

std::vector<DeviceSignOutCall> deviceSignOutCalls() {
  std::lock_guard lock(host().mutex);
  return host().signOuts;
}

void setChatDevices(std::vector<vDeviceInfo> devices) {
  std::lock_guard lock(host().mutex);
  host().chatDevices = std::move(devices);
}

int chatDeviceListRefreshes() {
  std::lock_guard lock(host().mutex);
  return host().chatRefreshes;
}

std::vector<ChatDeviceSignOut> chatDeviceSignOuts() {
  std::lock_guard lock(host().mutex);
  return host().chatSignOuts;
}

void setChatDeviceSignOutAnswer(bool wentOut) {
  std::lock_guard lock(host().mutex);
  host().chatSignOutAnswer = wentOut;
}

// Can be called repeatedly: an interface that is already registered is returned, so its state is
// kept.
std::shared_ptr<VLReceiveCallSettingAPI> installCallQueueHost() {
  auto& router = VLRouterCenter::shared();
  auto api = router.singletonForProtocol<VLReceiveCallSettingAPI>();
  if (!api) {
    api = std::make_shared<VLReceiveCallSettingAPI>();
    router.registerSingletonForProtocol<VLReceiveCallSettingAPI>(api);
  }
  return api;
}

// Three cases: true or false registers a new manager with that answer, and no value removes the
// manager, so that callers meet a router without one.
void setSwitchAccountHidesSignOut(std::optional<bool> hides) {
  auto& router = VLRouterCenter::shared();
  if (hides)
    router.registerSingletonForProtocol<IVLSwitchAccountMgr>(std::make_shared<SimSwitchAccountMgr>(*hides));
  else
    router.removeSingletonForProtocol<IVLSwitchAccountMgr>();
}

// A live reference: a change shows in the next menu built. A reset assigns in place, so the
// reference stays good.
SwitchAccountFacts& switchAccountFacts() { return host().switchFacts; }

std::vector<std::string> switchAccountCalls() {
  std::lock_guard lock(host().mutex);
  return host().switchCalls;
}

}  // namespace app_controls

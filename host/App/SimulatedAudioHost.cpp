/*
 * Simulates the calling module, the audio helper and the HID control that the application finds
 * through the router. Their getters answer from shared facts or from the last value set, and the
 * calls worth checking are written as text into one of two lists in Records. Tests set the facts,
 * let the application run, then read the lists through callingModuleCalls and audioFeatureCalls.
 * The post functions send device events to the registered targets.
 */
#include <memory>
#include <mutex>

#include "App/AudioHostControls.h"
#include "App/HostEventProtocols.h"
#include "App/IVLAudioHelper.h"
#include "App/NotificationHostControls.h"
#include "App/PhoneHostControls.h"
#include "App/VLSipCallProtocol.h"
#include "App/VVHostHIDControlProtocol.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

namespace app_controls {
// Declared outside the unnamed namespace on purpose: inside it, the same declaration would name a
// separate function local to this file.
void requestCallSummary();
namespace {

// One mutex guards both lists. Callers pass a list by reference without holding the lock, and the
// contents are touched only inside these methods; get hands back a copy that later calls do not
// change.
class Records {
 public:
  void add(VLRecord<std::string>& list, std::string call) {
    std::lock_guard lock(mutex_);
    list.push_back(std::move(call));
  }
  std::vector<std::string> get(const VLRecord<std::string>& list) {
    std::lock_guard lock(mutex_);
    return list;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    calling.clear();
    features.clear();
  }
  VLRecord<std::string> calling, features;

 private:
  std::mutex mutex_;
};
Records& records() { return *VLKitShared<Records>(); }

// Holds no state of its own. Each getter reads the facts at the moment of the call, so a test can
// change them without registering the module again.
class RecordingCallingModule : public NSObject, public VLSipCallProtocol {
 public:
  void onAudioDeviceUpdated() override { records().add(records().calling, "onAudioDeviceUpdated"); }
  void onAudioDeviceUpdatedForCCI() override { records().add(records().calling, "onAudioDeviceUpdatedForCCI"); }
  bool isSIPFeatureEnabled() override { return callingModuleFacts().sipFeatureEnabled; }
  bool isMitelEnabled() override { return phoneFacts().mitelEnabled; }
  bool isCloudPBXEnable() override { return callingModuleFacts().cloudPBXEnable; }
  bool isEnableIncomingCallNotificationFocusControl() override { return phoneFacts().focusControl; }
  std::int32_t getIncomingCallNotificationBlockType(bool* flag) override {
    // The flag is optional and goes out beside the type; a null pointer just skips it.
    if (flag) *flag = phoneFacts().blockFlag;
    return phoneFacts().blockType;
  }
  void setIncomingCallNotificationBlockType(std::int32_t type) override {
    // The type is stored as well as recorded, so the next getter returns it. The block flag keeps
    // its value.
    phoneFacts().blockType = type;
    records().add(records().calling, "setIncomingCallNotificationBlockType " + std::to_string(type));
  }
  std::shared_ptr<VLSipCallerIDList> getCallerIDListForRingtone() override {
    auto& list = phoneFacts().callerIDs;
    // Each call makes a new list object from the facts, so replacing entries in the result leaves
    // the facts' list alone. Null means no list was set; a list that was set but is empty still
    // gives an object.
    return list ? std::make_shared<VLSipCallerIDList>(*list) : nullptr;
  }
  bool isPSIPhoneEnabled() override { return callingModuleFacts().psiPhoneEnabled; }
  bool isCloudPBXActive() override { return callingModuleFacts().cloudPBXActive; }
  bool isConnectSBAServer() override { return callingModuleFacts().connectSBAServer; }
  nlohmann::json getSwitchInfo() override { return callingModuleFacts().switchInfo; }
  // Leaves no entry in the calling list, unlike the two settings windows below.
  void updateDiagnosticCallSessionSummary() override { requestCallSummary(); }
  bool isSipCallForwardingFeatureEnable() override { return callingModuleFacts().callForwardingFeature; }
  bool isSipCallForwardingInActive() override { return callingModuleFacts().callForwardingActive; }
  bool isMitelCallForwardEnable() override { return callingModuleFacts().mitelCallForward; }
  bool isPSISipCallForwardingInActive() override { return callingModuleFacts().psiCallForwardingActive; }
  bool showCallForwardingSetting() override {
    records().add(records().calling, "showCallForwardingSetting");
    return true;
  }
  bool showPSICallForwardingSetting() override {
    records().add(records().calling, "showPSICallForwardingSetting");
    return true;
  }
};

// Keeps no set of active features, only the order of calls: adding and releasing feature 3 leaves
// "add 3" and "release 3", and a release with no matching add is recorded just the same.
class RecordingAudioHelper : public NSObject, public IVLAudioHelper {
 public:
  void addAudioFeature(std::int32_t feature) override {
    records().add(records().features, "add " + std::to_string(feature));
  }
  void releaseAudioFeature(std::int32_t feature) override {
    records().add(records().features, "release " + std::to_string(feature));
  }
};

// Reads back what was set; every set is recorded.
class SimulatedHIDControl : public NSObject, public VVHostHIDControlProtocol {
 public:
  bool headset = false, airpods = false;
  bool isEnableHIDControl(bool*) override { return headset; }
  // Recorded in the calling module's list, so a test sees these sets in order with that module's
  // own calls.
  void setEnableHIDControl(bool enable) override {
    headset = enable;
    records().add(records().calling, std::string("setEnableHIDControl ") + (enable ? "YES" : "NO"));
  }
  bool isEnableAirpodsHIDControl(bool*) override { return airpods; }
  void setEnableAirpodsHIDControl(bool enable) override {
    airpods = enable;
    records().add(records().calling, std::string("setEnableAirpodsHIDControl ") + (enable ? "YES" : "NO"));
  }
};

std::shared_ptr<SimulatedHIDControl> hidControl() { return VLKitShared<SimulatedHIDControl>(); }

std::shared_ptr<RecordingCallingModule> callingModule() { return VLKitShared<RecordingCallingModule>(); }
std::shared_ptr<RecordingAudioHelper> audioHelper() { return VLKitShared<RecordingAudioHelper>(); }
}  // namespace

void installSimulatedAudioHost() {
  setCallingModulePresent(true);
  setAudioHelperPresent(true);
  VLRouterCenter::shared().registerSingletonForProtocol<VVHostHIDControlProtocol>(hidControl());
}

// Writes the fields directly instead of using the setters, so preparing a state leaves no record.
void setHIDControlStates(bool headset, bool airpods) {
  hidControl()->headset = headset;
  hidControl()->airpods = airpods;
}

// Only the router entry changes. The shared module and its records remain, so earlier calls can
// still be read while it is absent.
void setCallingModulePresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present)
    router.registerSingletonForProtocol<VLSipCallProtocol>(callingModule());
  else
    router.removeSingletonForProtocol<VLSipCallProtocol>();
}

void setAudioHelperPresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present)
    router.registerSingletonForProtocol<IVLAudioHelper>(audioHelper());
  else
    router.removeSingletonForProtocol<IVLAudioHelper>();
}

std::vector<std::string> callingModuleCalls() { return records().get(records().calling); }
std::vector<std::string> audioFeatureCalls() { return records().get(records().features); }
void clearAudioHostRecords() {
  records().clear();
  // Puts both HID switches back to off; since this path records nothing, the lists just cleared
  // stay empty.
  setHIDControlStates(false, false);
}

void postDeviceStatus(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) {
  // The block refers to this function's own parameters, so it is valid only while the call is
  // running.
  VLRouterCenter::shared().posterForProtocol<IVLDeviceProtocol>().post(
      [&](IVLDeviceProtocol& target) { target.onDeviceStatusChanged(cmd, param, handle); });
}

void postAudioLevel(std::uint32_t level, std::uint32_t handle, bool isMic) {
  VLRouterCenter::shared().posterForProtocol<IVLDeviceProtocol>().post(
      [&](IVLDeviceProtocol& target) { target.onAudioLevelChanged(level, handle, isMic); });
}

}  // namespace app_controls

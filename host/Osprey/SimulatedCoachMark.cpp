/*
 * Records what the coach-mark service and the home tab's onboarding view are told, and plays the
 * service's timer. Calls through the protocol land in one simulated service, while the
 * osprey_controls functions set its answers and read its records back. Both objects sit in one
 * shared Simulation, and the accessors fetch the current ones under gMutex. A reset puts new
 * objects there, so a pointer obtained earlier still works but its calls no longer reach the
 * controls.
 */
#include <atomic>
#include <map>
#include <mutex>
#include <set>

#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Osprey/CoachMarkControls.h"
#include "Osprey/IVLHomeTab.h"
#include "Osprey/VLCoachMarkProtocol.h"

namespace {

class SimCoachMarkService : public NSObject, public VLCoachMarkProtocol {
 public:
  bool isCoachMarkAvailableWithIdentifier(const std::string& identifier) override {
    std::lock_guard lock(mutex_);
    return available_.count(identifier) != 0;
  }
  // Neither mark changes the availability answer; that moves only through setAvailable.
  void markCoachMarkShowingWithIdentifier(const std::string& identifier) override { record("showing " + identifier); }
  void markCoachMarkShownWithIdentifier(const std::string& identifier) override { record("shown " + identifier); }
  // For ("tip", 2, "5.0", "6.1", 3) the line reads "register tip 2 5.0 6.1 3". Registering an
  // identifier again replaces its line in registered_, while the call list is given both.
  void registerCoachMark(const std::string& identifier, std::int32_t priority, const std::string& minVersion,
                         const std::string& maxVersion, std::int32_t count) override {
    std::string line = "register " + identifier + " " + std::to_string(priority) + " " + minVersion + " " + maxVersion +
                       " " + std::to_string(count);
    std::lock_guard lock(mutex_);
    // Copied before the move below; in the other order the map would keep a moved-from string.
    registered_[identifier] = line;
    vl_recordBounded(calls_, std::move(line));
  }
  // An identifier that was not registered erases nothing, but the call is recorded all the same.
  void unRegisterCoachMark(const std::string& identifier) override {
    std::lock_guard lock(mutex_);
    registered_.erase(identifier);
    vl_recordBounded(calls_, "unregister " + identifier);
  }
  void addListenReceiveCoachMarkTimerByTarget(const void* target, TimerCompletion completion) override {
    std::lock_guard lock(mutex_);
    // One block per target: adding again replaces the earlier one. An empty block is dropped here
    // because calling it in fire() would throw.
    if (target && completion) listeners_[target] = std::move(completion);
  }
  void removeListenByTarget(const void* target) override {
    std::lock_guard lock(mutex_);
    listeners_.erase(target);
  }

  void setAvailable(const std::string& identifier, bool available) {
    std::lock_guard lock(mutex_);
    if (available)
      available_.insert(identifier);
    else
      available_.erase(identifier);
  }
  std::vector<std::string> calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  // Sorted by identifier, the map's order, not by time of registration.
  std::vector<std::string> registered() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [identifier, line] : registered_) out.push_back(line);
    return out;
  }
  std::size_t listenerCount() {
    std::lock_guard lock(mutex_);
    return listeners_.size();
  }
  // Outside the lock: a listener may remove itself.
  void fire(const std::string& identifier) {
    // Copies, so a block that removes another listener does not stop that one from hearing the
    // current firing.
    std::vector<TimerCompletion> blocks;
    {
      std::lock_guard lock(mutex_);
      for (const auto& [target, block] : listeners_) blocks.push_back(block);
    }
    for (const auto& block : blocks) block(identifier);
  }

 private:
  void record(std::string line) {
    std::lock_guard lock(mutex_);
    vl_recordBounded(calls_, std::move(line));
  }
  std::mutex mutex_;
  std::set<std::string> available_;
  std::vector<std::string> calls_;
  std::map<std::string, std::string> registered_;
  std::map<const void*, TimerCompletion> listeners_;
};

class SimOnboardingController : public VLHomeOnboardingController {
 public:
  void updateAvatarImage() override { ++updates; }
  std::atomic<int> updates{0};
};

class SimHomeTab : public NSObject, public IVLHomeTab {
 public:
  std::shared_ptr<VLHomeOnboardingController> onboardingController() override { return onboarding; }
  std::shared_ptr<SimOnboardingController> onboarding = std::make_shared<SimOnboardingController>();
};

struct Simulation {
  std::shared_ptr<SimCoachMarkService> coachMarks = std::make_shared<SimCoachMarkService>();
  std::shared_ptr<SimHomeTab> homeTab = std::make_shared<SimHomeTab>();
};
// Swapped whole on reset; callers hold what they were handed.
std::mutex gMutex;
// Call with gMutex held, since a reset swaps the pointers inside.
Simulation& simulation() { return *VLKitShared<Simulation>(); }
std::shared_ptr<SimCoachMarkService> coachMarks() {
  std::lock_guard lock(gMutex);
  return simulation().coachMarks;
}
std::shared_ptr<SimHomeTab> homeTab() {
  std::lock_guard lock(gMutex);
  return simulation().homeTab;
}

}  // namespace

namespace osprey_controls {
void setCoachMarkAvailable(const std::string& identifier, bool available) {
  coachMarks()->setAvailable(identifier, available);
}
std::vector<std::string> coachMarkCalls() { return coachMarks()->calls(); }
std::vector<std::string> registeredCoachMarks() { return coachMarks()->registered(); }
std::size_t coachMarkTimerListeners() { return coachMarks()->listenerCount(); }
void fireCoachMarkTimer(const std::string& identifier) { coachMarks()->fire(identifier); }
int onboardingAvatarUpdates() { return homeTab()->onboarding->updates; }
std::shared_ptr<VLCoachMarkProtocol> simulatedCoachMarkService() { return coachMarks(); }
std::shared_ptr<IVLHomeTab> simulatedHomeTab() { return homeTab(); }
void resetCoachMarks() {
  // Declared before the lock and so destroyed after it is released: if nobody else holds the old
  // service, its listeners' blocks are destroyed outside gMutex.
  Simulation fresh;
  std::lock_guard lock(gMutex);
  std::swap(simulation(), fresh);
}
}  // namespace osprey_controls

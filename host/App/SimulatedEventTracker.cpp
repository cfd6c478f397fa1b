/*
 * Keeps copies of the notice, AI and general events that the application tracks, so they can be
 * read back later. A caller asks the service for a tracker by category, and the tracker passes
 * each event to one shared set of lists under a single mutex. Readers get copies of those lists,
 * and the reset empties them.
 */
#include <mutex>

#include "App/EventTrackerControls.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"

namespace {
constexpr std::int32_t kKeptCategory = 25;

struct Records {
  std::mutex mutex;
  VLRecord<VNoticeInteractInfo_s> notices;
  VLRecord<VAIKEventInfo_s> aiEvents;
  VLRecord<VGeneralEventInfo_s> generalEvents;
};
Records& records() { return *VLKitShared<Records>(); }

// A null event is ignored. The caller must not hold the records mutex, which is taken here.
template <class T>
void keep(VLRecord<T>& list, const T* info) {
  if (!info) return;
  std::lock_guard lock(records().mutex);
  vl_recordBounded(list, *info);
}

class SimEventTracker : public IPTEventTracker {
 public:
  void TrackNoticeInteract(const VNoticeInteractInfo_s* info) override { keep(records().notices, info); }
  void TrackAIEvent(const VAIKEventInfo_s* info) override { keep(records().aiEvents, info); }
  void TrackGeneralEvent(const VGeneralEventInfo_s* info) override { keep(records().generalEvents, info); }
};

class SimEventTrackerService : public IPTEventTrackerService {
 public:
  IPTEventTracker* GetTracker(std::int32_t category) override {
    // Only category 25 gets a tracker; 24, for instance, gets null and nothing is recorded.
    return category == kKeptCategory ? &tracker_ : nullptr;
  }

 private:
  SimEventTracker tracker_;
};

template <class T>
std::vector<T> copy(const VLRecord<T>& list) {
  std::lock_guard lock(records().mutex);
  return list.items();
}
}  // namespace

namespace app_controls {
IPTEventTrackerService* simulatedEventTrackerService() { return VLKitShared<SimEventTrackerService>().get(); }
std::vector<VNoticeInteractInfo_s> trackedNoticeInteractions() { return copy(records().notices); }
std::vector<VAIKEventInfo_s> trackedAIEvents() { return copy(records().aiEvents); }
std::vector<VGeneralEventInfo_s> trackedGeneralEvents() { return copy(records().generalEvents); }
void resetSimulatedEventTracker() {
  // One lock covers all three lists, so no event lands between the clears.
  std::lock_guard lock(records().mutex);
  records().notices.clear();
  records().aiEvents.clear();
  records().generalEvents.clear();
}
}  // namespace app_controls

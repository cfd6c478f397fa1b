/*
 * Stands in for the declarative engine's environment by recording scroll, focus and highlight
 * requests instead of moving a view. Calls through vui::gEnvironment and vui::highlightBackground
 * append to one shared set of lists, and the dunlin_controls getters return copies of them. One
 * mutex guards the lists, so requests and reads may come from different threads.
 */
#include "Dunlin/Environment.h"

#include <mutex>

#include "Dunlin/Controls.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"

namespace {
struct Records {
  std::mutex mutex;
  VLRecord<std::string> scrolls;
  VLRecord<std::string> focuses;
  VLRecord<dunlin_controls::ScrollRequest> scrollRequests;
  VLRecord<std::string> highlights;
  VLRecord<dunlin_controls::HostViewBuild> hostViews;
};

Records& records() { return *VLKitShared<Records>(); }

class RecordingEnvironment : public vui::Environment {
 public:
  void ScrollToTop(const char* viewName) override {
    std::lock_guard lock(records().mutex);
    // A null name is recorded as an empty string, since a std::string must not be built from null.
    vl_recordBounded(records().scrolls, viewName ? viewName : "");
  }
  void FocusToView(const char* viewId) override {
    std::lock_guard lock(records().mutex);
    vl_recordBounded(records().focuses, viewId ? viewId : "");
  }
  void ScrollToView(const char* scrollViewName, const char* viewId, vui::ViewEffect effect) override {
    {
      // The inner block ends the lock before the effect runs: highlightBackground takes the same
      // non-recursive mutex and would deadlock. With that effect one call adds both a scroll
      // request, highlighted true, and a highlight; a null effect adds only the request,
      // highlighted false.
      std::lock_guard lock(records().mutex);
      vl_recordBounded(records().scrollRequests,
                       dunlin_controls::ScrollRequest{scrollViewName ? scrollViewName : "", viewId ? viewId : "",
                                                      effect == &vui::highlightBackground});
    }
    if (effect) effect(viewId);
  }
};

RecordingEnvironment& recording() { return *VLKitShared<RecordingEnvironment>(); }
}  // namespace

namespace vui {
Environment* gEnvironment = &recording();

void highlightBackground(const char* viewId) {
  std::lock_guard lock(records().mutex);
  vl_recordBounded(records().highlights, viewId ? viewId : "");
}
}  // namespace vui

namespace dunlin_controls {
// Removal only nulls the pointer; the recorder and its lists stay, and the same recorder is put
// back later.
void setEnvironmentPresent(bool present) { vui::gEnvironment = present ? &recording() : nullptr; }
std::vector<std::string> scrolledToTop() {
  std::lock_guard lock(records().mutex);
  return records().scrolls;
}
std::vector<std::string> focusedViews() {
  std::lock_guard lock(records().mutex);
  return records().focuses;
}
std::vector<ScrollRequest> scrollRequests() {
  std::lock_guard lock(records().mutex);
  return records().scrollRequests;
}
std::vector<std::string> highlightedViews() {
  std::lock_guard lock(records().mutex);
  return records().highlights;
}
std::vector<HostViewBuild> hostViewBuilds() {
  std::lock_guard lock(records().mutex);
  return records().hostViews;
}
void recordHostView(int viewType, bool built) {
  std::lock_guard lock(records().mutex);
  vl_recordBounded(records().hostViews, dunlin_controls::HostViewBuild{viewType, built});
}
void clearRecords() {
  std::lock_guard lock(records().mutex);
  auto& r = records();
  r.scrolls.clear();
  r.focuses.clear();
  r.scrollRequests.clear();
  r.highlights.clear();
  r.hostViews.clear();
}
void reset() {
  setEnvironmentPresent(true);
  clearRecords();
  clearOffMainThreadStateWrites();
}
}  // namespace dunlin_controls

#include "Dunlin/Environment.h"

#include <mutex>

#include "Dunlin/Controls.h"

namespace {
class RecordingEnvironment : public vui::Environment {
 public:
  void ScrollToTop(const char* viewName) override {
    std::lock_guard lock(mutex);
    scrolls.push_back(viewName ? viewName : "");
  }
  std::mutex mutex;
  std::vector<std::string> scrolls;
};

RecordingEnvironment& recording() {
  static RecordingEnvironment* environment = new RecordingEnvironment();
  return *environment;
}
}  // namespace

namespace vui {
Environment* gEnvironment = &recording();
}

namespace dunlin_controls {
void setEnvironmentPresent(bool present) { vui::gEnvironment = present ? &recording() : nullptr; }
std::vector<std::string> scrolledToTop() {
  std::lock_guard lock(recording().mutex);
  return recording().scrolls;
}
void clearRecords() {
  std::lock_guard lock(recording().mutex);
  recording().scrolls.clear();
}
}  // namespace dunlin_controls

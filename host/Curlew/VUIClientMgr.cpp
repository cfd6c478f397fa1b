#include "Curlew/VUIClientMgr.h"

#include <atomic>

#include "Curlew/Controls.h"

namespace {
std::atomic<bool> gLoaded{true};
}

void SimulatedSettingSearch::StartSearch(const char* utf8Text) {
  std::lock_guard lock(mutex_);
  searches_.push_back(utf8Text ? utf8Text : "");
}

void SimulatedSettingSearch::EndSearch() {
  std::lock_guard lock(mutex_);
  ++ends_;
}

void SimulatedSettingSearch::SetTabSearchable(int tabType, bool searchable) {
  std::lock_guard lock(mutex_);
  searchable_[tabType] = searchable;
  calls_.emplace_back(tabType, searchable);
}

bool SimulatedSettingSearch::isTabSearchable(int tabType) {
  std::lock_guard lock(mutex_);
  auto it = searchable_.find(tabType);
  return it != searchable_.end() && it->second;
}

std::vector<std::pair<int, bool>> SimulatedSettingSearch::searchableCalls() {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> SimulatedSettingSearch::searches() {
  std::lock_guard lock(mutex_);
  return searches_;
}

int SimulatedSettingSearch::endCount() {
  std::lock_guard lock(mutex_);
  return ends_;
}

VUIClientMgr* VUIClientMgr::getInstance() { return gLoaded ? &curlew_controls::engine() : nullptr; }

CSettingSearchDataInterface* VUIClientMgr::GetSettingSearchInterface() { return &search_; }

namespace curlew_controls {
void setEngineLoaded(bool loaded) { gLoaded = loaded; }
VUIClientMgr& engine() {
  static VUIClientMgr* mgr = new VUIClientMgr();
  return *mgr;
}
}  // namespace curlew_controls

/*
 * Makes search-results panels and attaches each to the engine's simulated search, which later
 * pushes results in through setResults. The mutex covers each access, and results hands out a
 * copy, so readers and the search may be on different threads.
 */
#include "Curlew/SettingPanelSearch.h"

#include "Curlew/Controls.h"
#include "Curlew/VUIClientMgr.h"

std::shared_ptr<SettingPanelSearch> SettingPanelSearch::Create() {
  auto panel = std::make_shared<SettingPanelSearch>();
  curlew_controls::engine().simulatedSearch().attachPanel(panel);
  return panel;
}

std::vector<SearchResultItem> SettingPanelSearch::results() const {
  std::lock_guard lock(mutex_);
  return results_;
}

void SettingPanelSearch::setResults(std::vector<SearchResultItem> results) {
  std::lock_guard lock(mutex_);
  results_ = std::move(results);
}

std::string SettingPanelSearch::describe() const {
  std::lock_guard lock(mutex_);
  return "SettingPanelSearch results=" + std::to_string(results_.size());
}

#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Curlew/SearchResultItem.h"
#include "Dunlin/View.h"

// The search-results panel. The engine fills it with the results of each
// search and empties it when the search ends.
class SettingPanelSearch : public vui::Node {
 public:
  // A new panel that the engine's search fills.
  static std::shared_ptr<SettingPanelSearch> Create();

  std::vector<SearchResultItem> results() const;
  void setResults(std::vector<SearchResultItem> results);
  std::string describe() const override;

 private:
  mutable std::mutex mutex_;
  std::vector<SearchResultItem> results_;
};

/*
 * Keeps the video filter state of a simulated service in plain containers behind one mutex. Tests
 * fill the filter list and the applied lists directly, while the interface methods read and change
 * the same data and mostly record the request in the shared state first. A filter is known by its
 * pair of type and index, and that pair moves from downloading_ to ready_ when a test ends the
 * download. The applied filters and the persist flag are kept per scene and do not depend on the
 * filter list.
 */
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ps/IPSVideoFilterConfig.h"
#include "ps/SimInterface.h"

namespace ps {

// The filter list a test sets, whose data is present or downloading, and
// the applied list and flag per scene read back.
class SimVideoFilterConfig : public SimInterface<IPSVideoFilterConfig, IPSVideoFilterConfigSink> {
 public:
  explicit SimVideoFilterConfig(SimState& state) : SimInterface("IPSVideoFilterConfig", state) {}
  // The option is recorded but does not affect the result. A scene nobody has written gets an
  // empty list, which operator[] also adds to the map.
  std::vector<PSVideoFilterSingleConfig> GetAppliedVideoFilters(PSScene scene, std::int32_t option) override {
    state_.call("GetAppliedVideoFilters", scene, option);
    std::lock_guard lock(mutex_);
    return applied_[scene];
  }
  void SetAppliedVideoFilters(PSScene scene, const std::vector<PSVideoFilterSingleConfig>& filters) override {
    std::string list;
    // Builds one "type:index" entry per filter, with a comma before all but the first. Filters {2,
    // 5} and {3, 1} are recorded as "2:5,3:1", and an empty vector as an empty string.
    for (const auto& f : filters)
      list += (list.empty() ? "" : ",") + std::to_string(f.type) + ":" + std::to_string(f.index);
    state_.call("SetAppliedVideoFilters", scene, list);
    std::lock_guard lock(mutex_);
    applied_[scene] = filters;
  }
  std::int32_t GetVideoFilterCount() override {
    std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(items_.size());
  }
  // The pointer leads into items_ and outlives the lock, so it holds only until the list is
  // replaced, shortened or reset. A negative position or one equal to the count gives null.
  const PSVideoFilterItem* GetVideoFilterAt(std::int32_t position) override {
    std::lock_guard lock(mutex_);
    return position >= 0 && position < static_cast<std::int32_t>(items_.size()) ? &items_[position] : nullptr;
  }
  int IsVideoFilterReady(const PSVideoFilterSingleConfig& f) override {
    std::lock_guard lock(mutex_);
    return ready_.count({f.type, f.index}) ? 1 : 0;
  }
  int NeedDownloadVideoFilter(const PSVideoFilterSingleConfig& f) override {
    std::lock_guard lock(mutex_);
    // The || binds tighter than the ?:, so either set is enough for 0. Only a pair that is neither
    // present nor downloading answers 1.
    return ready_.count({f.type, f.index}) || downloading_.count({f.type, f.index}) ? 0 : 1;
  }
  int DownloadVideoFilter(const PSVideoFilterSingleConfig& f) override {
    state_.call("DownloadVideoFilter", f.type, f.index);
    std::lock_guard lock(mutex_);
    // The pair stays here until finishDownload takes it out. Asking again for the same pair
    // changes nothing, because this is a set.
    downloading_.insert({f.type, f.index});
    return 1;
  }
  int RemoveVideoFilter(const PSVideoFilterSingleConfig& f) override {
    state_.call("RemoveVideoFilter", f.type, f.index);
    std::lock_guard lock(mutex_);
    // std::erase_if may drop several items with the same type and index, so success is judged by
    // the size having shrunk. No match answers 0.
    auto before = items_.size();
    std::erase_if(items_, [&](const PSVideoFilterItem& item) { return item.type == f.type && item.index == f.index; });
    return items_.size() < before ? 1 : 0;
  }
  int IsVideoFilterPersist(PSScene scene, std::int32_t option) override {
    (void)option;
    std::lock_guard lock(mutex_);
    // A scene that was never set reads as 0, the value operator[] gives a new int.
    return persist_[scene];
  }
  void SetVideoFilterPersist(PSScene scene, bool persist) override {
    state_.call("SetVideoFilterPersist", scene, persist);
    std::lock_guard lock(mutex_);
    persist_[scene] = persist ? 1 : 0;
  }

  // Test side.
  void setAppliedFilters(std::vector<PSVideoFilterSingleConfig> filters, PSScene scene = 1) {
    std::lock_guard lock(mutex_);
    applied_[scene] = std::move(filters);
  }
  void setFilters(std::vector<PSVideoFilterItem> items) {
    std::lock_guard lock(mutex_);
    items_ = std::move(items);
  }
  // A download ends: 1 makes the data present.
  void finishDownload(std::int32_t type, std::int32_t index, std::int32_t status) {
    std::lock_guard lock(mutex_);
    downloading_.erase({type, index});
    // With another status the pair is in neither set, unless it was ready before, so
    // NeedDownloadVideoFilter answers 1 again and a retry can be tested. Sinks are not told from
    // here.
    if (status == 1) ready_.insert({type, index});
  }
  void setDataReady(std::int32_t type, std::int32_t index) {
    std::lock_guard lock(mutex_);
    ready_.insert({type, index});
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    applied_.clear();
    items_.clear();
    ready_.clear();
    downloading_.clear();
    persist_.clear();
  }

 private:
  std::mutex mutex_;
  std::map<PSScene, std::vector<PSVideoFilterSingleConfig>> applied_;
  std::vector<PSVideoFilterItem> items_;
  std::set<std::pair<std::int32_t, std::int32_t>> ready_, downloading_;
  std::map<PSScene, int> persist_;
};

}  // namespace ps

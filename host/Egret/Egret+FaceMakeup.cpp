#include "Egret/Egret+Internal.h"

using namespace vl_egret;

namespace {

class SimulatedFaceMakeupDataAPI : public IBskFaceMakeupDataAPI {
 public:
  void Prepare(std::int32_t option) override { state().call("FaceMakeup Prepare", option); }
  void GetAppliedFaceMakeupIDs(std::vector<BskFaceMakeupID>& ids) override {
    state().call("GetAppliedFaceMakeupIDs");
    std::lock_guard lock(state().mutex);
    ids = state().appliedFilters;
  }
  std::int32_t GetItemCount(std::int32_t listKind) override {
    std::lock_guard lock(state().mutex);
    return static_cast<std::int32_t>(state().faceMakeups[listKind].size());
  }
  const BskFaceMakeupItem* GetItemAt(std::int32_t listKind, std::int32_t position) override {
    std::lock_guard lock(state().mutex);
    auto& items = state().faceMakeups[listKind];
    return position >= 0 && position < static_cast<std::int32_t>(items.size()) ? &items[position] : nullptr;
  }
  const BskFaceMakeupItem* GetItem(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    for (auto& [kind, items] : state().faceMakeups)
      for (auto& item : items)
        if (item.type == type && item.index == index) return &item;
    return nullptr;
  }
  int IsItemDataReady(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    return state().faceMakeupReady.count({type, index}) ? 1 : 0;
  }
  int NeedDownloadItem(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    return state().faceMakeupReady.count({type, index}) || state().faceMakeupDownloading.count({type, index}) ? 0 : 1;
  }
  int IsItemDownloading(std::int32_t type, std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    return state().faceMakeupDownloading.count({type, index}) ? 1 : 0;
  }
  int DownloadItem(std::int32_t type, std::int32_t index) override {
    state().call("DownloadItem", type, index);
    std::lock_guard lock(state().mutex);
    state().faceMakeupDownloading.insert({type, index});
    return 1;
  }
  int NeedImageData(std::int32_t type) override {
    state().call("NeedImageData", type);
    return static_cast<int>(state().answer("NeedImageData", 0));
  }
  int RemoveItem(std::int32_t type, std::int32_t index) override {
    state().call("RemoveItem", type, index);
    std::lock_guard lock(state().mutex);
    std::size_t removed = 0;
    for (auto& [kind, items] : state().faceMakeups)
      removed += std::erase_if(items, [&](const BskFaceMakeupItem& i) { return i.type == type && i.index == index; });
    return removed ? 1 : 0;
  }
};

}  // namespace

IBskFaceMakeupDataAPI* vl_egret::faceMakeupDataAPI() {
  return handOut<IBskFaceMakeupDataAPI, SimulatedFaceMakeupDataAPI>("IBskFaceMakeupDataAPI");
}

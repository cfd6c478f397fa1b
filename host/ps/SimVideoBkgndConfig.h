#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ps/IPSVideoBkgndConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

// Backgrounds a test lists, with the paths whose original is present; the
// selection per scene reads back what was written.
class SimVideoBkgndConfig : public IPSVideoBkgndConfig {
 public:
  explicit SimVideoBkgndConfig(SimState& state) : state_(state), sinks_("IPSVideoBkgndConfig", state) {}
  void AddSink(IPSVideoBkgndConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoBkgndConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoBkgndConfigSink>& sinks() { return sinks_; }

  std::uint32_t GetVBItemCount() override {
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(items_.size());
  }
  const PSVirtualBackgroundItem* GetVBItemAt(std::uint32_t index) override {
    std::lock_guard lock(mutex_);
    return index < items_.size() ? &items_[index] : nullptr;
  }
  const PSVirtualBackgroundItem* GetVBItemByPath(const Bsk::CStringT<char>& path) override {
    std::lock_guard lock(mutex_);
    for (const auto& item : items_)
      if (item.path == path) return &item;
    return nullptr;
  }
  int IsVBItemReady(const PSVirtualBackgroundItem& item) override {
    std::lock_guard lock(mutex_);
    return ready_.count(item.path.str()) ? 1 : 0;
  }
  int IsDownloadingVBOriginal(const PSVirtualBackgroundItem& item) override {
    std::lock_guard lock(mutex_);
    return downloading_.count(item.path.str()) ? 1 : 0;
  }
  int IsDownloadVBOriginalFailed(const PSVirtualBackgroundItem& item) override {
    {
      std::lock_guard lock(mutex_);
      if (failed_.count(item.path.str())) return 1;
    }
    return static_cast<int>(state_.answer("IsDownloadVBOriginalFailed", 0));
  }
  int RemoveVBItem(const Bsk::CStringT<char>& path) override {
    state_.call("RemoveVBItem", path);
    if (state_.answer("RemoveVBItem", 1) != 1) return 0;
    std::lock_guard lock(mutex_);
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.path == path; });
    if (it == items_.end()) return 0;
    items_.erase(it);
    return 1;
  }
  int DownloadVBOriginal(const PSVirtualBackgroundItem& item) override {
    state_.call("DownloadVBOriginal", item.path);
    std::lock_guard lock(mutex_);
    downloading_.insert(item.path.str());
    return static_cast<int>(state_.answer("DownloadVBOriginal", 1));
  }
  PSVBConfig GetVBConfig(PSScene scene, bool* mandatory) override {
    state_.call("GetVBConfig", scene, mandatory != nullptr);
    std::lock_guard lock(mutex_);
    return configs_[scene];
  }
  void SetVBConfig(PSScene scene, const PSVBConfig& c) override {
    state_.call("SetVBConfig", scene, c.type, c.path, c.greenScreen, c.pickColor.color.red, c.pickColor.color.green,
                c.pickColor.color.blue, c.pickColor.color.alpha);
    std::lock_guard lock(mutex_);
    configs_[scene] = c;
  }

  // Test side.
  void setItems(std::vector<PSVirtualBackgroundItem> items, std::set<std::string> readyPaths) {
    std::lock_guard lock(mutex_);
    items_ = std::move(items);
    ready_ = std::move(readyPaths);
  }
  const PSVirtualBackgroundItem* AddVBItem(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& name,
                                           bool copy, const Bsk::CStringT<char>& text, std::int32_t kind,
                                           const Bsk::CStringT<char>& eventID, std::int32_t reserved,
                                           bool isVBGen) override {
    state_.call("AddVBItem", path, name, copy, text, kind, eventID, reserved, isVBGen);
    return add(path, name.str(), 1);
  }
  const PSVirtualBackgroundItem* AddVideoVBItem(const Bsk::CStringT<char>& path) override {
    state_.call("AddVideoVBItem", path);
    return add(path, path.str(), 2);
  }
  // A download of an original ends: 1 makes the file ready, anything else failed.
  void finishDownload(const std::string& path, int result) {
    std::lock_guard lock(mutex_);
    downloading_.erase(path);
    if (result == 1) {
      ready_.insert(path);
      failed_.erase(path);
    } else {
      failed_.insert(path);
    }
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    items_.clear();
    failed_.clear();
    ready_.clear();
    downloading_.clear();
    configs_.clear();
  }

 private:
  // Refused when "AddVBItem" (or "AddVBItem <name>") answers 0; the record gets a new id.
  const PSVirtualBackgroundItem* add(const Bsk::CStringT<char>& path, const std::string& name, std::uint32_t type) {
    if (state_.answer("AddVBItem", 1) != 1 || state_.answer("AddVBItem " + name, 1) != 1) return nullptr;
    std::lock_guard lock(mutex_);
    PSVirtualBackgroundItem item;
    item.name = name;
    item.path = path;
    item.guid = "added-" + std::to_string(++added_);
    item.type = type;
    items_.push_back(item);
    ready_.insert(path.str());
    return &items_.back();
  }
  int added_ = 0;
  SimState& state_;
  SimSinkSet<IPSVideoBkgndConfigSink> sinks_;
  std::mutex mutex_;
  std::vector<PSVirtualBackgroundItem> items_;
  std::set<std::string> ready_;
  std::set<std::string> downloading_;
  std::set<std::string> failed_;
  std::map<PSScene, PSVBConfig> configs_;
};

}  // namespace ps

#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ps/IPSVideoBkgndConfig.h"
#include "ps/SimInterface.h"
#include "ps/SimListedItems.h"
#include "ps/SimSceneValues.h"

namespace ps {

// Backgrounds a test lists, with the paths whose original is present; the
// selection per scene reads back what was written.
class SimVideoBkgndConfig : public SimInterface<IPSVideoBkgndConfig, IPSVideoBkgndConfigSink> {
 public:
  explicit SimVideoBkgndConfig(SimState& state) : SimInterface("IPSVideoBkgndConfig", state) {}

  std::uint32_t GetVBItemCount() override { return items_.count(); }
  const PSVirtualBackgroundItem* GetVBItemAt(std::uint32_t index) override { return items_.at(index); }
  const PSVirtualBackgroundItem* GetVBItemByPath(const Bsk::CStringT<char>& path) override {
    return items_.find([&](const auto& item) { return item.path == path; });
  }
  int IsVBItemReady(const PSVirtualBackgroundItem& item) override { return items_.isReady(item.path.str()) ? 1 : 0; }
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
    return items_.erase([&](const auto& item) { return item.path == path; }) ? 1 : 0;
  }
  int DownloadVBOriginal(const PSVirtualBackgroundItem& item) override {
    state_.call("DownloadVBOriginal", item.path);
    std::lock_guard lock(mutex_);
    downloading_.insert(item.path.str());
    return static_cast<int>(state_.answer("DownloadVBOriginal", 1));
  }
  PSVBConfig GetVBConfig(PSScene scene, bool* mandatory) override {
    state_.call("GetVBConfig", scene, mandatory != nullptr);
    return configs_.get(scene);
  }
  void SetVBConfig(PSScene scene, const PSVBConfig& c) override {
    state_.call("SetVBConfig", scene, c.type, c.path, c.greenScreen, c.pickColor.color.red, c.pickColor.color.green,
                c.pickColor.color.blue, c.pickColor.color.alpha);
    configs_.set(scene, c);
  }

  // Test side.
  void setItems(std::vector<PSVirtualBackgroundItem> items, std::set<std::string> readyPaths) {
    items_.set(std::move(items), std::move(readyPaths));
  }
  const PSVirtualBackgroundItem* AddVBItem(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& name, bool copy,
                                           const Bsk::CStringT<char>& text, std::int32_t kind,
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
    if (result == 1) items_.markReady(path);
    std::lock_guard lock(mutex_);
    downloading_.erase(path);
    if (result == 1)
      failed_.erase(path);
    else
      failed_.insert(path);
  }
  void reset() {
    sinks_.clear();
    items_.clear();
    configs_.clear();
    std::lock_guard lock(mutex_);
    failed_.clear();
    downloading_.clear();
  }

 private:
  // Refused when "AddVBItem" (or "AddVBItem <name>") answers 0; the record gets a new id.
  const PSVirtualBackgroundItem* add(const Bsk::CStringT<char>& path, const std::string& name, std::uint32_t type) {
    if (state_.answer("AddVBItem", 1) != 1 || state_.answer("AddVBItem " + name, 1) != 1) return nullptr;
    PSVirtualBackgroundItem item;
    item.name = name;
    item.path = path;
    item.guid = "added-" + std::to_string(++added_);
    item.type = type;
    return items_.add(std::move(item), path.str());
  }
  std::atomic<int> added_{0};
  SimListedItems<PSVirtualBackgroundItem> items_;
  std::mutex mutex_;
  std::set<std::string> downloading_;
  std::set<std::string> failed_;
  SimSceneRecords<PSVBConfig> configs_;
};

}  // namespace ps

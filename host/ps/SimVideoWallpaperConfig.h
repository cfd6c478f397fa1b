#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ps/IPSVideoWallpaperConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

// Wallpapers a test lists, with the ids whose file is present; the selection
// per scene reads back what was written.
class SimVideoWallpaperConfig : public IPSVideoWallpaperConfig {
 public:
  explicit SimVideoWallpaperConfig(SimState& state) : state_(state), sinks_("IPSVideoWallpaperConfig", state) {}
  void AddSink(IPSVideoWallpaperConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoWallpaperConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoWallpaperConfigSink>& sinks() { return sinks_; }

  std::uint32_t GetWallpaperCount() override {
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(items_.size());
  }
  const PSWallpaperItem* GetWallpaperAt(std::uint32_t index) override {
    std::lock_guard lock(mutex_);
    return index < items_.size() ? &items_[index] : nullptr;
  }
  int IsWallpaperReady(const Bsk::CStringT<char>& id) override {
    std::lock_guard lock(mutex_);
    return ready_.count(id.str()) ? 1 : 0;
  }
  int IsDownloadingWallpaper(const Bsk::CStringT<char>&) override { return 0; }
  int IsDownloadWallpaperFailed(const Bsk::CStringT<char>&) override { return 0; }
  int DownloadWallpaper(const Bsk::CStringT<char>& id) override {
    state_.call("DownloadWallpaper", id);
    return static_cast<int>(state_.answer("DownloadWallpaper", 1));
  }
  PSWallpaperConfig GetWallpaperConfig(PSScene scene, bool* mandatory) override {
    state_.call("GetWallpaperConfig", scene, mandatory != nullptr);
    std::lock_guard lock(mutex_);
    return configs_[scene];
  }
  void SetWallpaperConfig(PSScene scene, const PSWallpaperConfig& config) override {
    state_.call("SetWallpaperConfig", scene, config.path);
    std::lock_guard lock(mutex_);
    configs_[scene] = config;
  }

  void setItems(std::vector<PSWallpaperItem> items, std::set<std::string> readyIDs) {
    std::lock_guard lock(mutex_);
    items_ = std::move(items);
    ready_ = std::move(readyIDs);
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    items_.clear();
    ready_.clear();
    configs_.clear();
  }

 private:
  SimState& state_;
  SimSinkSet<IPSVideoWallpaperConfigSink> sinks_;
  std::mutex mutex_;
  std::vector<PSWallpaperItem> items_;
  std::set<std::string> ready_;
  std::map<PSScene, PSWallpaperConfig> configs_;
};

}  // namespace ps

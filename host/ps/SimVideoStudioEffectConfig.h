/*
 * Simulates the studio-effect settings: item lists by kind, one configuration per scene, and the
 * download progress of each effect's data. A download request puts the type and index into
 * downloading_, and finishDownload later takes them out, marks them ready on success and tells the
 * sinks. One mutex guards these containers. The persist flag is kept apart, as an answer in the
 * shared state.
 */
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ps/IPSVideoStudioEffectConfig.h"
#include "ps/SimInterface.h"

namespace ps {

// The studio-effect styles per kind, their data on disk or downloading, and
// the studio map per scene, read back as written.
class SimVideoStudioEffectConfig : public SimInterface<IPSVideoStudioEffectConfig, IPSVideoStudioEffectConfigSink> {
 public:
  explicit SimVideoStudioEffectConfig(SimState& state) : SimInterface("IPSVideoStudioEffectConfig", state) {}
  // What was written reads back (a seeded answer until then).
  std::int32_t IsStudioEffectSettingPersist(PSScene scene, std::int32_t option) override {
    return state_.fact<std::int32_t>("IsStudioEffectSettingPersist", 0, scene, option);
  }
  void SetStudioEffectSettingPersist(PSScene scene, bool persist) override {
    state_.call("SetStudioEffectSettingPersist", scene, persist);
    // The flag is stored as the answer the getter above asks for, under the same name, so the two
    // strings must stay equal. As it lives in state_, reset() of this class does not clear it.
    state_.setAnswer("IsStudioEffectSettingPersist", persist ? 1 : 0);
  }
  PSStudioEffectConfig GetStudioEffectConfig(PSScene scene) override {
    state_.call("GetStudioEffectConfig", scene);
    std::lock_guard lock(mutex_);
    // A scene without a configuration gets an empty one, which is also added to the map.
    return config_[scene];
  }
  void SetStudioEffectConfig(PSScene scene, const PSStudioEffectConfig& config) override {
    std::string event = "SetStudioEffectConfig " + std::to_string(scene);
    // Each entry is appended as "{key: type index color opacity customFlag}", in the order in
    // which the configuration is iterated. An empty configuration records just the name and the
    // scene.
    for (const auto& [key, c] : config)
      event += " {" + std::to_string(key) + ": " + std::to_string(c.type) + " " + std::to_string(c.index) + " " +
               std::to_string(c.color) + " " + std::to_string(c.opacity) + " " + std::to_string(c.customFlag) + "}";
    state_.record(std::move(event));
    std::lock_guard lock(mutex_);
    config_[scene] = config;
  }

  std::int32_t GetStudioEffectItemCount(std::int32_t kind) override {
    state_.call("GetStudioEffectItemCount", kind);
    std::lock_guard lock(mutex_);
    // find is used rather than operator[], so asking about an unknown kind gives 0 without adding
    // an empty list for it.
    auto it = lists_.find(kind);
    return it == lists_.end() ? 0 : static_cast<std::int32_t>(it->second.size());
  }
  const PSStudioEffectListItem* GetStudioEffectItemAt(std::int32_t kind, std::int32_t position) override {
    std::lock_guard lock(mutex_);
    auto it = lists_.find(kind);
    // The kind and both bounds are checked before the cast to size_t, which would turn a negative
    // position into a huge index. In a list of 3 items position 2 is the last, and 3 gives null.
    if (it == lists_.end() || position < 0 || position >= static_cast<std::int32_t>(it->second.size())) return nullptr;
    // The pointer leads into the stored vector and holds until setItems replaces the list of this
    // kind or reset() clears them all. Replacing another kind's list does not disturb it, since
    // map nodes stay in place.
    return &it->second[static_cast<std::size_t>(position)];
  }
  int IsStudioEffectDataReady(const PSStudioEffectSingleConfig& config) override {
    std::lock_guard lock(mutex_);
    return ready_.count({config.type, config.index}) ? 1 : 0;
  }
  int IsStudioEffectDataDownloading(const PSStudioEffectSingleConfig& config) override {
    std::lock_guard lock(mutex_);
    return downloading_.count({config.type, config.index}) ? 1 : 0;
  }
  int DownloadStudioEffectData(const PSStudioEffectSingleConfig& config) override {
    state_.call("DownloadStudioEffectData", config.type, config.index);
    auto answer = static_cast<int>(state_.answer("DownloadStudioEffectData", 1));
    std::lock_guard lock(mutex_);
    // A seeded answer other than 1 stands for a refusal, and then the data does not show as
    // downloading.
    if (answer == 1) downloading_.insert({config.type, config.index});
    return answer;
  }

  // Test and velt-host side.
  void setItems(std::int32_t kind, std::vector<PSStudioEffectListItem> items) {
    std::lock_guard lock(mutex_);
    lists_[kind] = std::move(items);
  }
  void setDataReady(std::int32_t type, std::int32_t index, bool ready) {
    std::lock_guard lock(mutex_);
    if (ready)
      ready_.insert({type, index});
    else
      ready_.erase({type, index});
  }
  // The download ends; the sinks hear it on the service thread.
  void finishDownload(PSStudioEffectCategory category, const PSStudioEffectSingleConfig& config, std::int32_t status) {
    {
      std::lock_guard lock(mutex_);
      downloading_.erase({config.type, config.index});
      // A status other than 1 only ends the download. Data that was already ready stays ready.
      if (status == 1) ready_.insert({config.type, config.index});
    }
    // The lock has been released by now, so a sink that asks this object about the data does not
    // block on it and already finds the sets updated. The values are captured by copy because the
    // call runs after this method may have returned. Sinks are told of failures too.
    sinks_.fireLater([category, config, status](IPSVideoStudioEffectConfigSink* sink) {
      sink->OnStudioEffectDataDownloaded(category, config, status);
    });
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    config_.clear();
    lists_.clear();
    ready_.clear();
    downloading_.clear();
  }

 private:
  std::mutex mutex_;
  std::map<PSScene, PSStudioEffectConfig> config_;
  std::map<std::int32_t, std::vector<PSStudioEffectListItem>> lists_;
  std::set<std::pair<std::int32_t, std::int32_t>> ready_, downloading_;
};

}  // namespace ps

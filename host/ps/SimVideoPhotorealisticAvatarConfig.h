#pragma once

#include <mutex>
#include <vector>

#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoPhotorealisticAvatarConfig : public IPSVideoPhotorealisticAvatarConfig {
 public:
  explicit SimVideoPhotorealisticAvatarConfig(SimState& state)
      : state_(state), sinks_("IPSVideoPhotorealisticAvatarConfig", state) {}
  void AddSink(IPSVideoPhotorealisticAvatarConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoPhotorealisticAvatarConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoPhotorealisticAvatarConfigSink>& sinks() { return sinks_; }
  int IsPhotorealisticAvatar(const AvatarId& id) override {
    state_.call("IsPhotorealisticAvatar", id.type, id.index);
    return static_cast<int>(state_.answer("IsPhotorealisticAvatar", 0));
  }
  std::uint32_t GetPhotorealisticAvatarCount() override {
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(avatars_.size());
  }
  const PSPhotorealisticAvatarItem* GetPhotorealisticAvatarAt(std::uint32_t index) override {
    std::lock_guard lock(mutex_);
    return index < avatars_.size() ? &avatars_[index] : nullptr;
  }
  int IsPhotorealisticAvatarDataReady(const AvatarId& id) override { return asked("IsPhotorealisticAvatarDataReady", id); }
  int IsDownloadingPhotorealisticAvatar(const AvatarId& id) override {
    return asked("IsDownloadingPhotorealisticAvatar", id);
  }
  int DownloadPhotorealisticAvatar(const AvatarId& id) override { return asked("DownloadPhotorealisticAvatar", id); }

  // Test side.
  void setAvatars(std::vector<PSPhotorealisticAvatarItem> avatars) {
    std::lock_guard lock(mutex_);
    avatars_ = std::move(avatars);
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    avatars_.clear();
  }

 private:
  int asked(const char* query, const AvatarId& id) {
    state_.call(query, id.type, id.index);
    return static_cast<int>(state_.answer(query, 0));
  }
  SimState& state_;
  std::mutex mutex_;
  std::vector<PSPhotorealisticAvatarItem> avatars_;
  SimSinkSet<IPSVideoPhotorealisticAvatarConfigSink> sinks_;
};

}  // namespace ps

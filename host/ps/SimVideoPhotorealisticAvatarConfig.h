#pragma once

#include <mutex>
#include <vector>

#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/SimInterface.h"

namespace ps {

class SimVideoPhotorealisticAvatarConfig
    : public SimInterface<IPSVideoPhotorealisticAvatarConfig, IPSVideoPhotorealisticAvatarConfigSink> {
 public:
  explicit SimVideoPhotorealisticAvatarConfig(SimState& state)
      : SimInterface("IPSVideoPhotorealisticAvatarConfig", state) {}
  int IsPhotorealisticAvatar(const AvatarId& id) override {
    return state_.fact("IsPhotorealisticAvatar", 0, id.type, id.index);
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
  int asked(const char* query, const AvatarId& id) { return state_.fact(query, 0, id.type, id.index); }
  std::mutex mutex_;
  std::vector<PSPhotorealisticAvatarItem> avatars_;
};

}  // namespace ps

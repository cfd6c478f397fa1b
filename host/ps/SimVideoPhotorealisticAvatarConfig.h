#pragma once

#include <vector>

#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/SimInterface.h"
#include "ps/SimListedItems.h"

namespace ps {

class SimVideoPhotorealisticAvatarConfig
    : public SimInterface<IPSVideoPhotorealisticAvatarConfig, IPSVideoPhotorealisticAvatarConfigSink> {
 public:
  explicit SimVideoPhotorealisticAvatarConfig(SimState& state)
      : SimInterface("IPSVideoPhotorealisticAvatarConfig", state) {}
  int IsPhotorealisticAvatar(const AvatarId& id) override {
    return state_.fact("IsPhotorealisticAvatar", 0, id.type, id.index);
  }
  std::uint32_t GetPhotorealisticAvatarCount() override { return avatars_.count(); }
  const PSPhotorealisticAvatarItem* GetPhotorealisticAvatarAt(std::uint32_t index) override {
    return avatars_.at(index);
  }
  int IsPhotorealisticAvatarDataReady(const AvatarId& id) override { return asked("IsPhotorealisticAvatarDataReady", id); }
  int IsDownloadingPhotorealisticAvatar(const AvatarId& id) override {
    return asked("IsDownloadingPhotorealisticAvatar", id);
  }
  int DownloadPhotorealisticAvatar(const AvatarId& id) override { return asked("DownloadPhotorealisticAvatar", id); }

  // Test side.
  void setAvatars(std::vector<PSPhotorealisticAvatarItem> avatars) { avatars_.set(std::move(avatars), {}); }
  void reset() {
    sinks_.clear();
    avatars_.clear();
  }

 private:
  int asked(const char* query, const AvatarId& id) { return state_.fact(query, 0, id.type, id.index); }
  SimListedItems<PSPhotorealisticAvatarItem> avatars_;
};

}  // namespace ps

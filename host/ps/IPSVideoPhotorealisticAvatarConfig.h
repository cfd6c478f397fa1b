#pragma once

#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"
#include <cstdint>

#include "ps/PSTypes.h"

namespace ps {

class IPSVideoPhotorealisticAvatarConfig {
 public:
  virtual ~IPSVideoPhotorealisticAvatarConfig() = default;
  virtual void AddSink(IPSVideoPhotorealisticAvatarConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoPhotorealisticAvatarConfigSink* sink) = 0;
  // Non-zero when the avatar is one of the user's photorealistic avatars.
  virtual int IsPhotorealisticAvatar(const AvatarId& avatarID) = 0;
  virtual std::uint32_t GetPhotorealisticAvatarCount() = 0;
  // Null past the end.
  virtual const PSPhotorealisticAvatarItem* GetPhotorealisticAvatarAt(std::uint32_t index) = 0;
  virtual int IsPhotorealisticAvatarDataReady(const AvatarId& avatarID) = 0;
  virtual int IsDownloadingPhotorealisticAvatar(const AvatarId& avatarID) = 0;
  virtual int DownloadPhotorealisticAvatar(const AvatarId& avatarID) = 0;
};

}  // namespace ps

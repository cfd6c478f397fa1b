#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// The meeting's stored background: kind 0 none, 1 image, 2 video, 3 blur;
// smart keying cuts the person out without a green screen; the key colour is
// one byte per channel.
struct BskVideoBkgndSetting {
  std::int32_t bkg_type_ = 0;
  Bsk::CStringT<char> path_;
  bool is_smart_ = true;
  std::uint8_t color_r_ = 0;
  std::uint8_t color_g_ = 0;
  std::uint8_t color_b_ = 0;
  std::uint8_t color_a_ = 0;
};

// The meeting's avatar selection; {-1, -1} is none. The third value is kept as read.
struct Bsk3DAvatarSetting {
  std::int32_t type = -1;
  std::int32_t index = -1;
  std::int32_t value = 0;
};

// Camera options of the meeting: 1 while on.
class IBskVideoSettingAPI {
 public:
  virtual ~IBskVideoSettingAPI() = default;
  virtual int IsPoseCorrectionEnabled() = 0;
  virtual void EnablePoseCorrection(bool enable) = 0;
  virtual int IsPortraitLightingEnabled() = 0;
  virtual void EnablePortraitLighting(bool enable) = 0;
  virtual int IsLowLightEnabled() = 0;
  virtual int IsAutoLowLightEnabled() = 0;
  virtual int IsTouchUpEnabled() = 0;
};

// The user's own cartoon avatars.
class IBskCustomAvatarDataAPI {
 public:
  virtual ~IBskCustomAvatarDataAPI() = default;
  virtual std::int32_t GetCustom3DAvatarCount() = 0;
};

// The photorealistic avatars the meeting keeps.
class IBskPhotorealisticAvatarAPI {
 public:
  virtual ~IBskPhotorealisticAvatarAPI() = default;
  // Non-zero when avatars of the type are photorealistic.
  virtual int IsPhotorealisticAvatarType(std::int32_t type) = 0;
};

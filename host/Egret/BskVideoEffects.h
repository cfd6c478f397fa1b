#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"
#include "Plover/ConfVideoBackgroundItem.h"
#include "Plover/FaceMakeupItem.h"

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

// An avatar by kind and index; {-1, -1} is none.
struct AvatarId {
  std::int32_t type = -1;
  std::int32_t index = -1;
};

// One of the user's photorealistic avatars; status 10 is ready.
struct BskPhotorealisticAvatarItem {
  std::int32_t type = -1;
  std::int32_t index = -1;
  std::int32_t status = 0;
};

// The photorealistic avatars the meeting keeps.
class IBskPhotorealisticAvatarAPI {
 public:
  virtual ~IBskPhotorealisticAvatarAPI() = default;
  // Non-zero when avatars of the type are photorealistic.
  virtual int IsPhotorealisticAvatarType(std::int32_t type) = 0;
  virtual std::int32_t GetAvatarCount() = 0;
  // Null past the end.
  virtual const BskPhotorealisticAvatarItem* GetAvatarAt(std::int32_t index) = 0;
  virtual int IsAvatarDataReady(const AvatarId& avatarID) = 0;
  virtual int IsDownloadingAvatar(const AvatarId& avatarID) = 0;
  virtual int DownloadAvatar(const AvatarId& avatarID) = 0;
};


// An applied filter by kind and index.
struct BskFaceMakeupID {
  std::int32_t type = -1;
  std::int32_t index = -1;
};

// The camera behind a render view.
class IBskVideoDeviceController {
 public:
  virtual ~IBskVideoDeviceController() = default;
  // Empty while the controller has no camera.
  virtual Bsk::CStringT<char> GetCameraDeviceId() = 0;
};

// One of the meeting's video renders; its view is the native view it draws in.
class IBskRenderObject {
 public:
  virtual ~IBskRenderObject() = default;
  virtual int IsBound() = 0;
  virtual std::int32_t GetRenderKind() = 0;
  virtual void* GetView() = 0;
  virtual IBskVideoDeviceController* GetVideoDeviceController() = 0;
};

// One studio effect as the meeting stores it, per category (0 lip, 1
// moustache, 2 eyebrows). Index -1 is none applied; the colour holds red in
// the lowest byte; opacity runs from 0 to 100.
struct BskStudioEffectSettingData {
  std::int32_t category = -1;
  std::int32_t type = -1;
  std::int32_t index = -1;
  std::int32_t isCustom = 0;
  std::uint64_t color = 0;
  std::uint8_t opacity = 0;
};

// The face-makeup styles (filters and studio effects) and their data.
class IBskFaceMakeupDataAPI {
 public:
  using Item = velt_data::FaceMakeupItem_s;
  virtual ~IBskFaceMakeupDataAPI() = default;
  virtual void Prepare(std::int32_t option) = 0;
  virtual void GetAppliedFaceMakeupIDs(std::vector<BskFaceMakeupID>& ids) = 0;
  // The styles of a list kind (3 eyebrows, 2 moustache, 4 lip); null past the end.
  virtual std::int32_t GetFaceMakeupItemCount(std::int32_t kind) = 0;
  virtual const Item* GetFaceMakeupItemAt(std::int32_t kind, std::int32_t position) = 0;
  // A style's data by type and index: 1 when present, downloading, or the download accepted.
  virtual int IsFaceMakeupDataReady(std::int32_t type, std::int32_t index) = 0;
  virtual int IsFaceMakeupDataDownloading(std::int32_t type, std::int32_t index) = 0;
  virtual int DownloadFaceMakeupData(std::int32_t type, std::int32_t index) = 0;
};

// The meeting's list of virtual backgrounds. Records stay valid until the
// list changes; null when there is none.
class IBskVirtualBkgndAPI {
 public:
  using Item = velt_data::ConfVideoBackgroundItem_s;
  virtual ~IBskVirtualBkgndAPI() = default;
  virtual int Prepare() = 0;
  virtual std::int32_t GetVirtualBkgndCount() = 0;
  virtual const Item* GetVirtualBkgndAt(std::int32_t index) = 0;
  virtual const Item* FindVirtualBkgndByGUID(const Bsk::CStringT<char>& guid) = 0;
  virtual const Item* FindVirtualBkgndByPath(const Bsk::CStringT<char>& path) = 0;
  // 1 when a background of the path was removed.
  virtual int RemoveVirtualBkgnd(const Bsk::CStringT<char>& path) = 0;
  virtual int IsVirtualBkgndReady(const Item& item) = 0;
  virtual int IsDownloadingVirtualBkgnd(const Item& item) = 0;
  virtual int IsDownloadVirtualBkgndFailed(const Item& item) = 0;
  // 1 when the download of the original started.
  virtual int DownloadVirtualBkgnd(const Item& item) = 0;
  virtual const Item* FindVirtualBkgndBySHA256(const Bsk::CStringT<char>& sha256) = 0;
  // The new record, or null when the file was not added.
  virtual const Item* AddVirtualBkgndImage(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& name,
                                           bool copy, const Bsk::CStringT<char>& text, std::int32_t kind,
                                           const Bsk::CStringT<char>& eventID, std::int32_t reserved,
                                           bool isVBGen) = 0;
  virtual const Item* AddVirtualBkgndVideo(const Bsk::CStringT<char>& path) = 0;
};

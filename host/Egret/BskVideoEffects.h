#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"
#include "Plover/ConfVideoBackgroundItem.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "Plover/Custom3DAvatarElement.h"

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
  // Non-zero while the own video is mirrored; locked says whether the user may change it.
  virtual int IsMirrorMyVideoEnabled(bool& locked) = 0;

  // The camera appearance: states (1 on) and levels, each read setting a
  // locked flag the caller cleared (a null flag where it may be absent).
  virtual void EnableTouchUp(bool enable) = 0;
  virtual int GetTouchUpState(bool* locked) = 0;
  virtual int GetPoseCorrectionState(bool* locked) = 0;
  virtual int GetPoseCorrectionLevel(bool* locked) = 0;
  // 1 when the level is taken.
  virtual int SetPoseCorrectionLevel(int level) = 0;
  virtual int GetTouchUpLevel(bool* locked) = 0;
  virtual void SetTouchUpLevel(int level) = 0;
  virtual int GetLowLightState(bool* locked) = 0;
  virtual void EnableLowLight(bool enable) = 0;
  // Not 0 in automatic mode.
  virtual int GetAutoLowLightMode(bool* locked) = 0;
  virtual void SetAutoLowLightMode(bool automatic) = 0;
  virtual int GetLowLightLevel(bool* locked) = 0;
  virtual void SetLowLightLevel(int level) = 0;
  virtual int GetPortraitLightingState(bool* locked) = 0;
};

// An avatar by kind and index; {-1, -1} is none.
struct AvatarId {
  std::int32_t type = -1;
  std::int32_t index = -1;
};

// One of the user's own cartoon avatars; its thumbnail is a file.
struct BskCustom3DAvatarItem {
  std::int32_t type = -1;
  std::int32_t index = -1;
  Bsk::CStringT<char> thumbPath;
  velt_data::Custom3DAvatarComponent component = {};
  // Non-zero: Apply saves a new avatar instead of overwriting this one.
  std::int32_t createOnSave = 0;
};

// The user's own cartoon avatars, their data and the default parts a new
// avatar starts from: 1 (non-zero) when present, downloading or accepted.
class IBskCustomAvatarDataAPI {
 public:
  virtual ~IBskCustomAvatarDataAPI() = default;
  virtual std::int32_t GetCustom3DAvatarCount() = 0;
  // Null past the end.
  virtual const BskCustom3DAvatarItem* GetCustom3DAvatarAt(std::int32_t index) = 0;
  virtual int IsCustom3DAvatarDataReady(const AvatarId& avatarID) = 0;
  virtual int IsDownloadingCustom3DAvatar(const AvatarId& avatarID) = 0;
  virtual int DownloadCustom3DAvatar(const AvatarId& avatarID, std::int32_t option) = 0;
  virtual int IsDefaultComponentReady() = 0;
  virtual int IsDownloadingDefaultComponent() = 0;
  virtual int DownloadDefaultComponent(std::int32_t option) = 0;
  // The store's parts of a category, by index from 0; null past the end.
  virtual std::int32_t GetElementCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElement_s* GetElementAt(std::int32_t category, std::int32_t index) = 0;
  virtual std::int32_t GetElementColorCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElementColor_s* GetElementColorAt(std::int32_t category,
                                                                           std::int32_t index) = 0;
  virtual std::int32_t GetElementEffectCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElementEffect_s* GetElementEffectAt(std::int32_t category,
                                                                             std::int32_t index) = 0;
  // An element's data: 1 when present, downloading, or the download accepted.
  virtual int IsElementDataReady(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual int IsDownloadingElement(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual int DownloadElement(const velt_data::Custom3DAvatarElementId& elementID, std::int32_t option) = 0;
  // The avatar of the id; null when there is none.
  virtual const BskCustom3DAvatarItem* GetCustom3DAvatarById(const AvatarId& avatarID) = 0;
  // A new avatar of the component with that thumbnail; fills its id. 1 when created.
  virtual int CreateCustom3DAvatar(const velt_data::Custom3DAvatarComponent& component,
                                   const Bsk::CStringT<char>& thumbPath, AvatarId& avatarID) = 0;
  // The avatar of the id made of the component with that thumbnail; non-zero when stored.
  virtual int UpdateCustom3DAvatar(const AvatarId& avatarID, const velt_data::Custom3DAvatarComponent& component,
                                   const Bsk::CStringT<char>& thumbPath) = 0;
  // What a new avatar starts from.
  virtual velt_data::Custom3DAvatarComponent GetDefaultComponent() = 0;
  // 1 when removed.
  virtual int DeleteCustom3DAvatar(const AvatarId& avatarID) = 0;
};

// An applied filter by kind and index.
// How the meeting applies a component to a custom-avatar preview; the
// settings pass it all zero, its text empty.
struct BskCustom3DAvatarPreviewOptions {
  std::int32_t flags = 0;
  std::int32_t mode = 0;
  Bsk::CStringT<char> extra;
};

struct BskFaceMakeupID {
  std::int32_t type = -1;
  std::int32_t index = -1;
};

// One downloadable face-makeup item (filters are list kind 1, animal
// avatars 5): its thumbnail, display name and image data are files.
struct BskFaceMakeupItem {
  std::int32_t type = 0;
  std::int32_t index = 0;
  Bsk::CStringT<char> thumbPath;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> dataPath;
};

// A stored studio effect per category (lip 0, moustache 1, eyebrows 2);
// index -1 is none, opacity 0 to 100.
struct BskStudioEffectSettingData {
  std::int32_t category = 0;
  std::int32_t type = 0;
  std::int32_t index = -1;
  std::int32_t customFlag = 0;
  std::uint64_t color = 0;
  std::uint8_t opacity = 0;
};

// What the preview is told to draw for one studio-effect kind.
struct BskStudioEffectApplyData {
  std::int32_t reserved = -1;
  std::int32_t index = -1;
  std::uint64_t color = 0;
  std::uint8_t opacity = 0;
};

// A filter's image data handed to the preview: the decoded pixels and a
// reserved 0.
struct BskImageHandle {
  const void* bitmap = nullptr;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::int32_t reserved = 0;
};

// The camera behind a render view, and the effects drawn on its preview.
class IBskVideoDeviceController {
 public:
  virtual ~IBskVideoDeviceController() = default;
  // Empty while the controller has no camera.
  virtual Bsk::CStringT<char> GetCameraDeviceId() = 0;
  virtual void DisableAllVideoFilters() = 0;
  // image is null for kinds that need no image data.
  virtual void ApplyFaceMakeupItem(std::int32_t type, std::int32_t index, int enabled, const BskImageHandle* image) = 0;
  virtual void ApplyStudioEffect(std::int32_t kind, const BskStudioEffectApplyData& data) = 0;
  virtual void RemoveStudioEffect(std::int32_t kind) = 0;
  virtual void RemoveAllStudioEffects() = 0;
};

// One of the meeting's video renders; its view is the native view it draws in.
class IBskRenderObject {
 public:
  virtual ~IBskRenderObject() = default;
  virtual int IsBound() = 0;
  virtual std::int32_t GetRenderKind() = 0;
  virtual void* GetView() = 0;
  virtual IBskVideoDeviceController* GetVideoDeviceController() = 0;
  // The camera picture's colour (red, green, blue, alpha) at a point of the
  // view, in points from its top left; left as it was when there is no picture.
  virtual void GetPickColor(std::uint8_t* rgba, float x, float y) = 0;
};

// The face-makeup items and their data. Records stay valid until the list
// changes; null when there is none.
class IBskFaceMakeupDataAPI {
 public:
  virtual ~IBskFaceMakeupDataAPI() = default;
  virtual void Prepare(std::int32_t option) = 0;
  virtual void GetAppliedFaceMakeupIDs(std::vector<BskFaceMakeupID>& ids) = 0;
  virtual std::int32_t GetItemCount(std::int32_t listKind) = 0;
  virtual const BskFaceMakeupItem* GetItemAt(std::int32_t listKind, std::int32_t position) = 0;
  virtual const BskFaceMakeupItem* GetItem(std::int32_t type, std::int32_t index) = 0;
  // Non-zero when the item's data is present / must be downloaded / is downloading / started downloading.
  virtual int IsItemDataReady(std::int32_t type, std::int32_t index) = 0;
  virtual int NeedDownloadItem(std::int32_t type, std::int32_t index) = 0;
  virtual int IsItemDownloading(std::int32_t type, std::int32_t index) = 0;
  virtual int DownloadItem(std::int32_t type, std::int32_t index) = 0;
  // Non-zero when items of the kind are drawn from image data.
  virtual int NeedImageData(std::int32_t type) = 0;
  // Deletes the item for the user; 1 when it was listed.
  virtual int RemoveItem(std::int32_t type, std::int32_t index) = 0;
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
  virtual const Item* AddVirtualBkgndImage(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& name, bool copy,
                                           const Bsk::CStringT<char>& text, std::int32_t kind,
                                           const Bsk::CStringT<char>& eventID, std::int32_t reserved, bool isVBGen) = 0;
  virtual const Item* AddVirtualBkgndVideo(const Bsk::CStringT<char>& path) = 0;
};

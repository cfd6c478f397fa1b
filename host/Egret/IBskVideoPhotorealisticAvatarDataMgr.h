#pragma once

#include <cstdint>

#include "Egret/BskVideoEffects.h"
#include "Plover/CStringT.h"
#include "Plover/PhotorealisticAvatarElement.h"

// One of the user's photorealistic avatars; status 10 is ready.
struct BskPhotorealisticAvatarItem {
  std::int32_t type = -1;
  std::int32_t index = -1;
  std::int32_t status = 0;
  Bsk::CStringT<char> thumbPath = {};
};

// The photorealistic avatars the meeting keeps, the photo a new one is made
// from, and the elements (garments are category 2) with their previews.
// Requests answer 1 when done or accepted; records are the meeting's, valid
// until its lists change, null when there is none.
class IBskVideoPhotorealisticAvatarDataMgr {
 public:
  virtual ~IBskVideoPhotorealisticAvatarDataMgr() = default;
  // Non-zero when avatars of the type are photorealistic.
  virtual int IsPhotorealisticAvatarType(std::int32_t type) = 0;
  virtual std::int32_t GetAvatarCount() = 0;
  virtual const BskPhotorealisticAvatarItem* GetAvatarAt(std::int64_t index) = 0;
  virtual const BskPhotorealisticAvatarItem* GetAvatarById(const AvatarId& avatarID) = 0;
  virtual int RemoveAvatar(const AvatarId& avatarID) = 0;
  virtual int IsAvatarDataReady(const AvatarId& avatarID) = 0;
  virtual int IsDownloadingAvatar(const AvatarId& avatarID) = 0;
  virtual int DownloadAvatar(const AvatarId& avatarID) = 0;

  // The photo of a new avatar (style 0 realistic, 1 stylized).
  virtual int UploadPhoto(const Bsk::CStringT<char>& path, std::int64_t style) = 0;
  // Fills the id of the avatar it starts.
  virtual int GenerateAvatar(AvatarId* avatarID, const Bsk::CStringT<char>& fileID) = 0;
  // 3 when the uploaded photo failed moderation.
  virtual std::int32_t GetImageModerationState() = 0;

  virtual std::int32_t GetElementCount(std::int32_t category) = 0;
  virtual const velt_data::PhotorealisticAvatarElement_s* GetElementAt(std::int32_t category, std::int64_t index) = 0;
  virtual const velt_data::PhotorealisticAvatarElement_s* GetElementById(
      const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual int IsGarmentPreviewDownloaded(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual int IsGarmentPreviewDownloading(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual void DownloadGarmentPreview(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual velt_data::PhotorealisticAvatarPreviewConfig GetGarmentPreviewConfig(
      const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual velt_data::PhotorealisticAvatarPreviewConfig GetDefaultPreviewConfig() = 0;
};

// The name it had; callers move to the one above.
using IBskPhotorealisticAvatarAPI = IBskVideoPhotorealisticAvatarDataMgr;

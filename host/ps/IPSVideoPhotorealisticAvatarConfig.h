#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

// The user's photorealistic avatars, the photo a new one is made from, and
// the elements (garments are category 2) with their previews. Requests
// answer 1 when done or accepted; records are the service's, valid until
// its lists change, null when there is none.
class IPSVideoPhotorealisticAvatarConfig {
 public:
  virtual ~IPSVideoPhotorealisticAvatarConfig() = default;
  virtual void AddSink(IPSVideoPhotorealisticAvatarConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoPhotorealisticAvatarConfigSink* sink) = 0;
  // Non-zero when the avatar is one of the user's photorealistic avatars.
  virtual int IsPhotorealisticAvatar(const AvatarId& avatarID) = 0;
  virtual std::int32_t GetPhotorealisticAvatarCount() = 0;
  virtual const PSPhotorealisticAvatarItem* GetPhotorealisticAvatarAt(std::uint32_t index) = 0;
  virtual const PSPhotorealisticAvatarItem* GetPhotorealisticAvatarById(const AvatarId& avatarID) = 0;
  virtual int RemovePhotorealisticAvatar(const AvatarId& avatarID) = 0;
  virtual int IsPhotorealisticAvatarDataReady(const AvatarId& avatarID) = 0;
  virtual int IsDownloadingPhotorealisticAvatar(const AvatarId& avatarID) = 0;
  virtual int DownloadPhotorealisticAvatar(const AvatarId& avatarID) = 0;

  // The photo of a new avatar (style 0 realistic, 1 stylized); the end comes
  // as OnUploadPhotorealisticAvatarPhoto.
  virtual int UploadPhotorealisticAvatarPhoto(const Bsk::CStringT<char>& path, std::int64_t style) = 0;
  // Fills the id of the avatar it starts; the end comes as OnGeneratePhotorealisticAvatar.
  virtual int GeneratePhotorealisticAvatar(AvatarId* avatarID, const Bsk::CStringT<char>& fileID) = 0;
  // 3 when the uploaded photo failed moderation.
  virtual std::int32_t GetImageModerationStatus() = 0;

  virtual std::int32_t GetElementCount(std::int32_t category) = 0;
  virtual const velt_data::PhotorealisticAvatarElement_s* GetElementAt(std::int32_t category, std::int64_t index) = 0;
  virtual const velt_data::PhotorealisticAvatarElement_s* GetElementById(
      const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual int IsGarmentPreviewDownloaded(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual int IsGarmentPreviewDownloading(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  // The end comes as OnPhotorealisticAvatarPreviewGarmentDownloaded.
  virtual void DownloadGarmentPreview(const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual velt_data::PhotorealisticAvatarPreviewConfig GetGarmentPreviewConfig(
      const velt_data::Custom3DAvatarElementId& elementID) = 0;
  virtual velt_data::PhotorealisticAvatarPreviewConfig GetDefaultPreviewConfig() = 0;
};

}  // namespace ps

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ImageIO/ImageIOBitmap.h"
#include "Plover/RealisticAvatarSeed.h"
#include "ps/PSTypes.h"

// The simulated service's photorealistic avatars, for tests and velt-host.
// Each request's answer can also be seeded by its name with setAnswer
// ("GeneratePhotorealisticAvatar", "StartBioInfoVerify", ...).
namespace ps_controls {
// Stored avatars, garments and their previews, the default preview, the
// video model's and moderation's states and the virtual cameras, in the
// form RealisticAvatarSeed reads; NO with the reason leaves all as it was.
bool seedRealisticAvatars(const nlohmann::json& seed, std::string* error = nullptr);
void setVirtualCamera(const std::string& deviceID, bool virtualCamera);
// What the module last set: the creation mode and the preview's avatar.
bool photoAvatarCreateMode();
ps::PS3dAvatarConfig previewPhotorealisticAvatar();
// What the face checks of a photo find, on every camera.
void setPhotoCompliance(const RealisticPhotoCompliance& compliance);
// The picture a view's render (which must exist) takes; none: it takes none.
void setRenderSnapshot(void* view, std::optional<ImageIOBitmap> picture);

// Long work ending: each changes the state as the result says, then tells
// the sinks on the service thread and waits.
void finishVideoModelDownload(bool success);
void finishGarmentPreviewDownload(velt_data::Custom3DAvatarElementId elementID, std::uint32_t result);
void finishStylePreviewDownload(std::uint32_t result);
void finishPhotoUpload(bool success);
// 1 stores the avatar, ready to list.
void finishAvatarGeneration(std::uint32_t result, ps::AvatarId avatarID);
void finishRealisticAvatarDownload(std::uint32_t result, ps::AvatarId avatarID);
}  // namespace ps_controls

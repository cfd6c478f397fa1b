#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Egret/BskVideoEffects.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Plover/RealisticAvatarSeed.h"

class VLRealisticAvatarProtocol;

// The simulated meeting's photorealistic avatars, for tests and velt-host.
// Each request's answer can also be seeded by its name with setAnswer
// ("GenerateAvatar", "EnableBioInfoVerify", ...).
namespace egret_controls {
// Stored avatars, garments and their previews, the default preview, the
// video model's and moderation's states and the virtual cameras, in the
// form RealisticAvatarSeed reads; NO with the reason leaves all as it was.
bool seedRealisticAvatars(const nlohmann::json& seed, std::string* error = nullptr);
void setVirtualCamera(const std::string& deviceID, bool virtualCamera);
// What the module last set: the creation mode and the preview's avatar.
bool photoAvatarCreateMode();
Bsk3DAvatarSetting previewPhotorealisticAvatarSetting();
void setPhotoCompliance(const RealisticPhotoCompliance& compliance);
// The picture a window's handle gives (none: it gives none).
void setWindowPicture(void* windowHandle, std::optional<ImageIOBitmap> picture);

// Posts one event to VLRealisticAvatarProtocol's targets through the router,
// as the meeting does on the main queue, or at once from a thread of the
// meeting's own (the pool).
void postRealisticAvatarEvent(std::function<void(VLRealisticAvatarProtocol&)> event, bool fromHostThread = false);
// Long work ending: each changes the state as the result says, then posts
// its event on the main queue.
void finishGarmentPreviewDownload(velt_data::Custom3DAvatarElementId elementID, std::uint32_t result);
void finishStylePreviewDownload(std::uint32_t result);
void finishPhotoUpload(bool success);
// 1 stores the avatar, ready to list.
void finishAvatarGeneration(std::uint32_t result, AvatarId avatarID);
}  // namespace egret_controls

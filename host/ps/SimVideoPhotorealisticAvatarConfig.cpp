/*
 * Answers requests about photorealistic avatars and garments by combining two sources: the store,
 * which holds the simulated data, and the shared state, which records requests and can hold an
 * answer seeded by a test. Where both apply, the store's value is the default and the seeded
 * answer wins. Requests that change something, such as removing or generating an avatar, look at
 * the final answer first and touch the store only when it is 1.
 */
#include "ps/SimVideoPhotorealisticAvatarConfig.h"

#include <fstream>

#include "ImageIO/ImageIO.h"

namespace ps {

namespace {
// What the photo file holds, as the service reads it: PNG and JPEG tell
// themselves apart by their first byte.
std::string describeImageFile(const std::string& path) {
  // The whole image is decoded first, so a missing or broken file ends here and the first byte is
  // looked at only for a file that decodes.
  auto bitmap = ImageIOReadFile(path);
  if (!bitmap) return "unreadable";
  char first = 0;
  std::ifstream(path, std::ios::binary).read(&first, 1);
  // JPEG data starts with 0xFF. The cast is needed because a plain char may be signed, and the
  // byte would then compare as -1. Whatever else decodes is called png. A JPEG of 640 by 480 gives
  // "jpeg 640x480".
  return std::string(static_cast<unsigned char>(first) == 0xFF ? "jpeg " : "png ") + std::to_string(bitmap->width) +
         "x" + std::to_string(bitmap->height);
}
using Download = RealisticAvatarSeed::Download;
}  // namespace

std::int32_t SimVideoPhotorealisticAvatarConfig::GetPhotorealisticAvatarCount() {
  return static_cast<std::int32_t>(state_.answer("GetPhotorealisticAvatarCount", store_.avatarCount()));
}

const PSPhotorealisticAvatarItem* SimVideoPhotorealisticAvatarConfig::GetPhotorealisticAvatarById(const AvatarId& id) {
  state_.call("GetPhotorealisticAvatarById", id.type, id.index);
  return store_.avatarById(id);
}

int SimVideoPhotorealisticAvatarConfig::RemovePhotorealisticAvatar(const AvatarId& id) {
  state_.call("RemovePhotorealisticAvatar", id.type, id.index);
  // The default is 1 for an avatar the store has and 0 otherwise. A seeded 0 therefore refuses the
  // removal and leaves the avatar listed, even though it exists.
  auto answer = static_cast<int>(state_.answer("RemovePhotorealisticAvatar", store_.hasAvatar(id)));
  if (answer == 1) store_.removeAvatar(id);
  return answer;
}

int SimVideoPhotorealisticAvatarConfig::UploadPhotorealisticAvatarPhoto(const Bsk::CStringT<char>& path,
                                                                        std::int64_t style) {
  // The file is read at the time of the request, so the record shows what it held then, even if
  // the caller deletes it afterwards. The description does not influence the answer: an unreadable
  // file still gets 1 unless a test seeded something else.
  state_.call("UploadPhotorealisticAvatarPhoto", path, style, describeImageFile(path.str()));
  return static_cast<int>(state_.answer("UploadPhotorealisticAvatarPhoto", 1));
}

// A refusal writes nothing into the id.
int SimVideoPhotorealisticAvatarConfig::GeneratePhotorealisticAvatar(AvatarId* avatarID,
                                                                     const Bsk::CStringT<char>& fileID) {
  state_.call("GeneratePhotorealisticAvatar", fileID);
  auto answer = static_cast<int>(state_.answer("GeneratePhotorealisticAvatar", 1));
  // The generation starts only when there is an id to write to. With a null pointer the answer can
  // still be 1, but the store is left as it was.
  if (answer == 1 && avatarID) *avatarID = store_.startGeneration();
  return answer;
}

std::int32_t SimVideoPhotorealisticAvatarConfig::GetImageModerationStatus() {
  return state_.fact<std::int32_t>("GetImageModerationStatus", store_.moderation());
}

std::int32_t SimVideoPhotorealisticAvatarConfig::GetElementCount(std::int32_t category) {
  return state_.fact<std::int32_t>("GetElementCount", store_.elementCount(category), category);
}

const velt_data::PhotorealisticAvatarElement_s* SimVideoPhotorealisticAvatarConfig::GetElementById(
    const velt_data::Custom3DAvatarElementId& id) {
  state_.call("GetElementById", id.type, id.index);
  return store_.elementById(id);
}

int SimVideoPhotorealisticAvatarConfig::IsGarmentPreviewDownloaded(const velt_data::Custom3DAvatarElementId& id) {
  // This and the downloading query compare the same preview state with different values, so
  // without seeded answers at most one of them is true for a garment.
  return state_.fact("IsGarmentPreviewDownloaded", store_.previewState(id) == Download::Downloaded, id.type, id.index);
}

int SimVideoPhotorealisticAvatarConfig::IsGarmentPreviewDownloading(const velt_data::Custom3DAvatarElementId& id) {
  return state_.fact("IsGarmentPreviewDownloading", store_.previewState(id) == Download::Downloading, id.type,
                     id.index);
}

void SimVideoPhotorealisticAvatarConfig::DownloadGarmentPreview(const velt_data::Custom3DAvatarElementId& id) {
  state_.call("DownloadGarmentPreview", id.type, id.index);
  store_.startPreviewDownload(id);
}

velt_data::PhotorealisticAvatarPreviewConfig SimVideoPhotorealisticAvatarConfig::GetGarmentPreviewConfig(
    const velt_data::Custom3DAvatarElementId& id) {
  state_.call("GetGarmentPreviewConfig", id.type, id.index);
  return store_.previewConfig(id);
}

velt_data::PhotorealisticAvatarPreviewConfig SimVideoPhotorealisticAvatarConfig::GetDefaultPreviewConfig() {
  state_.call("GetDefaultPreviewConfig");
  return store_.defaultPreview();
}

}  // namespace ps

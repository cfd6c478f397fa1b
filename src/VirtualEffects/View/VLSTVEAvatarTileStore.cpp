/*
 * Forwards an avatar tile's storage work to the avatar managers: counting, removing, saving
 * pictures and rendering thumbnails. It keeps no state of its own here.
 */
#include "VirtualEffects/View/VLSTVEAvatarTileStore.h"

#include "Avatar/Editor/VLSTHumanAvatarMgr.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSettingHelper.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"

std::int32_t VLSTVEAvatarTileStore::cartoonCount() {
  // A missing count reads as 0, so callers cannot tell it from an empty collection.
  return static_cast<std::int32_t>(VLSTHumanAvatarBackend::customAvatarCount().value_or(0));
}

bool VLSTVEAvatarTileStore::hasRealisticStore() {
  return VLSTRealisticAvatarHelper::shared()->getPhotorealisticAvatarDataMgr() != nullptr;
}

void VLSTVEAvatarTileStore::removeRealistic(const Id& id) { VLSTRealisticAvatarHelper::shared()->removeAvatarWithId(&id); }

std::optional<std::string> VLSTVEAvatarTileStore::deleteConfirmationText(bool isEffective) {
  // Text comes back only for an effective avatar during a meeting; nullopt in the other three
  // combinations means there is no text to show.
  if (!isEffective || !VLSettingHelper::isInMeeting()) return std::nullopt;
  return std::string(kVideoOnText);
}

std::string VLSTVEAvatarTileStore::saveImage(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

std::string VLSTVEAvatarTileStore::renderThumbnail(const velt_data::Custom3DAvatarComponent& component) {
  return VLSTHumanAvatarMgr::getHumanAvatarThumbnailPicPath(component);
}

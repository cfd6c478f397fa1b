/*
 * Supplies the avatar tile model with meeting-process data. The record functions copy ids, paths
 * and names out of untyped conference records, and the others pass questions about data, settings
 * and policy to the effects backend. Keeping the casts here lets the same tile template serve both
 * processes.
 */
#include "VirtualEffects/Model/VLVECollectionItemAvatarModel.h"

#include "Egret/BskVideoEffects.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

namespace {
VLVirtualEffectsBackend& backend() { return VLVirtualEffectsCopy::backend(); }
}  // namespace

std::pair<AvatarId, std::string> VLVEAvatarTraits::customRecord(const void* record) {
  // The pointer must be non-null and really point to this record type, since the cast cannot check
  // either.
  const auto& item = *static_cast<const BskCustom3DAvatarItem*>(record);
  return {{item.type, item.index}, item.thumbPath.str()};
}

std::pair<AvatarId, std::string> VLVEAvatarTraits::realisticRecord(const void* record) {
  const auto& item = *static_cast<const BskPhotorealisticAvatarItem*>(record);
  return {{item.type, item.index}, item.thumbPath.str()};
}

VLVEAvatarTraits::FaceMakeupFields VLVEAvatarTraits::faceMakeupRecord(const void* record) {
  // Animal avatars arrive here as general face-makeup items, whose type and index are plain fields
  // and not a nested id.
  const auto& item = *static_cast<const BskFaceMakeupItem*>(record);
  return {item.type, item.index, item.thumbPath.str(), item.name.str()};
}

bool VLVEAvatarTraits::hasBackend() { return backend().hasAvatarInterface(); }

std::optional<int> VLVEAvatarTraits::defaultParts(int question) {
  // The template passes questions as plain integers, so the number must be a valid
  // VLVEDataQuestion value; the cast does not check it.
  return backend().avatarDefaultParts(static_cast<VLVEDataQuestion>(question));
}

std::optional<int> VLVEAvatarTraits::animalData(int question, std::int64_t type, std::int32_t index) {
  return backend().animalAvatarData(static_cast<VLVEDataQuestion>(question), static_cast<std::int32_t>(type), index);
}

// Custom avatars are asked about by their whole id, which is split into type and index for the
// backend.
std::optional<int> VLVEAvatarTraits::customData(int question, const AvatarId& id) {
  return backend().customAvatarData(static_cast<VLVEDataQuestion>(question), id.type, id.index);
}

VLVEAvatarTraits::Setting VLVEAvatarTraits::lastUsed() { return backend().lastUsedAvatar(); }

std::optional<VLVEAvatarTraits::Setting> VLVEAvatarTraits::current() { return backend().currentAvatar(); }

bool VLVEAvatarTraits::deepfakeDisabled() { return backend().isDeepfakeEffectsDisabled(); }

template class VLVirtualEffectsAvatarModel<VLVECollectionItemModel, VLVEAvatarTraits>;

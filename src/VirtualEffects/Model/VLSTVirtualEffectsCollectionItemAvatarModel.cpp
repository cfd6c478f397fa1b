/*
 * Supplies the avatar tile model with main-process data. One group of functions turns untyped
 * service records into ids, paths and names; the other passes questions about downloadable data
 * and the current setting to the effects backend. The template stays free of service types because
 * the casts happen here.
 */
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemAvatarModel.h"

#include "Foundation/NSString.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

namespace {
VLVirtualEffectsBackend& backend() { return VLSTVirtualEffectsCopy::backend(); }
}  // namespace

// A path that is not text becomes empty.
std::pair<ps::AvatarId, std::string> VLSTAvatarTraits::customRecord(const void* record) {
  // The void pointer carries no type and is dereferenced at once, so the caller must pass a
  // non-null record of exactly this kind.
  const auto& item = *static_cast<const ps::PSCustom3dAvatarItem*>(record);
  auto path = item.thumbPath.str();
  return {item.avatarId, NSStringIsValidUTF8(path) ? path : std::string()};
}

std::pair<ps::AvatarId, std::string> VLSTAvatarTraits::realisticRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSPhotorealisticAvatarItem*>(record);
  return {item.avatarId, item.thumbPath.str()};
}

VLSTAvatarTraits::FaceMakeupFields VLSTAvatarTraits::faceMakeupRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSAnimal3dAvatarItem*>(record);
  // The nested avatar id is split into type and index here, so the fields come out in the order
  // type, index, thumbnail path, name.
  return {item.avatarId.type, item.avatarId.index, item.thumbPath.str(), item.name.str()};
}

std::optional<int> VLSTAvatarTraits::defaultParts(int question) {
  return backend().avatarDefaultParts(static_cast<VLVEDataQuestion>(question));
}

std::optional<int> VLSTAvatarTraits::animalData(int question, std::int64_t type, std::int32_t index) {
  // The type arrives as 64 bits but the backend takes 32, so only values that fit in 32 bits keep
  // their meaning.
  return backend().animalAvatarData(static_cast<VLVEDataQuestion>(question), static_cast<std::int32_t>(type), index);
}

std::optional<int> VLSTAvatarTraits::customData(int question, const ps::AvatarId& id) {
  return backend().customAvatarData(static_cast<VLVEDataQuestion>(question), id.type, id.index);
}

VLSTAvatarTraits::Setting VLSTAvatarTraits::lastUsed() { return backend().lastUsedAvatar(); }

std::optional<VLSTAvatarTraits::Setting> VLSTAvatarTraits::current() { return backend().currentAvatar(); }

bool VLSTAvatarTraits::deepfakeDisabled() { return backend().isDeepfakeEffectsDisabled(); }

template class VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCollectionItemModel, VLSTAvatarTraits>;

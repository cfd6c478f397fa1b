/*
 * Answers the meeting process's avatar section from the effects backend, with the clean-up call
 * going to the avatar editor's backend instead. Most functions only forward, and nothing is stored
 * between calls. settingFor is the exception: it builds a complete setting from the caller's
 * avatar and a value held by the backend.
 */
#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"

#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

namespace {
VLVirtualEffectsBackend& backend() { return VLVirtualEffectsCopy::backend(); }
}  // namespace

std::string VLVEHumanAvatarBackend::hostJoinToken() { return backend().hostJoinToken(); }

bool VLVEHumanAvatarBackend::isSignedIn() { return backend().isSignedIn(); }

bool VLVEHumanAvatarBackend::prepareList() { return backend().prepareAvatarList(); }

// An absent count differs from zero, so callers must test the optional before using it as a bound
// for customAvatarAt.
std::optional<std::int64_t> VLVEHumanAvatarBackend::customAvatarCount() { return backend().customAvatarCount(); }

const void* VLVEHumanAvatarBackend::customAvatarAt(std::int64_t index) { return backend().customAvatarAt(index); }

std::vector<const void*> VLVEHumanAvatarBackend::animalAvatarRecords() { return backend().animalAvatarRecords(); }

std::optional<Bsk3DAvatarSetting> VLVEHumanAvatarBackend::settingFor(std::int64_t type, std::int64_t index) {
  // Without a backend value no setting is made. Otherwise the value is joined to the requested
  // pair: type 1, index 4 and value 7 give the setting 1, 4, 7. The 64-bit type and index are
  // narrowed to 32 bits.
  auto value = backend().avatarSettingValue();
  if (!value) return std::nullopt;
  return Bsk3DAvatarSetting{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index), *value};
}

void VLVEHumanAvatarBackend::cleanBRBIfNeeded() { VLHumanAvatarEditorCopy::backend().cleanBRBIfNeeded(); }

bool VLVEHumanAvatarBackend::settingPersist() { return backend().avatarSettingPersist(); }

void VLVEHumanAvatarBackend::setSettingPersist(bool persist) { backend().setAvatarSettingPersist(persist); }

const char* VLVEHumanAvatarBackend::customAvatarBackendMissing() { return backend().customAvatarInterfaceMissing(); }

template class VLVirtualEffectsAvatarTile<VLVECollectionItemAvatarModel, VLVEAvatarTileStore>;
template class VLVirtualEffectsHumanAvatarSection<VLVECollectionViewModel, VLVECollectionItemAvatarModel,
                                                  VLVEHumanAvatarBackend>;

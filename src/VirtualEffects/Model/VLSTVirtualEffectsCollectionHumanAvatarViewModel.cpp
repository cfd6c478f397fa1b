/*
 * Answers the main process's avatar section by forwarding each query or write to a process-wide
 * backend. Nothing is cached here, so every call reads the backend's present state. List data,
 * sign-in state and the persist flag go to the effects backend, while the clean-up call goes to
 * the avatar editor's backend.
 */
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"

#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

namespace {
VLVirtualEffectsBackend& backend() { return VLSTVirtualEffectsCopy::backend(); }
}  // namespace

std::string VLSTHumanAvatarBackend::hostJoinToken() { return backend().hostJoinToken(); }

bool VLSTHumanAvatarBackend::isSignedIn() { return backend().isSignedIn(); }

// The count is optional, so a caller has to tell an absent answer from a count of zero.
std::optional<std::int64_t> VLSTHumanAvatarBackend::customAvatarCount() { return backend().customAvatarCount(); }

const void* VLSTHumanAvatarBackend::customAvatarAt(std::int64_t index) { return backend().customAvatarAt(index); }

std::vector<const void*> VLSTHumanAvatarBackend::animalAvatarRecords() { return backend().animalAvatarRecords(); }

// This is the one call here that goes to the editor copy's backend; the local backend() is the
// effects one.
void VLSTHumanAvatarBackend::cleanBRBIfNeeded() { VLSTHumanAvatarEditorCopy::backend().cleanBRBIfNeeded(); }

bool VLSTHumanAvatarBackend::settingPersist() { return backend().avatarSettingPersist(); }

void VLSTHumanAvatarBackend::setSettingPersist(bool persist) { backend().setAvatarSettingPersist(persist); }

const char* VLSTHumanAvatarBackend::customAvatarBackendMissing() { return backend().customAvatarInterfaceMissing(); }

template class VLVirtualEffectsAvatarTile<VLSTVirtualEffectsCollectionItemAvatarModel, VLSTVEAvatarTileStore>;
template class VLVirtualEffectsHumanAvatarSection<VLSTVirtualEffectsCollectionViewModel,
                                                  VLSTVirtualEffectsCollectionItemAvatarModel, VLSTHumanAvatarBackend>;

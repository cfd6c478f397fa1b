/*
 * Binds the shared Virtual Effects templates to one copy pack: it supplies the pack's backend,
 * turns the service's avatar records into the common VLVEAvatarRecord, and instantiates the
 * templates. The record functions take an untyped pointer, so shared code can pass records on
 * without knowing the ps types. Calls for the avatar editor and the realistic-avatar panel are
 * joined to their backends here as well.
 */
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Foundation/NSString.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "ps/PSTypes.h"

VLVirtualEffectsBackend& VLSTVirtualEffectsCopy::backend() {
  // Made on the first call, with initialization that is thread-safe by the language rules, and not
  // deleted, so the returned reference stays valid even while other statics are destroyed at exit.
  static auto* backend = new VLSTVEServiceBackend;
  return *backend;
}

// The realistic-avatar panel shows this copy's camera appearance.
VLVirtualEffectsBackend& VLSTRealisticAvatarCopy::effectsBackend() { return VLSTVirtualEffectsCopy::backend(); }

// The cast is unchecked: record must point to a PSCustom3dAvatarItem and must not be null. The
// same holds for the two functions below with their own item types.
VLVEAvatarRecord VLSTVirtualEffectsCopy::customAvatarRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSCustom3dAvatarItem*>(record);
  auto path = item.thumbPath.str();
  // A path that is not valid UTF-8 becomes an empty string, while type and index are kept, so the
  // avatar can still be identified. The name stays empty.
  return {item.avatarId.type, item.avatarId.index, NSStringIsValidUTF8(path) ? path : std::string(), {}};
}

VLVEAvatarRecord VLSTVirtualEffectsCopy::realisticAvatarRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSPhotorealisticAvatarItem*>(record);
  return {item.avatarId.type, item.avatarId.index, item.thumbPath.str(), {}};
}

VLVEAvatarRecord VLSTVirtualEffectsCopy::animalAvatarRecord(const void* record) {
  const auto& item = *static_cast<const ps::PSAnimal3dAvatarItem*>(record);
  // Of the three record kinds, this one also fills the name.
  return {item.avatarId.type, item.avatarId.index, item.thumbPath.str(), item.name.str()};
}

// Always returns a value here. Both numbers are narrowed to 32 bits, so type 2 and index 7 pass
// unchanged, but larger values than 32 bits can hold would not.
std::optional<ps::PS3dAvatarConfig> VLSTVirtualEffectsCopy::avatarSettingFor(std::int64_t type, std::int64_t index) {
  return ps::PS3dAvatarConfig{{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)}};
}

void VLSTVirtualEffectsCopy::cleanBRBIfNeeded() { VLSTHumanAvatarEditorCopy::backend().cleanBRBIfNeeded(); }

// The copy's templates, made once here (their headers declare them extern).
template class VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCopy>;
// An explicit instantiation compiles the member functions of the class, so their definitions must
// be visible through the includes above. A template declared extern for this pack needs exactly
// one such line in the program.
template class VLVirtualEffectsAvatarTile<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsHumanAvatarSection<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsAnimalAvatarSection<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVBViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVBModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsFilterSection<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsFilterTile<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsFilterModel<VLSTVirtualEffectsCopy>;
// The argument here is the section's view-model base, not the pack; it has to match the type the
// headers use, or a different class is instantiated.
template class VLVirtualEffectsVBSection<VLSTVirtualEffectsCollectionViewModel>;
// This base depends only on the manager interface, so that is its argument.
template class VLVirtualEffectsCollectionViewModelBase<IVLSTVirtualEffectsMgr>;
template class VLVirtualEffectsStudioEffectsHeadViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVBCategorySectionViewModel<VLSTVirtualEffectsCollectionViewModel>;
template class VLVirtualEffectsStudioEffectsFooterViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsSingleAvatarTileSection<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsUnloginAvatarViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVBWebSettingViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsVideoSettingViewModel<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsAppearanceViewModel<VLSTVirtualEffectsCopy>;
// Takes the pack's page-sections type instead of the pack itself.
template class VLVirtualEffectsPageSections<VLSTPageSections>;
template class VLVirtualEffectsSectionedPage<VLSTVirtualEffectsCopy>;
template class VLVirtualEffectsAppearanceTile<VLSTVirtualEffectsCopy>;

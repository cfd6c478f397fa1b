/*
 * Supplies the meeting process's answers to what the shared effects templates ask of their Copy
 * parameter, and emits those templates for it. Avatar records arrive as untyped pointers and leave
 * as VLVEAvatarRecord values, while an avatar setting is put together from the caller's type and
 * index plus a value read from the effects backend. The functions hold no state of their own
 * beyond that one backend, which the realistic-avatar panel shares, so any of its callers may be
 * the one that creates it.
 */
#include "VirtualEffects/VLVirtualEffectsCopy.h"

#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Egret/BskVideoEffects.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "VirtualEffects/Model/VLVECollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVideoFilterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

VLVirtualEffectsBackend& VLVirtualEffectsCopy::backend() {
  // Holding a pointer rather than an object means no destructor runs at exit, so references handed
  // out stay usable during static teardown. The language runs this initialisation once even when
  // first calls race.
  static auto* backend = new VLVEConferenceBackend;
  return *backend;
}

// The realistic-avatar panel shows this copy's camera appearance.
VLVirtualEffectsBackend& VLRealisticAvatarCopy::effectsBackend() { return VLVirtualEffectsCopy::backend(); }

VLVEAvatarRecord VLVirtualEffectsCopy::customAvatarRecord(const void* record) {
  // The cast is unchecked, so the caller must pass a live record of exactly this type. The fourth
  // field, which animal records fill with a name, stays empty here.
  const auto& item = *static_cast<const BskCustom3DAvatarItem*>(record);
  return {item.type, item.index, item.thumbPath.str(), {}};
}

VLVEAvatarRecord VLVirtualEffectsCopy::realisticAvatarRecord(const void* record) {
  const auto& item = *static_cast<const BskPhotorealisticAvatarItem*>(record);
  return {item.type, item.index, item.thumbPath.str(), {}};
}

VLVEAvatarRecord VLVirtualEffectsCopy::animalAvatarRecord(const void* record) {
  // Animal avatars arrive as face-makeup items, the one kind of the three whose name is carried
  // over.
  const auto& item = *static_cast<const BskFaceMakeupItem*>(record);
  return {item.type, item.index, item.thumbPath.str(), item.name.str()};
}

std::optional<Bsk3DAvatarSetting> VLVirtualEffectsCopy::avatarSettingFor(std::int64_t type, std::int64_t index) {
  // Only the third field comes from the backend: type 2 and index 5 with a stored value v give {2,
  // 5, v}. Type and index are narrowed, so both must fit in 32 bits.
  auto value = backend().avatarSettingValue();
  if (!value) return std::nullopt;
  return Bsk3DAvatarSetting{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index), *value};
}

void VLVirtualEffectsCopy::cleanBRBIfNeeded() { VLHumanAvatarEditorCopy::backend().cleanBRBIfNeeded(); }

// The copy's templates, made once here (their headers declare them extern).
template class VLVirtualEffectsAvatarModel<VLVirtualEffectsCopy>;
// Because of the extern declarations, other sources rely on these lines for the member code;
// removing one shows up as unresolved symbols at link time.
template class VLVirtualEffectsAvatarTile<VLVirtualEffectsCopy>;
template class VLVirtualEffectsHumanAvatarSection<VLVirtualEffectsCopy>;
template class VLVirtualEffectsAnimalAvatarSection<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVBViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVBModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsFilterSection<VLVirtualEffectsCopy>;
template class VLVirtualEffectsFilterTile<VLVirtualEffectsCopy>;
template class VLVirtualEffectsFilterModel<VLVirtualEffectsCopy>;
// This and the category section below are keyed by the section base class, and the model base by
// the manager interface. The argument must match the extern declaration exactly, since another
// argument names a different instantiation.
template class VLVirtualEffectsVBSection<VLVECollectionViewModel>;
template class VLVirtualEffectsCollectionViewModelBase<IVLVirtualEffectsMgr>;
template class VLVirtualEffectsStudioEffectsHeadViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVBCategorySectionViewModel<VLVECollectionViewModel>;
template class VLVirtualEffectsStudioEffectsFooterViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsSingleAvatarTileSection<VLVirtualEffectsCopy>;
template class VLVirtualEffectsUnloginAvatarViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVBWebSettingViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsVideoSettingViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsAppearanceViewModel<VLVirtualEffectsCopy>;
template class VLVirtualEffectsPageSections<VLVEPageSections>;
template class VLVirtualEffectsSectionedPage<VLVirtualEffectsCopy>;
template class VLVirtualEffectsAppearanceTile<VLVirtualEffectsCopy>;

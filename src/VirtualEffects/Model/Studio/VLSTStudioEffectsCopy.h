/*
 * Binds the shared studio-effect row templates to the main process. The templates take the first
 * struct as their Copy parameter and read base classes, tile types, policies and the backend
 * through it, so the process is chosen at compile time and a row carries no switch for it. The
 * aliases then name each instantiation, and the last struct hands the five section types to the
 * group template under fixed member names.
 */
#pragma once

#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorItemModel.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorSection.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectItemModel.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectLipSection.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectStyleSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/View/Studio/VLStudioEffectTiles.h"

// The main process's studio-effects classes.
struct VLSTStudioEffectsCopy {
  // The main pack's backend (VLSTVirtualEffectsCopy::backend()).
  static VLVirtualEffectsBackend& backend();
  using Manager = IVLSTVirtualEffectsMgr;
  // Copy policies: where the rows of the two copies differ in what they do.
  // A missing configuration or entry reads as none applied.
  static constexpr bool kMissingRecordIsNone = true;
  // No swatch waits for the video interface: the service's is always there.
  static constexpr bool kColorDisableNeedsVideo = false;
  using SectionBase = VLSTVirtualEffectsCollectionViewModel;
  using ItemBase = VLSTVirtualEffectsCollectionItemModel;
  using ItemModel = VLStudioEffectItemModel<VLSTStudioEffectsCopy>;
  using ColorItemModel = VLStudioEffectColorItemModel<VLSTStudioEffectsCopy>;
  using StyleTile = VLSTVirtualEffectsCollectionViewStudioEffectItem;
  using ColorTile = VLSTVirtualEffectsCollectionViewColorItem;
  using OpacityView = VLSTVirtualEffectsStudioEffectOpacityView;
  // How this copy's sections name themselves in log lines.
  static constexpr const char* kLipSectionName = "VLSTVirtualEffectsCollectionLipViewModel";
  // Every effect other than Moustache gets the eyebrows name, so a caller for the lip row has to
  // use kLipSectionName instead. The result points to a string literal and stays valid for the
  // whole run.
  static constexpr const char* styleSectionName(VLStudioEffect effect) {
    return effect == VLStudioEffect::Moustache ? "VLSTVirtualEffectsCollectionMoustacheViewModel"
                                               : "VLSTVirtualEffectsCollectionEyebrowsViewModel";
  }
};

using VLSTVirtualEffectsCollectionItemStudioEffectModel = VLSTStudioEffectsCopy::ItemModel;
using VLSTVirtualEffectsCollectionColorItemModel = VLSTStudioEffectsCopy::ColorItemModel;
using VLSTVirtualEffectsCollectionEyebrowsViewModel =
    VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
using VLSTVirtualEffectsCollectionMoustacheViewModel =
    VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
using VLSTVirtualEffectsCollectionEyebrowsColorsViewModel =
    VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
using VLSTVirtualEffectsCollectionMoustacheColorsViewModel =
    VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
using VLSTVirtualEffectsCollectionLipViewModel = VLStudioEffectLipSection<VLSTStudioEffectsCopy>;

// Made once, in VLSTStudioEffectsCopy.cpp.
extern template class VLStudioEffectItemModel<VLSTStudioEffectsCopy>;
// A file that includes this header still sees the inline bodies but emits no out-of-line copy of
// them; it links against the definitions in the .cpp. The two lists therefore have to change
// together.
extern template class VLStudioEffectColorItemModel<VLSTStudioEffectsCopy>;
// The effect is a template argument, so the eyebrows and moustache rows are separate classes with
// no common type of their own beyond the section base. Each needs its own line here.
extern template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
extern template class VLStudioEffectStyleSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
// The colour rows are likewise one class per effect, which lets them settle labels and tracking at
// compile time.
extern template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Eyebrows>;
extern template class VLStudioEffectColorSection<VLSTStudioEffectsCopy, VLStudioEffect::Moustache>;
// The lip section takes no effect argument, so one instantiation covers it.
extern template class VLStudioEffectLipSection<VLSTStudioEffectsCopy>;

// The rows in the order of the page's studio-effects run.
struct VLSTStudioEffectsRows {
  using Eyebrows = VLSTVirtualEffectsCollectionEyebrowsViewModel;
  using EyebrowColors = VLSTVirtualEffectsCollectionEyebrowsColorsViewModel;
  using Moustache = VLSTVirtualEffectsCollectionMoustacheViewModel;
  using MoustacheColors = VLSTVirtualEffectsCollectionMoustacheColorsViewModel;
  using Lip = VLSTVirtualEffectsCollectionLipViewModel;
};

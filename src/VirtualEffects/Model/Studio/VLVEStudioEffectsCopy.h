#pragma once

#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorItemModel.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorSection.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectItemModel.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectLipSection.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectStyleSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/View/Studio/VLStudioEffectTiles.h"

// The meeting process's studio-effects classes.
struct VLVEStudioEffectsCopy {
  // The main pack's backend (VLVirtualEffectsCopy::backend()).
  static VLVirtualEffectsBackend& backend();
  using Manager = IVLVirtualEffectsMgr;
  // Copy policies: where the rows of the two copies differ in what they do.
  // A missing record makes no tile effective, the None tile included.
  static constexpr bool kMissingRecordIsNone = false;
  // Without the video interface no swatch is disabled (deepfake-safe mode aside).
  static constexpr bool kColorDisableNeedsVideo = true;
  using SectionBase = VLVECollectionViewModel;
  using ItemBase = VLVECollectionItemModel;
  using ItemModel = VLStudioEffectItemModel<VLVEStudioEffectsCopy>;
  using ColorItemModel = VLStudioEffectColorItemModel<VLVEStudioEffectsCopy>;
  using StyleTile = VLVirtualEffectsCollectionViewStudioEffectItem;
  using ColorTile = VLVECollectionViewColorItem;
  using OpacityView = VLVEStudioEffectOpacityView;
  // How this copy's sections name themselves in log lines.
  static constexpr const char* kLipSectionName = "VLVECollectionLipViewModel";
  static constexpr const char* styleSectionName(VLStudioEffect effect) {
    return effect == VLStudioEffect::Moustache ? "VLVECollectionMoustacheViewModel" : "VLVECollectionEyebrowsViewModel";
  }
};

using VLVECollectionItemStudioEffectModel = VLVEStudioEffectsCopy::ItemModel;
using VLVECollectionColorItemModel = VLVEStudioEffectsCopy::ColorItemModel;
using VLVECollectionEyebrowsViewModel = VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
using VLVECollectionMoustacheViewModel = VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
using VLVECollectionEyebrowsColorsViewModel =
    VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
using VLVECollectionMoustacheColorsViewModel =
    VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
using VLVECollectionLipViewModel = VLStudioEffectLipSection<VLVEStudioEffectsCopy>;

// Made once, in VLVEStudioEffectsCopy.cpp.
extern template class VLStudioEffectItemModel<VLVEStudioEffectsCopy>;
extern template class VLStudioEffectColorItemModel<VLVEStudioEffectsCopy>;
extern template class VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
extern template class VLStudioEffectStyleSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
extern template class VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Eyebrows>;
extern template class VLStudioEffectColorSection<VLVEStudioEffectsCopy, VLStudioEffect::Moustache>;
extern template class VLStudioEffectLipSection<VLVEStudioEffectsCopy>;

// The rows in the order of the page's studio-effects run.
struct VLVEStudioEffectsRows {
  using Eyebrows = VLVECollectionEyebrowsViewModel;
  using EyebrowColors = VLVECollectionEyebrowsColorsViewModel;
  using Moustache = VLVECollectionMoustacheViewModel;
  using MoustacheColors = VLVECollectionMoustacheColorsViewModel;
  using Lip = VLVECollectionLipViewModel;
};

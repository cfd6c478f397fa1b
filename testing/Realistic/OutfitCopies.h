/*
 * Two structs offer the same type aliases and static functions over two parallel sets of outfit
 * classes, so a template can take either one as its parameter. Each extends its service's base
 * struct and forwards to that set's own model and controls functions, which hides the differing
 * function names from the caller.
 */
#pragma once

// Each copy's tip and outfit classes beside its service
// (RealisticAvatarCopies.h): how a garment record becomes an entry, and how
// its preview's download ends.

#include <cstdint>
#include <memory>

#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "testing/Realistic/RealisticAvatarCopies.h"

namespace velt_testing {

struct MeetingOutfitCopy : MeetingRACopy {
  using Tip = VLRAImageLabelView;
  using Model = VLRAOutfitModel;
  using Element = VLRAOutfitElement;
  using ElementId = VLRAOutfitElementId;
  using Tile = VLRAOutfitCollectionViewItem;
  using Container = VLVECollectionViewContainerView;
  static std::shared_ptr<Model> fromRecord(const velt_data::PhotorealisticAvatarElement_s* r) {
    // The record pointer is passed on unchecked, here and in convert.
    return Model::initWithCppElement(r);
  }
  static std::shared_ptr<Element> convert(const velt_data::PhotorealisticAvatarElement_s* r) {
    return Model::convertCppElementToObjC(r);
  }
  static void finishPreview(velt_data::Custom3DAvatarElementId id, std::uint32_t result) {
    egret_controls::finishGarmentPreviewDownload(id, result);
  }
};

// A name added to or changed in MeetingOutfitCopy has to be matched here, or a template using it
// compiles for one copy only.
struct MainOutfitCopy : MainRACopy {
  using Tip = VLSTRealisticAvatarImageLabelView;
  using Model = VLSTRealisticAvatarOutfitModel;
  using Element = VLSTRealisticAvatarOutfitElement;
  using ElementId = VLSTRealisticAvatarOutfitElementId;
  using Tile = VLSTRealisticAvatarOutfitCollectionViewItem;
  using Container = VLSTVirtualEffectsCollectionViewContainerView;
  static std::shared_ptr<Model> fromRecord(const velt_data::PhotorealisticAvatarElement_s* r) {
    return Model::initWithServiceElement(r);
  }
  static std::shared_ptr<Element> convert(const velt_data::PhotorealisticAvatarElement_s* r) {
    return Model::convertServiceElement(r);
  }
  static void finishPreview(velt_data::Custom3DAvatarElementId id, std::uint32_t result) {
    ps_controls::finishGarmentPreviewDownload(id, result);
    // Must follow the finish call: a drain made before it could not cover work that the call
    // leaves for the service thread. The meeting copy has no such step.
    ps_controls::drainServiceThread();
  }
};

}  // namespace velt_testing

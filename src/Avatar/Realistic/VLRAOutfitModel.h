#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAOutfitElement.h"
#include "Avatar/Realistic/VLRAOutfitModelBase.h"
#include "Avatar/VLRealisticAvatarHelper.h"

class VLRAOutfitModel;

// The meeting process's outfit records and their facade.
struct VLRAOutfitTraits {
  using Model = VLRAOutfitModel;
  using Element = VLRAOutfitElement;
  using Helper = VLRealisticAvatarHelper;
};

// The meeting process's strip entry; host records are the meeting's.
class VLRAOutfitModel : public VLRAOutfitModelBase<VLRAOutfitTraits> {
 public:
  static std::shared_ptr<VLRAOutfitModel> initWithCppElement(const velt_data::PhotorealisticAvatarElement_s* element) {
    return initWithRecord(element);
  }
  static std::shared_ptr<VLRAOutfitElement> convertCppElementToObjC(
      const velt_data::PhotorealisticAvatarElement_s* element) {
    return VLRAOutfitElement::fromRecord<VLRAOutfitElement>(element);
  }
};

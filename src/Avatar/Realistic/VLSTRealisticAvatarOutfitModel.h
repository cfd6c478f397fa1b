/*
 * Binds the shared outfit model template to the main process's element and helper types. Two
 * static entry points take a service record: one starts a model from it, the other makes a single
 * element. Both hand the pointer to the shared conversion code as it is.
 */
#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAOutfitModelBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitElement.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"

// Declared ahead because the traits name the model, while the model's own base needs the complete
// traits.
class VLSTRealisticAvatarOutfitModel;

// The main process's outfit records and their facade.
struct VLSTRealisticAvatarOutfitTraits {
  using Model = VLSTRealisticAvatarOutfitModel;
  using Element = VLSTRealisticAvatarOutfitElement;
  using Helper = VLSTRealisticAvatarHelper;
};

// The main process's strip entry; host records are the settings service's.
class VLSTRealisticAvatarOutfitModel : public VLRAOutfitModelBase<VLSTRealisticAvatarOutfitTraits> {
 public:
  static std::shared_ptr<VLSTRealisticAvatarOutfitModel> initWithServiceElement(
      const velt_data::PhotorealisticAvatarElement_s* element) {
    return initWithRecord(element);
  }
  static std::shared_ptr<VLSTRealisticAvatarOutfitElement> convertServiceElement(
      const velt_data::PhotorealisticAvatarElement_s* element) {
    return VLSTRealisticAvatarOutfitElement::fromRecord<VLSTRealisticAvatarOutfitElement>(element);
  }
};

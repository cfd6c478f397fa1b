/*
 * Narrows the shared garment id to a main-process type: it inherits the base's constructors and
 * adds a factory that returns the id under shared ownership.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Avatar/Realistic/VLRAOutfitElementIdBase.h"

// The main process's garment id.
class VLSTRealisticAvatarOutfitElementId : public VLRAOutfitElementIdBase {
 public:
  using VLRAOutfitElementIdBase::VLRAOutfitElementIdBase;
  static std::shared_ptr<VLSTRealisticAvatarOutfitElementId> initWithType(std::int32_t type, std::int32_t index) {
    return std::make_shared<VLSTRealisticAvatarOutfitElementId>(type, index);
  }
};

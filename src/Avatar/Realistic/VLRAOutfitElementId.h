/*
 * Gives the garment id its own type in this process, built by the inherited constructor.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Avatar/Realistic/VLRAOutfitElementIdBase.h"

// The meeting process's garment id.
class VLRAOutfitElementId : public VLRAOutfitElementIdBase {
 public:
  using VLRAOutfitElementIdBase::VLRAOutfitElementIdBase;
  // Both arguments are the same integer type, so the compiler won't notice them swapped.
  static std::shared_ptr<VLRAOutfitElementId> initWithType(std::int32_t type, std::int32_t index) {
    return std::make_shared<VLRAOutfitElementId>(type, index);
  }
};

#pragma once

#include <cstdint>

#include "Foundation/NSObject.h"
#include "Plover/PhotorealisticAvatarElement.h"

// The identity of one garment, the host's element id in the module's
// records; each process's copy is this under its own name.
class VLRAOutfitElementIdBase : public NSObject {
 public:
  VLRAOutfitElementIdBase(std::int32_t type, std::int32_t index) : type_(type), index_(index) {}

  std::int32_t type() const { return type_; }
  void setType(std::int32_t type) { type_ = type; }
  std::int32_t index() const { return index_; }
  void setIndex(std::int32_t index) { index_ = index; }
  // What every facade call about the garment takes.
  velt_data::Custom3DAvatarElementId hostId() const { return {type_, index_}; }

 private:
  std::int32_t type_;
  std::int32_t index_;
};

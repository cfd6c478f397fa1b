#pragma once

#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The meeting process's Background & Effects page.
class VLVirtualEffectsViewController : public VLVirtualEffectsPage {
 protected:
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLVESearchable>();
  }
};

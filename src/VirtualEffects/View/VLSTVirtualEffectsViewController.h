#pragma once

#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController : public VLVirtualEffectsPage {
 protected:
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLSTVirtualEffectsSearchable>();
  }
};

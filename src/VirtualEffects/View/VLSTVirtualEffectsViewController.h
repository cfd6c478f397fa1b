#pragma once

#include "VirtualEffects/Model/Studio/VLSTStudioEffectSections.h"
#include "VirtualEffects/View/Studio/VLStudioEffectsGroup.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController : public VLVirtualEffectsPage {
 public:
  VLStudioEffectsGroup<VLSTStudioEffectsRows>& studioEffects() { return studioEffects_; }

 protected:
  std::vector<Section> assembleSections() override {
    std::vector<Section> sections;
    studioEffects_.appendTo(sections, collectionView(), scene());
    return sections;
  }
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLSTVirtualEffectsSearchable>();
  }

 private:
  VLStudioEffectsGroup<VLSTStudioEffectsRows> studioEffects_;
};

#pragma once

#include "VirtualEffects/Model/Studio/VLVEStudioEffectSections.h"
#include "VirtualEffects/View/Studio/VLStudioEffectsGroup.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The meeting process's Background & Effects page.
class VLVirtualEffectsViewController : public VLVirtualEffectsPage {
 public:
  VLStudioEffectsGroup<VLVEStudioEffectsRows>& studioEffects() { return studioEffects_; }

 protected:
  std::vector<Section> assembleSections() override {
    std::vector<Section> sections;
    studioEffects_.appendTo(sections, collectionView(), scene());
    return sections;
  }
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLVESearchable>();
  }

 private:
  VLStudioEffectsGroup<VLVEStudioEffectsRows> studioEffects_;
};

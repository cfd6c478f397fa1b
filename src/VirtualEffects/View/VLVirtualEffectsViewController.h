#pragma once

#include "VirtualEffects/Model/Studio/VLVEStudioEffectSections.h"
#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsPageSections.h"

// The meeting process's Background & Effects page.
class VLVirtualEffectsViewController : public VLVirtualEffectsPage {
 public:
  struct Sections {
    using Video = VLVECollectionVideoSettingViewModel;
    using Appearance = VLVECollectionAppearanceViewModel;
    using StudioHead = VLVECollectionStudioEffectsHeadViewModel;
    using StudioRows = VLVEStudioEffectsRows;
    using StudioFooter = VLVECollectionStudioEffectsFooterViewModel;
  };
  // The studio rows between the group's head and footer.
  VLStudioEffectsGroup<Sections::StudioRows>& studioEffects() { return sections_.studioRows(); }

 protected:
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLVESearchable>();
  }
  std::vector<Section> assembleSections() override {
    sections_.create(collectionView(), scene());
    return sections_.assemble();
  }

 private:
  VLVirtualEffectsPageSections<Sections> sections_;
};

#pragma once

#include "VirtualEffects/Model/Studio/VLSTStudioEffectSections.h"
#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsPageSections.h"

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController : public VLVirtualEffectsPage {
 public:
  struct Sections {
    using Video = VLSTVirtualEffectsCollectionVideoSettingViewModel;
    using Appearance = VLSTVirtualEffectsCollectionAppearanceViewModel;
    using StudioHead = VLSTVirtualEffectsCollectionStudioEffectsHeadViewModel;
    using StudioRows = VLSTStudioEffectsRows;
    using StudioFooter = VLSTVirtualEffectsCollectionStudioEffectsFooterViewModel;
  };
  // The studio rows between the group's head and footer.
  VLStudioEffectsGroup<Sections::StudioRows>& studioEffects() { return sections_.studioRows(); }

 protected:
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLSTVirtualEffectsSearchable>();
  }
  std::vector<Section> assembleSections() override {
    sections_.create(collectionView(), scene());
    return sections_.assemble();
  }

 private:
  VLVirtualEffectsPageSections<Sections> sections_;
};

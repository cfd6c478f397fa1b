#pragma once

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
    using StudioFooter = VLVECollectionStudioEffectsFooterViewModel;
  };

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

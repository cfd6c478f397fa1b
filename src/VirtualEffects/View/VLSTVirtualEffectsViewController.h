#pragma once

#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsPageSections.h"

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController : public VLVirtualEffectsPage {
 public:
  struct Sections {
    using Video = VLSTVirtualEffectsCollectionVideoSettingViewModel;
    using Appearance = VLSTVirtualEffectsCollectionAppearanceViewModel;
    using StudioHead = VLSTVirtualEffectsCollectionStudioEffectsHeadViewModel;
    using Filters = VLSTVirtualEffectsCollectionVideoFilterViewModel;
    using StudioFooter = VLSTVirtualEffectsCollectionStudioEffectsFooterViewModel;
  };

  // The Filters section, made with the page's other sections.
  const std::shared_ptr<VLSTVirtualEffectsCollectionVideoFilterViewModel>& filterSection() {
    sections_.create(collectionView(), scene());
    return sections_.filters();
  }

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

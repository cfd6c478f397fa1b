#pragma once

#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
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
    using Background = VLSTVirtualEffectsCollectionVBViewModel;
    using BackgroundWebSetting = VLSTVirtualEffectsCollectionVBWebSettingViewModel;
    using StudioHead = VLSTVirtualEffectsCollectionStudioEffectsHeadViewModel;
    using StudioFooter = VLSTVirtualEffectsCollectionStudioEffectsFooterViewModel;
  };

 protected:
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLSTVirtualEffectsSearchable>();
  }
  std::vector<Section> assembleSections() override {
    sections_.create(collectionView(), scene(), actionDelegateSelf());
    return sections_.assemble();
  }
  void forwardViewWillDisappear() override {
    if (auto background = sections_.background()) background->viewWillDisappear();
  }

 private:
  VLVirtualEffectsPageSections<Sections> sections_;
};

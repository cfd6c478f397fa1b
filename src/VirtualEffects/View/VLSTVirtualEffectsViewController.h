#pragma once

#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController : public VLVirtualEffectsPage {
 public:
  // Made once, with the page's collection view.
  const std::shared_ptr<VLSTVirtualEffectsCollectionVideoFilterViewModel>& filterSection() {
    if (!filterSection_) {
      filterSection_ = VLSTVirtualEffectsCollectionVideoFilterViewModel::initWithCollectionView(collectionView());
      filterSection_->setScene(scene());
    }
    return filterSection_;
  }

 protected:
  std::vector<Section> assembleSections() override {
    std::vector<Section> sections;
    if (filterSection()->enable()) {
      filterSection_->reloadData();
      sections.push_back(filterSection_);
    }
    return sections;
  }
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<VLSTVirtualEffectsSearchable>();
  }

 private:
  std::shared_ptr<VLSTVirtualEffectsCollectionVideoFilterViewModel> filterSection_;
};

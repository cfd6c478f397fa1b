#pragma once

#include "VirtualEffects/Model/VLVECollectionVideoFilterViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The meeting process's Background & Effects page.
class VLVirtualEffectsViewController : public VLVirtualEffectsPage {
 public:
  // Made once, with the page's collection view.
  const std::shared_ptr<VLVECollectionVideoFilterViewModel>& filterSection() {
    if (!filterSection_) {
      filterSection_ = VLVECollectionVideoFilterViewModel::initWithCollectionView(collectionView());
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
    return std::make_shared<VLVESearchable>();
  }

 private:
  std::shared_ptr<VLVECollectionVideoFilterViewModel> filterSection_;
};

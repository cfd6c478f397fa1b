#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"

// A filter tile: its model and what assistive technology reads of it. Model
// is the process's filter item model.
template <class Model>
class VLVirtualEffectsFilterTile : public NSCollectionViewItem {
 public:
  const std::shared_ptr<Model>& model() const { return model_; }
  void setModel(std::shared_ptr<Model> model) { model_ = std::move(model); }
  const std::string& vlAccessibilityValue() const { return accessibilityValue_; }
  void setVlAccessibilityValue(std::string value) { accessibilityValue_ = std::move(value); }
  const std::string& vlAccessibilityPosition() const { return accessibilityPosition_; }
  void setVlAccessibilityPosition(std::string position) { accessibilityPosition_ = std::move(position); }

 private:
  std::shared_ptr<Model> model_;
  std::string accessibilityValue_;
  std::string accessibilityPosition_;
};

class VLVECollectionItemVideoFilterModel;
class VLSTVirtualEffectsCollectionItemVideoFilterModel;
using VLVirtualEffectsCollectionViewVideoFilterItem = VLVirtualEffectsFilterTile<VLVECollectionItemVideoFilterModel>;
using VLSTVirtualEffectsCollectionViewVideoFilterItem =
    VLVirtualEffectsFilterTile<VLSTVirtualEffectsCollectionItemVideoFilterModel>;

#pragma once

#include <memory>
#include <string>

#include "Starling/VLBaseView.h"

class VLBaseViewController;

// The root view of every page. Its back link is weak, so a view that
// outlives its page answers nil.
class VLSettingItemMainView : public VLBaseView {
 public:
  static std::shared_ptr<VLSettingItemMainView> initWithViewController(std::weak_ptr<VLBaseViewController> controller);
  bool isFlipped() const override { return true; }
  std::shared_ptr<VLBaseViewController> enclosingViewController() const { return enclosing_.lock(); }

 protected:
  // Names the page in a printed view tree.
  std::string describeSelf() const override;

 private:
  std::weak_ptr<VLBaseViewController> enclosing_;
};

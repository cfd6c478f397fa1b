#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Starling/VLBaseViewController.h"

// The creation failed step of the realistic-avatar flow at its least: a plain view
// and what the flow hands it; the step's own work comes with its page.
template <class Traits>
class VLRACreationFailedViewControllerBase : public VLBaseViewController {
 public:
  using Delegate = typename Traits::Delegate;

  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }

  void showErrorWithTipString(std::string tipString) { (void)tipString; }

 private:
  std::weak_ptr<Delegate> delegate_;
};

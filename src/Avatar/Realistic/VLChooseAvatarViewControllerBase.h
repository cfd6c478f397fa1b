#pragma once

#include <memory>
#include <utility>

#include "Starling/VLBaseViewController.h"

// The appearance choice step of the realistic-avatar flow at its least: a plain view
// and its delegate; the step's own work comes with its page.
template <class Traits>
class VLChooseAvatarViewControllerBase : public VLBaseViewController {
 public:
  using Delegate = typename Traits::Delegate;

  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }

 private:
  std::weak_ptr<Delegate> delegate_;
};

#pragma once

#include <memory>

#include "Starling/VLBaseViewController.h"

// The realistic-avatar creation flow inside the avatar window, at its
// least: a plain view and its owner. Traits names the copy's delegate.
template <class Traits>
class VLRACreationFlowControllerBase : public VLBaseViewController {
 public:
  using Delegate = typename Traits::Delegate;

  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }

  // The user picks the cartoon avatar, as the flow's first step offers.
  void selectCartoonForTesting() {
    auto d = delegate_.lock();
    if (d && d->respondsToCreationFlowControllerDidSelectCartoon()) d->creationFlowControllerDidSelectCartoon();
  }

 private:
  std::weak_ptr<Delegate> delegate_;
};

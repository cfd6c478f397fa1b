#pragma once

#include <memory>
#include <string>
#include <utility>

#include "AppKit/NSImage.h"
#include "Starling/VLBaseViewController.h"

// The photo error step of the realistic-avatar flow at its least: a plain view
// and what the flow hands it; the step's own work comes with its page.
template <class Traits>
class VLRAPhotoErrorViewControllerBase : public VLBaseViewController {
 public:
  using Delegate = typename Traits::Delegate;

  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }

  void setPhoto(std::shared_ptr<NSImage> image, std::string errorString) { (void)image, (void)errorString; }

 private:
  std::weak_ptr<Delegate> delegate_;
};

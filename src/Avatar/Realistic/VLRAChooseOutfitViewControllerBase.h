#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "AppKit/NSImage.h"
#include "Starling/VLBaseViewController.h"

// The outfit step of the realistic-avatar flow at its least: a plain view
// and what the flow hands it; the step's own work comes with its page.
template <class Traits>
class VLRAChooseOutfitViewControllerBase : public VLBaseViewController {
 public:
  using Delegate = typename Traits::Delegate;

  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }

  void setUploadPhoto(std::shared_ptr<NSImage> image) { (void)image; }
  void setAvatarStyle(std::int64_t avatarStyle) { (void)avatarStyle; }

 private:
  std::weak_ptr<Delegate> delegate_;
};

/*
 * Declares event overrides that forward to a weakly held delegate, so the view never keeps its
 * delegate alive.
 */
#pragma once

#include <memory>

#include "Starling/VLScrollView.h"
#include "Starling/VLTrackingScrollViewProtocol.h"

// A scroll view that reports mouse movement over it to its delegate.
class VLTrackingScrollView : public VLScrollView {
 public:
  using VLScrollView::VLScrollView;
  // Null when unset or already destroyed, so check it before use; the returned pointer keeps the
  // delegate alive during the call.
  std::shared_ptr<VLTrackingScrollViewProtocol> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLTrackingScrollViewProtocol> d) { delegate_ = std::move(d); }

  void mouseMoved(const NSEvent& event) override;
  void mouseEntered(const NSEvent& event) override;
  void mouseExited(const NSEvent& event) override;
  void scrollWheel(const NSEvent& event) override;

 private:
  std::weak_ptr<VLTrackingScrollViewProtocol> delegate_;
};

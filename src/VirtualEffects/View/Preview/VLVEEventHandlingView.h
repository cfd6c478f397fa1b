#pragma once

#include <memory>

#include "Starling/VLBaseView.h"
#include "VirtualEffects/View/Preview/VLVEEventHandlingViewDelegate.h"

// A view that hands its clicks and cursor rectangles to its delegate first.
class VLVEEventHandlingView : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;
  std::shared_ptr<VLVEEventHandlingViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLVEEventHandlingViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // The base handles the click unless the delegate took it.
  void mouseDown(const NSEvent& event) override;
  void resetCursorRects() override;

 private:
  std::weak_ptr<VLVEEventHandlingViewDelegate> delegate_;
};

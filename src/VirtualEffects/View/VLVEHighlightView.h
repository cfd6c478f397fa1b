#pragma once

#include "Starling/VLBaseView.h"

// The soft yellow frame behind a search hit. It removes itself 5 s after
// each insertion; taken out earlier, the pending removal is cancelled.
class VLVEHighlightView : public VLBaseView {
 public:
  static constexpr double kShowSeconds = 5.0;
  static constexpr double kCornerRadius = 3;

  VLVEHighlightView();
  ~VLVEHighlightView() override;
  void viewWillMoveToSuperview(NSView* newSuperview) override;
  void timeOver() { removeFromSuperview(); }
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Starling/VLBaseView.h"

class VLErrorInfoCell;

// The voice-print dialog's document: its text and, under it, at most one
// tip box (an error or an information box).
class VLVoicePrintTextView : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;
  // The whole text replaced; any tip goes with it.
  void updateContent(const std::string& text);
  // Appends the tip of a state (4: error; else information) and announces it.
  void showTip(const std::string& title, const std::string& info, std::uint64_t state);
  void drawViewBackgroundInRect(NSRect dirtyRect);

  const std::string& content() const { return content_; }
  const std::shared_ptr<VLErrorInfoCell>& tip() const { return tip_; }
  // The text and the tip's texts, never nil.
  std::string accessibilityText() const;
  // The laid-out text's height plus the vertical insets, in whole points.
  double fittingHeight() const;

 private:
  std::string content_;
  std::shared_ptr<VLErrorInfoCell> tip_;
};

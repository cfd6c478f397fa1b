#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImageView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLLabel.h"

// The photo-generated flow's inline error box: a warning icon and one line
// of text beside it. It shows whatever it is given; its owner shows and
// hides it. Main thread only.
class VLPGAvatarErrorTipView : public VLBaseView {
 public:
  static constexpr double kIconSide = 20;
  static constexpr double kGap = 8;
  static constexpr double kBottomGap = 8;
  static constexpr int kTypograph = 6;
  static constexpr const char* kIcon = "Setting_warning_Icon";
  static constexpr const char* kIconLabel = "warning";

  using VLBaseView::VLBaseView;
  // init: the box built whole; its size comes from its constraints.
  static std::shared_ptr<VLPGAvatarErrorTipView> make();

  // nil until one is set; the label shows it at once.
  const std::optional<std::string>& errorString() const { return errorString_; }
  void setErrorString(std::string text);
  const std::shared_ptr<NSImageView>& errorImageView();
  void setErrorImageView(std::shared_ptr<NSImageView> view) { errorImageView_ = std::move(view); }
  const std::shared_ptr<VLLabel>& errorLabel();
  void setErrorLabel(std::shared_ptr<VLLabel> label) { errorLabel_ = std::move(label); }

 private:
  void initSubviews();

  std::optional<std::string> errorString_;
  std::shared_ptr<NSImageView> errorImageView_;
  std::shared_ptr<VLLabel> errorLabel_;
};

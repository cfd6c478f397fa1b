#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLLabel.h"

// The wizard's message pill: one short text, optionally after a 16-point
// icon, on a dark rounded plate. It shows what a step gives it and has
// VoiceOver read the text a second after every show; the step places it
// and decides when to hide it. The same view serves both processes.
// Main thread only.
class VLRAImageLabelView : public VLBaseView {
 public:
  static constexpr double kCornerRadius = 8;
  static constexpr double kBackgroundAlpha = 0.7;
  static constexpr double kIconSide = 16;
  static constexpr double kSideMargin = 12;
  static constexpr double kIconTop = 8;
  static constexpr double kIconTextGap = 4;
  static constexpr double kTextMargin = 6;
  static constexpr double kAnnounceDelay = 1.0;
  static constexpr int kTypograph = 6;
  static constexpr int kImageScaleProportionallyUpOrDown = 3;

  using VLBaseView::VLBaseView;
  // Made and built (look, subviews, resting layout); plain init is a zero frame.
  static std::shared_ptr<VLRAImageLabelView> initWithFrame(NSRect frame = {}) {
    return made<VLRAImageLabelView>(frame);
  }

  // A nil tip changes nothing; a nil icon gives the text-only form.
  void showWithTipString(const std::optional<std::string>& tip, std::shared_ptr<NSImage> iconImage);
  // The current text again with another icon, announced again.
  void updateWithImage(std::shared_ptr<NSImage> iconImage);
  void hideWithAnimation();

  const std::shared_ptr<NSImageView>& imageView();
  const std::shared_ptr<VLLabel>& label();
  // What its constraints make it, so a step may place it by its centre: the
  // text and the margins, with the icon when it shows.
  std::optional<NSSize> layoutFittingSize() const override;

 protected:
  template <class View>
  static std::shared_ptr<View> made(NSRect frame) {
    auto view = std::make_shared<View>(frame);
    view->setupUI();
    return view;
  }

 private:
  void setupUI();
  void layoutViews();
  std::shared_ptr<NSView> self();

  std::shared_ptr<NSImageView> imageView_;
  std::shared_ptr<VLLabel> label_;
};

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/CALayer.h"
#include "AppKit/NSFont.h"
#include "Starling/VLBaseView.h"

// One line of text whose glyphs show a three-stop gradient that follows the
// light or dark appearance: the text layer is the gradient layer's mask.
// Nothing shows until both a text and a font are set.
class VLVEGradientTextView : public VLBaseView {
 public:
  static constexpr unsigned kSizable = 18;  // width and height sizable

  // Made through make: the appearance hook holds the view weakly.
  template <class View = VLVEGradientTextView>
  static std::shared_ptr<View> make(NSRect frame = {}) {
    auto view = std::make_shared<View>(frame);
    view->initWithFrame();
    return view;
  }
  explicit VLVEGradientTextView(NSRect frame = {}) : VLBaseView(frame) {}

  const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text);
  const std::optional<NSFont>& font() const { return font_; }
  void setFont(std::optional<NSFont> font);
  const std::shared_ptr<CATextLayer>& textLayer() const { return textLayer_; }
  const std::shared_ptr<CAGradientLayer>& gradientLayer() const { return gradientLayer_; }

  void setupLayers();
  void updateTextLayer();
  void updateGradientColors();
  void layout();

 protected:
  void resizeSubviewsWithOldSize(NSSize oldSize) override;

 private:
  void initWithFrame();

  std::optional<std::string> text_;
  std::optional<NSFont> font_;
  std::shared_ptr<CATextLayer> textLayer_;
  std::shared_ptr<CAGradientLayer> gradientLayer_;
};

// The main process's copy.
class VLSTVirtualEffectsGradientTextView : public VLVEGradientTextView {
 public:
  using VLVEGradientTextView::VLVEGradientTextView;
};

#pragma once

#include <memory>

#include "AppKit/NSEvent.h"
#include "AppKit/NSSlider.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLLabel.h"

// The footer under a studio-effect colour row: the "Opacity" title over a
// slider from 0 to 100, at 50 until its owner sets the effect's opacity.
// It calls nothing of its owner: the owner sets the slider's value, target,
// action and label, and a reused view keeps them until set again.
class VLStudioEffectOpacityView : public VLBaseView {
 public:
  static constexpr double kInset = 5;
  static constexpr double kTitleTop = 10;
  static constexpr double kTitleHeight = 17;
  static constexpr double kSliderWidth = 200;
  static constexpr double kMaxOpacity = 100;
  static constexpr double kInitialOpacity = 50;
  static constexpr int kTitleTypograph = 6;

  using VLBaseView::VLBaseView;
  template <class View = VLStudioEffectOpacityView>
  static std::shared_ptr<View> make() {
    auto view = std::make_shared<View>();
    view->initSubviews();
    return view;
  }
  // Adds and pins the title and the slider, once; the getters run it, so a
  // view made by its class alone is whole when first asked.
  void initSubviews();
  // Left and right arrows the slider left go to the window.
  void keyDown(const NSEvent& event) override;

  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<NSSlider>& opacitySlider();
  void setTitleLabel(std::shared_ptr<VLLabel> label) { titleLabel_ = std::move(label); }
  void setOpacitySlider(std::shared_ptr<NSSlider> slider) { opacitySlider_ = std::move(slider); }

 private:
  static std::shared_ptr<VLLabel> makeTitleLabel();
  static std::shared_ptr<NSSlider> makeOpacitySlider();

  bool built_ = false;
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<NSSlider> opacitySlider_;
};

class VLVEStudioEffectOpacityView : public VLStudioEffectOpacityView {
 public:
  using VLStudioEffectOpacityView::VLStudioEffectOpacityView;
};
class VLSTVirtualEffectsStudioEffectOpacityView : public VLStudioEffectOpacityView {
 public:
  using VLStudioEffectOpacityView::VLStudioEffectOpacityView;
};

/*
 * Lays out a title over an opacity slider, built once and on demand. initSubviews makes whichever
 * of the two the owner has not supplied, adds both and pins them, and the getters call it first,
 * so they return parts already in place. Left and right arrows are passed to the window.
 */
#include "VirtualEffects/View/Studio/VLStudioEffectOpacityView.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
constexpr std::uint16_t kLeftArrowKey = 123;
constexpr std::uint16_t kRightArrowKey = 124;
}  // namespace

std::shared_ptr<VLLabel> VLStudioEffectOpacityView::makeTitleLabel() {
  auto label = VLLabel::labelWithString(localizedString("LN_Opacity_189569"));
  label->setFont(fontWithTypograph(kTitleTypograph, false));
  label->setTextColor(StarlingColor::vlPriTextColor());
  label->setAccessibilityRole("");
  return label;
}

// The focus ring follows full keyboard access as it is now; later changes
// of the setting do not reach a slider already made.
std::shared_ptr<NSSlider> VLStudioEffectOpacityView::makeOpacitySlider() {
  auto slider = std::make_shared<NSSlider>(NSRect{});
  slider->setMinValue(0);
  // The range is set before the value because a slider limits its value to the range it has.
  slider->setMaxValue(kMaxOpacity);
  slider->setIntegerValue(static_cast<long>(kInitialOpacity));
  auto ring = NSApplication::shared().isFullKeyboardAccessEnabled() ? NSFocusRingTypeExterior : NSFocusRingTypeDefault;
  slider->setFocusRingType(ring);
  slider->cell().focusRingType = ring;
  return slider;
}

void VLStudioEffectOpacityView::initSubviews() {
  if (built_) return;
  // Set before the work, so a getter called during the build returns instead of building again.
  built_ = true;
  if (!titleLabel_) titleLabel_ = makeTitleLabel();
  if (!opacitySlider_) opacitySlider_ = makeOpacitySlider();
  for (const std::shared_ptr<NSView>& v :
       {std::shared_ptr<NSView>(titleLabel_), std::shared_ptr<NSView>(opacitySlider_)}) {
    // Otherwise the autoresizing mask would add constraints that clash with the pins below.
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(v);
  }
  auto self = strongSelf(this);
  vl_makeConstraints(titleLabel_, [&](VLConstraintMaker& make) {
    make.left().equalTo(self).offset(kInset);
    make.top().equalTo(self).offset(kTitleTop);
    make.height().equalTo(kTitleHeight);
  });
  // The slider's top comes out at 10 + 17 + 5 = 32 below the view's top.
  vl_makeConstraints(opacitySlider_, [&](VLConstraintMaker& make) {
    make.left().equalTo(self).offset(kInset);
    make.width().equalTo(kSliderWidth);
    make.top().equalTo(titleLabel_, NSLayoutConstraint::Attribute::Bottom).offset(kInset);
  });
}

const std::shared_ptr<VLLabel>& VLStudioEffectOpacityView::titleLabel() {
  initSubviews();
  return titleLabel_;
}

const std::shared_ptr<NSSlider>& VLStudioEffectOpacityView::opacitySlider() {
  initSubviews();
  return opacitySlider_;
}

void VLStudioEffectOpacityView::keyDown(const NSEvent& event) {
  if (event.keyCode == kLeftArrowKey || event.keyCode == kRightArrowKey) {
    // With no window the arrow press is dropped; it never reaches the base class.
    if (auto w = window()) w->keyDown(event);
    return;
  }
  VLBaseView::keyDown(event);
}

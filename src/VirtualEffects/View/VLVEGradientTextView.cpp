/*
 * Shows text through a gradient by using a text layer as the gradient layer's mask. The make
 * function calls initWithFrame, which builds both layers and then hooks appearance changes to a
 * recolouring. Text and font feed the mask, colours feed the gradient, and each resize gives both
 * layers the view's bounds again.
 */
#include "VirtualEffects/View/VLVEGradientTextView.h"

#include "AppKit/NSScreen.h"
#include "Starling/NSView+VLAppearance.h"
#include "Starling/VLHexColor.h"

namespace {
// An axis from the bottom edge to the top, one degree off the vertical.
constexpr NSPoint kStart{0.49127379678135824, 0.00007615242180436521};
// The two points mirror each other about the middle, each pair of coordinates adding up to 1, so
// the axis passes through the layer's centre.
constexpr NSPoint kEnd{0.5087262032186417, 0.9999238475781956};

// The colour as the appearance in effect shows it.
NSColor resolvedIn(const NSColor& color, bool dark) {
  // The chosen hex is used for both appearances, which fixes the colour; an appearance change
  // therefore needs a new call.
  auto hex = color.resolved(dark);
  return NSColor::withHex(hex, hex, dark ? color.darkAlpha() : color.alpha());
}
}  // namespace

void VLVEGradientTextView::initWithFrame() {
  setupLayers();
  // shared_from_this needs a shared_ptr that already owns the view, which is why this cannot run
  // in the constructor.
  std::weak_ptr<VLVEGradientTextView> weak = std::static_pointer_cast<VLVEGradientTextView>(shared_from_this());
  setViewEffectiveAppearanceDidChanged([weak] {
    if (auto self = weak.lock()) self->updateGradientColors();
  });
}

void VLVEGradientTextView::setupLayers() {
  setWantsLayer(true);
  const NSRect box = bounds();
  gradientLayer_ = std::make_shared<CAGradientLayer>();
  gradientLayer_->frame = box;
  gradientLayer_->autoresizingMask = kSizable;
  updateGradientColors();
  // One location for each of the three colours; the last colour fills everything past 0.8227.
  gradientLayer_->locations = std::vector<double>{0, 0.4108, 0.8227};
  gradientLayer_->startPoint = kStart;
  gradientLayer_->endPoint = kEnd;
  layer().addSublayer(gradientLayer_);

  textLayer_ = std::make_shared<CATextLayer>();
  textLayer_->frame = box;
  textLayer_->autoresizingMask = kSizable;
  textLayer_->alignmentMode = "left";
  auto screen = NSScreen::mainScreen();
  // At a backing scale of 2 the glyphs need twice the pixels each way or they look blurred; with
  // no screen it falls back to 1.
  textLayer_->contentsScale = screen ? screen->backingScaleFactor() : 1;
  layer().addSublayer(textLayer_);
  gradientLayer_->mask = textLayer_;
}

void VLVEGradientTextView::setText(std::optional<std::string> text) {
  text_ = std::move(text);
  updateTextLayer();
}

void VLVEGradientTextView::setFont(std::optional<NSFont> font) {
  font_ = std::move(font);
  updateTextLayer();
}

// Only the mask's coverage matters, so the glyphs are plain white.
void VLVEGradientTextView::updateTextLayer() {
  // The setters may come in either order: the first stops here and the second finds both values.
  if (!text_ || !font_ || !textLayer_) return;
  textLayer_->string = *text_;
  textLayer_->fontName = font_->fontName();
  textLayer_->fontSize = font_->pointSize;
  textLayer_->foregroundColor = NSColor::whiteColor();
}

void VLVEGradientTextView::updateGradientColors() {
  if (!gradientLayer_) return;
  const NSColor outer = VLHexColorWithAlpha(0x29377F, 0x61A4F8, 1, 1);
  const NSColor middle = VLHexColorWithAlpha(0x825CD4, 0xB48DF3, 1, 1);
  // Read once so that all three stops use the same appearance.
  bool dark = vl_isDarkMode(*this);
  gradientLayer_->colors = {resolvedIn(outer, dark), resolvedIn(middle, dark), resolvedIn(outer, dark)};
}

void VLVEGradientTextView::layout() {
  if (gradientLayer_) gradientLayer_->setFrame(bounds());
  if (textLayer_) textLayer_->setFrame(bounds());
}

void VLVEGradientTextView::resizeSubviewsWithOldSize(NSSize oldSize) {
  VLBaseView::resizeSubviewsWithOldSize(oldSize);
  layout();
}

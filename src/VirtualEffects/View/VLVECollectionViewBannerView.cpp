/*
 * Paints the banner's speech bubble in two passes of one gradient: a faint wash clipped to the
 * whole bubble, then a full-strength rim clipped to its outline. Each pass saves and restores the
 * graphics state, so the first one's clip and alpha do not reach the second.
 */
#include "VirtualEffects/View/VLVECollectionViewBannerView.h"

#include "AppKit/NSGradient.h"
#include "AppKit/NSGraphicsContext.h"
#include "Starling/NSBezierPath+VLPath.h"
#include "Starling/VLHexColor.h"

namespace {
constexpr double kGradientAngle = 0;  // left to right
constexpr double kRimInset = 1;

NSGradient bubbleGradient() {
  constexpr std::uint32_t kStops[] = {0x61F6F2, 0xBB8CE0, 0xF475FF, 0xF17E93};
  std::vector<NSColor> colors;
  for (auto hex : kStops) colors.push_back(VLHexColorWithAlpha(hex, hex, 1, 1));
  return NSGradient(std::move(colors), {0, 0.33, 0.67, 1});
}
}  // namespace

void VLVECollectionViewBannerView::drawRect(NSRect dirtyRect) {
  NSView::drawRect(dirtyRect);
  const NSRect box = bounds();
  // arrowPosition_ is the arrow's middle: at 84 the arrow spans 76 to 92.
  const NSRect arrow{{arrowPosition_ - kArrowWidth / 2, 0}, {kArrowWidth, kArrowHeight}};
  const NSGradient gradient = bubbleGradient();
  auto& context = NSGraphicsContext::currentContext();

  context.saveGraphicsState();
  vl_bezierPathWithBubbleInRect(box, arrow, kArrowEdge, kCornerRadius, kArrowRadius).addClip();
  context.setAlpha(kFillAlpha);
  gradient.drawInRect(box, kGradientAngle);
  context.restoreGraphicsState();

  // The rim: the inset bubble's closed outline, stroked 2 wide, as the clip.
  context.saveGraphicsState();
  // The inset is half the rim's width of 2, so the stroke's outer side falls on the bounds and is
  // not cut off.
  NSRect inner{{box.origin.x + kRimInset, box.origin.y + kRimInset},
               {box.size.width - 2 * kRimInset, box.size.height - 2 * kRimInset}};
  auto rim = vl_bezierPathWithBubbleInRect(inner, arrow, kArrowEdge, kCornerRadius, kArrowRadius);
  context.clip(rim.shape(), kRimWidth);
  gradient.drawInRect(box, kGradientAngle);
  context.restoreGraphicsState();
}

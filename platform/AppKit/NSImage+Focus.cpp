// Drawing into an image (lockFocus): real pixels, for the few operations
// the module composes pictures with.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "AppKit/NSAffineTransform.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"
#include "ImageIO/ImageIODraw.h"

namespace {

constexpr int kCompositeCopy = 1;

// One open lockFocus(). The image is not owned and must live until its unlockFocus(); until then
// the new pixels exist only in the backing.
struct Focus {
  NSImage* image;
  ImageIOBitmap backing;
  NSAffineTransform transform;
};

// Main thread only, as AppKit's focus is.
std::vector<Focus>& focusStack() {
  static auto* stack = new std::vector<Focus>();
  return *stack;
}

// The device rectangle (pixels, rows from the top) of a user-space
// rectangle, and whether the transform flips it on each axis.
struct Placement {
  long x = 0, y = 0, width = 0, height = 0;
  bool flipX = false, flipY = false;
};
Placement place(const Focus& focus, NSRect rect) {
  const auto& t = focus.transform;
  // Two opposite corners are enough because the transform only translates and mirrors; a rotation
  // would need all four.
  auto a = t.transformPoint(rect.origin);
  auto b = t.transformPoint({rect.maxX(), rect.maxY()});
  Placement p;
  p.flipX = b.x < a.x;
  p.flipY = b.y < a.y;
  // Edges are rounded, not the size, so rectangles that share an edge meet without a gap or
  // overlap.
  long left = std::lround(std::min(a.x, b.x)), right = std::lround(std::max(a.x, b.x));
  long bottom = std::lround(std::min(a.y, b.y)), top = std::lround(std::max(a.y, b.y));
  p.x = left;
  p.width = right - left;
  p.height = top - bottom;
  // User space counts up from the bottom, rows count down from the top: in a backing 100 high,
  // edges at 20 and 60 give row 40 and height 40.
  p.y = static_cast<long>(focus.backing.height) - top;
  return p;
}

void compose(ImageIOBitmap& into, long x, long y, const std::uint8_t* rgba, int operation, double fraction) {
  // Pixels outside the backing are dropped, which is how a drawing that reaches past the image
  // gets cut off.
  if (x < 0 || y < 0 || x >= static_cast<long>(into.width) || y >= static_cast<long>(into.height)) return;
  auto* d = &into.rgba[(static_cast<std::size_t>(y) * into.width + static_cast<std::size_t>(x)) * 4];
  double alpha = rgba[3] / 255.0 * fraction;
  // A copy replaces colour and alpha even where the source is transparent, so it can erase. Every
  // other operation number is laid over.
  if (operation == kCompositeCopy) {
    std::copy(rgba, rgba + 3, d);
    d[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    return;
  }
  // The stored colours are not premultiplied, hence the division by the resulting alpha. A channel
  // of 200 at alpha 0.5 over 100 at 0.5 gives alpha 0.75 and (100 + 25) / 0.75, rounded to 167.
  double under = d[3] / 255.0, out = alpha + under * (1 - alpha);
  for (int c = 0; c < 3; ++c)
    d[c] = out <= 0 ? 0 : static_cast<std::uint8_t>(std::lround((rgba[c] * alpha + d[c] * under * (1 - alpha)) / out));
  d[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

}  // namespace

// Afterwards a point goes through this transform first and then through next: a shift of 5 in x
// followed by a mirror in x leaves tX at -5. The result is built apart because the terms still
// need the old fields.
void NSAffineTransform::appendTransform(const NSAffineTransform& next) {
  NSAffineTransform r;
  r.m11 = m11 * next.m11 + m12 * next.m21;
  r.m12 = m11 * next.m12 + m12 * next.m22;
  r.m21 = m21 * next.m11 + m22 * next.m21;
  r.m22 = m21 * next.m12 + m22 * next.m22;
  r.tX = tX * next.m11 + tY * next.m21 + next.tX;
  r.tY = tX * next.m12 + tY * next.m22 + next.tY;
  *this = r;
}

void NSAffineTransform::concat() const {
  auto& stack = focusStack();
  // Without a focus there is nothing to change; otherwise only the innermost focus is affected,
  // and the change ends with it.
  if (stack.empty()) return;
  // The new transform acts first, then what the focus had.
  auto combined = *this;
  combined.appendTransform(stack.back().transform);
  stack.back().transform = combined;
}

// The image's earlier bitmap is not copied in, so drawing starts from an empty backing. Sizes
// round to whole pixels, and a negative one becomes 0.
void NSImage::lockFocus() {
  ImageIOBitmap backing;
  backing.width = static_cast<std::uint32_t>(std::max(0L, std::lround(size_.width)));
  backing.height = static_cast<std::uint32_t>(std::max(0L, std::lround(size_.height)));
  backing.rgba.assign(static_cast<std::size_t>(backing.width) * backing.height * 4, 0);
  focusStack().push_back({this, std::move(backing), {}});
}

void NSImage::unlockFocus() {
  auto& stack = focusStack();
  // Focuses close in reverse order of opening: a call for an image that is not on top is ignored.
  if (stack.empty() || stack.back().image != this) return;
  auto backing = std::make_shared<const ImageIOBitmap>(std::move(stack.back().backing));
  stack.pop_back();
  setBitmap(std::move(backing));
}

bool NSImage::hasFocusedImage() { return !focusStack().empty(); }

void NSImage::drawInRect(NSRect rect, NSRect fromRect, int operation, double fraction) const {
  auto& stack = focusStack();
  // This may decode the image's file. An image drawn into itself reads its earlier bitmap, since
  // the backing is separate until unlockFocus().
  const auto& pixels = bitmap();
  if (stack.empty() || !pixels || pixels->isEmpty()) return;
  auto& focus = stack.back();
  auto p = place(focus, rect);
  if (p.width <= 0 || p.height <= 0) return;
  // The source rectangle in pixels, rows from the top.
  double sx = pixels->width / std::max(size_.width, 1.0), sy = pixels->height / std::max(size_.height, 1.0);
  ImageIORect source{0, 0, static_cast<double>(pixels->width), static_cast<double>(pixels->height)};
  // A given part is turned from points counted upwards into rows counted downwards: with 100
  // points on 200 rows, y 10 and height 30 start at row (100 - 40) * 2 = 120.
  if (fromRect.size.width > 0 && fromRect.size.height > 0)
    source = {fromRect.origin.x * sx, (size_.height - fromRect.maxY()) * sy, fromRect.size.width * sx,
              fromRect.size.height * sy};
  auto scaled =
      ImageIODrawRect(*pixels, source, static_cast<std::uint32_t>(p.width), static_cast<std::uint32_t>(p.height));
  for (long row = 0; row < p.height; ++row)
    for (long column = 0; column < p.width; ++column) {
      // A mirrored axis reads the scaled pixels backwards: at width 4, column 0 takes column 3.
      long fromColumn = p.flipX ? p.width - 1 - column : column;
      long fromRow = p.flipY ? p.height - 1 - row : row;
      const auto* pixel = &scaled.rgba[(static_cast<std::size_t>(fromRow) * scaled.width + fromColumn) * 4];
      compose(focus.backing, p.x + column, p.y + row, pixel, operation, fraction);
    }
}

void NSImage::fillRectInFocus(NSRect rect, const NSColor& color) {
  auto& stack = focusStack();
  if (stack.empty()) return;
  auto& focus = stack.back();
  auto p = place(focus, rect);
  // The colour is read as 0xRRGGBB, with the alpha taken separately.
  std::uint32_t hex = color.light();
  const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                                 static_cast<std::uint8_t>(hex),
                                 static_cast<std::uint8_t>(std::lround(std::clamp(color.alpha(), 0.0, 1.0) * 255))};
  // Filling copies rather than blends, so a transparent colour clears the rectangle.
  for (long row = 0; row < p.height; ++row)
    for (long column = 0; column < p.width; ++column)
      compose(focus.backing, p.x + column, p.y + row, pixel, kCompositeCopy, 1);
}

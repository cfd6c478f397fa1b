/*
 * Turns drawing calls into Operation records, appended in call order with the colour in force at
 * that moment; polygons and gradients also take the alpha. Drawing code reaches its target through
 * currentContext(), the top of a stack that push() and pop() maintain. Saving and restoring state
 * covers the alpha only, so colours set in between stay in force.
 */
#include "AppKit/NSGraphicsContext.h"

namespace {
// The stack holds plain pointers and owns nothing: a pushed context must live until it is popped.
std::vector<NSGraphicsContext*>& stack() {
  static std::vector<NSGraphicsContext*> contexts;
  return contexts;
}
}  // namespace

NSGraphicsContext& NSGraphicsContext::currentContext() {
  // The fallback lives as long as the process, so its operations pile up across callers until
  // clear().
  static NSGraphicsContext fallback;
  return stack().empty() ? fallback : *stack().back();
}
void NSGraphicsContext::push(NSGraphicsContext* context) { stack().push_back(context); }
void NSGraphicsContext::pop() {
  if (!stack().empty()) stack().pop_back();
}

void NSGraphicsContext::fill(NSRect rect, double xRadius, double yRadius) {
  operations_.push_back({Operation::Kind::Fill, rect, xRadius, yRadius, fill_, {}, {}});
}
void NSGraphicsContext::stroke(NSRect rect, double xRadius, double yRadius, double lineWidth) {
  operations_.push_back({Operation::Kind::Stroke, rect, xRadius, yRadius, stroke_, {}, {}, lineWidth});
}
void NSGraphicsContext::drawString(const NSAttributedString& string, NSRect rect) {
  operations_.push_back({Operation::Kind::Text, rect, 0, 0, string.color(), string.string(), string.font()});
}
void NSGraphicsContext::drawImage(const NSImage& image, NSRect rect) {
  operations_.push_back({Operation::Kind::Image, rect, 0, 0, {}, image.name(), {}});
}
void NSGraphicsContext::fillOval(NSRect rect) {
  // The radii are half the sides, so a 40 by 20 rectangle records 20 and 10; the oval flag tells
  // it from a rounded rectangle with equal radii.
  Operation op{Operation::Kind::Fill, rect, rect.size.width / 2, rect.size.height / 2, fill_, {}, {}};
  op.oval = true;
  operations_.push_back(std::move(op));
}
void NSGraphicsContext::drawImage(const NSImage& image, NSRect rect, int compositing, double fraction,
                                  bool respectFlipped, int interpolation) {
  Operation op{Operation::Kind::Image, rect, 0, 0, {}, image.name(), {}};
  op.compositing = compositing;
  op.fraction = fraction;
  op.respectFlipped = respectFlipped;
  op.interpolation = interpolation;
  operations_.push_back(std::move(op));
}

void NSGraphicsContext::fillPolygon(std::vector<NSPoint> vertices) {
  // The rectangle stays zero; a polygon's shape is in its vertices alone.
  Operation op{Operation::Kind::Fill, {}, 0, 0, fill_, {}, {}};
  op.vertices = std::move(vertices);
  op.alpha = alpha_;
  operations_.push_back(std::move(op));
}
void NSGraphicsContext::saveGraphicsState() {
  savedAlphas_.push_back(alpha_);
  operations_.push_back({Operation::Kind::Save, {}, 0, 0, {}, {}, {}});
}
void NSGraphicsContext::restoreGraphicsState() {
  // A restore without a matching save keeps the current alpha, yet is still recorded below.
  if (!savedAlphas_.empty()) {
    alpha_ = savedAlphas_.back();
    savedAlphas_.pop_back();
  }
  operations_.push_back({Operation::Kind::Restore, {}, 0, 0, {}, {}, {}});
}
void NSGraphicsContext::clip(const NSPathShape& path, double strokedWidth) {
  // The clip is only recorded: later operations keep their full rectangles and are not cut to it.
  Operation op{Operation::Kind::Clip, path.rect, path.radius, path.radius, {}, {}, {}};
  op.path = path;
  op.strokedWidth = strokedWidth;
  operations_.push_back(std::move(op));
}
void NSGraphicsContext::drawGradient(const std::vector<NSColor>& colors, const std::vector<double>& locations,
                                     NSRect rect, double angle) {
  Operation op{Operation::Kind::Gradient, rect, 0, 0, {}, {}, {}};
  op.colors = colors;
  op.locations = locations;
  op.angle = angle;
  op.alpha = alpha_;
  operations_.push_back(std::move(op));
}

/*
 * Turns layout constraints into short readable text, such as "left = view.right + 8 @750", and
 * collects the active ones whose first item is a given view, so the results of vl_constraintsOf
 * can be described one by one.
 */
#include "Starling/VLConstraintDescription.h"

#include <cstdio>

namespace {
using Attribute = NSLayoutConstraint::Attribute;

const char* attributeName(Attribute a) {
  switch (a) {
    case Attribute::Left:
      return "left";
    case Attribute::Right:
      return "right";
    case Attribute::Top:
      return "top";
    case Attribute::Bottom:
      return "bottom";
    case Attribute::Leading:
      return "leading";
    case Attribute::Trailing:
      return "trailing";
    case Attribute::Width:
      return "width";
    case Attribute::Height:
      return "height";
    case Attribute::CenterX:
      return "centerX";
    case Attribute::CenterY:
      return "centerY";
    case Attribute::None:
      break;
  }
  return "none";
}

std::string number(double value) {
  // %g drops trailing zeros and keeps six significant digits, so 8.0 gives 8 and 0.33333333 gives
  // 0.333333.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

std::string vl_describeConstraint(const NSLayoutConstraint& c,
                                  const std::function<std::string(const NSView*)>& nameOf) {
  std::string out = attributeName(c.firstAttribute);
  out += c.relation == NSLayoutConstraint::Relation::Equal         ? " = "
         : c.relation == NSLayoutConstraint::Relation::LessOrEqual ? " <= "
                                                                   : " >= ";
  // With no second item, or one already destroyed, the text ends in just the constant, as in
  // "width = 40".
  if (auto second = c.secondItem.lock()) {
    out += (nameOf ? nameOf(second.get()) : std::string("view")) + "." + attributeName(c.secondAttribute);
    if (c.multiplier != 1) out += " * " + number(c.multiplier);
    if (c.constant > 0) out += " + " + number(c.constant);
    // The sign moves into the operator, so -8 reads " - 8"; a zero constant adds nothing.
    if (c.constant < 0) out += " - " + number(-c.constant);
  } else {
    out += number(c.constant);
  }
  if (c.priority < NSLayoutConstraint::kRequired) out += " @" + number(c.priority);
  return out;
}

std::vector<NSLayoutConstraint> vl_constraintsOf(const NSView& view) {
  std::vector<NSLayoutConstraint> out;
  auto take = [&](const NSView& holder) {
    for (const auto& c : holder.constraints())
      if (c.isActive() && c.firstItem.lock().get() == &view) out.push_back(c);
  };
  // The superview's constraints come first, then the view's own, all as copies.
  if (auto parent = view.superview()) take(*parent);
  take(view);
  return out;
}

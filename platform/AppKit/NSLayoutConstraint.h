#pragma once

#include <memory>
#include <string>

class NSView;

// One layout relation, recorded as made: first.attr relation second.attr * multiplier + constant.
struct NSLayoutConstraint {
  enum class Attribute { None, Left, Right, Top, Bottom, Leading, Trailing, Width, Height, CenterX, CenterY };
  enum class Relation { Equal, LessOrEqual, GreaterOrEqual };
  std::weak_ptr<NSView> firstItem;
  Attribute firstAttribute = Attribute::None;
  Relation relation = Relation::Equal;
  std::weak_ptr<NSView> secondItem;  // empty for a constant
  Attribute secondAttribute = Attribute::None;
  double multiplier = 1;
  double constant = 0;
};

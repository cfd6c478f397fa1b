#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class NSView;

enum NSLayoutFormatOptions : unsigned { NSLayoutFormatAlignAllCenterY = 1u << 10 };

// One layout relation, recorded as made: first.attr relation second.attr * multiplier + constant.
struct NSLayoutConstraint {
  enum class Attribute { None, Left, Right, Top, Bottom, Leading, Trailing, Width, Height, CenterX, CenterY };
  enum class Relation { Equal, LessOrEqual, GreaterOrEqual };
  static constexpr double kRequired = 1000;
  std::weak_ptr<NSView> firstItem;
  Attribute firstAttribute = Attribute::None;
  Relation relation = Relation::Equal;
  std::weak_ptr<NSView> secondItem;  // empty for a constant
  Attribute secondAttribute = Attribute::None;
  double multiplier = 1;
  double constant = 0;
  // 1000 is required; a lower one gives way to the required ones.
  double priority = kRequired;
  // Set on constraints made from the visual format language.
  std::string visualFormat{};
  unsigned formatOptions = 0;
  // Shared by every copy, as the one constraint object is: a stored copy
  // activates or deactivates the one its view holds.
  std::shared_ptr<bool> activeFlag = std::make_shared<bool>(true);
  bool isActive() const { return *activeFlag; }
  void setActive(bool on) const { *activeFlag = on; }

  // constraintsWithVisualFormat:options:metrics:views: records the format as
  // one constraint whose first item is the first view it names. Nothing is
  // made (an empty list) when the format names a view missing from views.
  static std::vector<NSLayoutConstraint> constraintsWithVisualFormat(
      const std::string& format, unsigned options, const std::map<std::string, std::shared_ptr<NSView>>& views);
};

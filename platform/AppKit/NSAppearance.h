#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Foundation/NSObject.h"

inline constexpr const char* NSAppearanceNameAqua = "NSAppearanceNameAqua";
inline constexpr const char* NSAppearanceNameDarkAqua = "NSAppearanceNameDarkAqua";

// A named appearance; one object per name.
class NSAppearance : public NSObject {
 public:
  explicit NSAppearance(std::string name) : name_(std::move(name)) {}
  // nil for a name that is neither of the two above.
  static std::shared_ptr<NSAppearance> appearanceNamed(const std::string& name);
  const std::string& name() const { return name_; }
  // bestMatchFromAppearancesWithNames:: this appearance's name when listed,
  // else none.
  std::string bestMatchFromAppearancesWithNames(const std::vector<std::string>& names) const {
    for (const auto& name : names)
      if (name == name_) return name;
    return {};
  }

 private:
  std::string name_;
};

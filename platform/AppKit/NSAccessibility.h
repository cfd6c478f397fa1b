#pragma once

#include <memory>
#include <vector>

#include "AppKit/NSView.h"

// Accessibility roles a view may state.
inline constexpr const char* NSAccessibilityButtonRole = "AXButton";
inline constexpr const char* NSAccessibilityMenuButtonRole = "AXMenuButton";
inline constexpr const char* NSAccessibilityGroupRole = "AXGroup";
inline constexpr const char* NSAccessibilityTableRole = "AXTable";
inline constexpr const char* NSAccessibilityRadioButtonRole = "AXRadioButton";

// The children a screen reader keeps: views that are hidden, or hidden from
// accessibility, drop out.
inline std::vector<std::shared_ptr<NSView>> NSAccessibilityUnignoredChildren(
    const std::vector<std::shared_ptr<NSView>>& children) {
  std::vector<std::shared_ptr<NSView>> kept;
  for (const auto& child : children)
    if (child && !child->isHidden() && !child->isAccessibilityHidden()) kept.push_back(child);
  return kept;
}

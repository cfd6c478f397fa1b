#pragma once

// Accessibility roles a view may state.
inline constexpr const char* NSAccessibilityButtonRole = "AXButton";
inline constexpr const char* NSAccessibilityMenuButtonRole = "AXMenuButton";
inline constexpr const char* NSAccessibilityGroupRole = "AXGroup";
inline constexpr const char* NSAccessibilityTableRole = "AXTable";
inline constexpr const char* NSAccessibilityRadioButtonRole = "AXRadioButton";

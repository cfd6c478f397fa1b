#pragma once

#include <string>

// The offsets the shortcut rows and the page's column titles share.
namespace VLHotkeyListMetrics {
inline constexpr double kIconLeft = 8, kIconSize = 16;
inline constexpr double kNameLeft = 32, kNameWidth = 216;
inline constexpr double kRecorderGap = 12, kRecorderWidth = 116, kRecorderHeight = 28;
inline constexpr double kHolderGap = 4, kHolderTrailing = 17;
inline constexpr double kCheckWidth = 20, kCheckHeight = 14;
inline constexpr double kChevronLeft = 10, kGroupNameTrailing = 2;
inline constexpr double kGroupRowHeight = 40, kRowPadding = 32;
}  // namespace VLHotkeyListMetrics

// The height of a shortcut's name wrapped in its column, in the body font.
double VLShortcutNameHeight(const std::string& name);
// A shortcut row's height for a name of that height: at least 40.
double VLShortcutRowHeight(double nameHeight);

#pragma once

#include <cstdint>

// A colour theme's name, shared by the kit's theme, the main application's
// theme and the meeting window's theme model. Any other value means classic.
using VLThemeName = std::uint32_t;

inline constexpr VLThemeName VLThemeNameClassic = 2;
inline constexpr VLThemeName VLThemeNameBloom = 3;
inline constexpr VLThemeName VLThemeNameAgave = 4;
inline constexpr VLThemeName VLThemeNameRose = 5;
inline constexpr VLThemeName VLThemeNameCustom = 7;
inline constexpr VLThemeName VLThemeNameMarquee = 8;

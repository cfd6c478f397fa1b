#pragma once

// Scene of the settings service: 1 default (every settings page), 2 clips,
// 3 and 4 further scenes, 0 none.
using VLPSScene = unsigned long;

inline constexpr VLPSScene VLPSSceneNone = 0;
inline constexpr VLPSScene VLPSSceneDefault = 1;
inline constexpr VLPSScene VLPSSceneClips = 2;

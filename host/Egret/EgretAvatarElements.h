#pragma once

#include <cstdint>

#include "Plover/Custom3DAvatarElement.h"

// The simulated meeting's cartoon avatar parts (the catalogue a test or
// velt-host sets) and their data; reset with the rest of the meeting.
namespace egret_avatar_elements {
std::int32_t elementCount(std::int32_t category);
const velt_data::Custom3DAvatarElement_s* elementAt(std::int32_t category, std::int32_t index);
std::int32_t colorCount(std::int32_t category);
const velt_data::Custom3DAvatarElementColor_s* colorAt(std::int32_t category, std::int32_t index);
std::int32_t effectCount(std::int32_t category);
const velt_data::Custom3DAvatarElementEffect_s* effectAt(std::int32_t category, std::int32_t index);
int isReady(const velt_data::Custom3DAvatarElementId& id);
int isDownloading(const velt_data::Custom3DAvatarElementId& id);
int download(const velt_data::Custom3DAvatarElementId& id, std::int32_t option);
void reset();
}  // namespace egret_avatar_elements

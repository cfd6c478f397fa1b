#pragma once

#include <cstdint>
#include <vector>

#include "Egret/BskVideoEffects.h"

namespace egret_controls {
// The styles of a face-makeup list kind (3 eyebrows, 2 moustache, 4 lip), in order.
void setFaceMakeupItems(std::int32_t kind, std::vector<velt_data::FaceMakeupItem_s> items);
// Whether a style's data is on disk.
void setFaceMakeupDataReady(std::int32_t type, std::int32_t index, bool ready);
// The answer to a download request (1 accepted, at first).
void setFaceMakeupDownloadAnswer(int answer);
// A style's download ends: result 1 puts its data on disk. The host then
// posts "kVLFaceMakeupDataDownloaded" {result, type, index, cate} on the main queue.
void finishFaceMakeupDownload(std::int32_t cate, std::int32_t type, std::int32_t index, bool result);
// The host posts "kVLFaceMakeupThumbDownloaded" {-1, -1, cate} on the main queue.
void postFaceMakeupThumbDownloaded(std::int32_t cate);
// The studio effect stored for a category (0 lip, 1 moustache, 2 eyebrows).
BskStudioEffectSettingData studioEffectSetting(std::int32_t category);
void setStudioEffectSetting(std::int32_t category, const BskStudioEffectSettingData& setting);
}  // namespace egret_controls

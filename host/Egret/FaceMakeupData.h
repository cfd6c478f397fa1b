#pragma once

#include <cstdint>
#include <string>

#include "Egret/BskVideoEffects.h"

// The simulated meeting's face-makeup styles and studio effects, behind the
// face-makeup data interface and the video interface (FaceMakeupData.cpp).
namespace egret_face_makeup {
std::int32_t itemCount(std::int32_t kind);
const velt_data::FaceMakeupItem_s* itemAt(std::int32_t kind, std::int32_t position);
int isDataReady(std::int32_t type, std::int32_t index);
int isDataDownloading(std::int32_t type, std::int32_t index);
int download(std::int32_t type, std::int32_t index);
BskStudioEffectSettingData studioEffect(std::int32_t category);
void setStudioEffect(std::int32_t category, const BskStudioEffectSettingData& setting);
void reset();
}  // namespace egret_face_makeup

// Adds a call to the simulated meeting's record (Egret.cpp).
void egretRecordCall(std::string call);

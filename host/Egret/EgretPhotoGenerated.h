#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSBitmapImageRep.h"
#include "Egret/BskVideoEffects.h"

// The simulated meeting's photo-generated avatars as its video API hands
// them out; reset with the rest of the meeting.
namespace egret_photo_generated {
int capturePreviewPicture(void* view, std::shared_ptr<NSBitmapImageRep>& picture);
bool createByImage(const NSBitmapImageRep& picture, std::vector<AvatarId>& ids, std::int32_t& status);
// The current camera's id when a test names one (empty: none).
std::optional<std::string> currentCameraOverride();
void reset();
}  // namespace egret_photo_generated

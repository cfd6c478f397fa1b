#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSRGBAColor.h"
#include "SettingsServiceClient/VLPSResolutionType.h"
#include "SettingsServiceClient/VLPSScene.h"
#include "ps/PSTypes.h"

// Values between the module's types and the service's. None of them fails:
// what is outside a table maps to 0.

// Each value truncated toward zero, saturating at the int32 limits; NaN gives 0.
ps::PSRect PSRectFromNSRect(double x, double y, double width, double height);
// Any rectangle with origin.x/.y and size.width/.height.
template <class Rect>
ps::PSRect PSRectFromNSRect(const Rect& rect) {
  return PSRectFromNSRect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

// Each component clamped to 0..1, times 255, truncated.
NVQ_MC_DATA_BLOCK_COLOR PSColorFromNSColor(const VLPSRGBAColor& color);
VLPSRGBAColor NSColorFromPSColor(NVQ_MC_DATA_BLOCK_COLOR color);

// 1 to 4 unchanged, anything else 0.
VLPSScene vlSceneFromPSScene(ps::PSScene scene);
ps::PSScene psSceneFromVLScene(VLPSScene scene);

ps::PSFrameResolution psResolutionFromVLResolution(VLPSResolutionType resolution);
VLPSResolutionType vlResolutionFromPSResolution(ps::PSFrameResolution resolution);
// 1 to 7; 4 and 8 share 3, bit 30 and unknown values have none (0).
std::int32_t psFrameSizeFromVLResolution(VLPSResolutionType resolution);

// A service text as the module's optional text: nil when empty.
std::optional<std::string> vlOptionalString(const Bsk::CStringT<char>& text);

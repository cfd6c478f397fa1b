/*
 * Translates rectangles, colours, scenes, resolutions and texts between the module and the
 * service. The functions are pure and keep no state, and the numeric ones check their input before
 * casting, since a cast alone could give an undefined or unlisted value.
 */
#include "SettingsServiceClient/VLPSConversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Casting a double outside the int32 range is undefined, hence the bounds. NaN compares false with
// both of them and must be caught first. 3e9 gives 2147483647 and -1.5 gives -1.
std::int32_t truncatedInt32(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (value <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// A component outside 0..1 (extended colour spaces) would spill into the
// neighbouring channel when packed, so it is clamped first.
std::uint32_t channel(double component) {
  if (std::isnan(component)) return 0;
  return static_cast<std::uint32_t>(std::clamp(component, 0.0, 1.0) * 255.0);
}

double component(NVQ_MC_DATA_BLOCK_COLOR color, int shift) {
  return static_cast<double>(static_cast<float>((color >> shift) & 0xFFu) / 255.0f);
}

// Accepts only the single listed values, so a combination such as 3 (1 and 2 together) is unknown.
bool isKnownResolution(unsigned long value) {
  switch (value) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 32:
    case 64:
    case 128:
    case 1073741824:
      return true;
    default:
      return false;
  }
}

}  // namespace

ps::PSRect PSRectFromNSRect(double x, double y, double width, double height) {
  return {truncatedInt32(x), truncatedInt32(y), truncatedInt32(width), truncatedInt32(height)};
}

NVQ_MC_DATA_BLOCK_COLOR PSColorFromNSColor(const VLPSRGBAColor& color) {
  // Red sits in the lowest byte and alpha in the highest: opaque red (1, 0, 0, 1) packs to
  // 0xFF0000FF.
  return channel(color.red) | channel(color.green) << 8 | channel(color.blue) << 16 | channel(color.alpha) << 24;
}

VLPSRGBAColor NSColorFromPSColor(NVQ_MC_DATA_BLOCK_COLOR color) {
  return {component(color, 0), component(color, 8), component(color, 16), component(color, 24)};
}

VLPSScene vlSceneFromPSScene(ps::PSScene scene) {
  return scene >= 1 && scene <= 4 ? static_cast<VLPSScene>(scene) : VLPSSceneNone;
}

ps::PSScene psSceneFromVLScene(VLPSScene scene) {
  return scene >= 1 && scene <= 4 ? static_cast<ps::PSScene>(scene) : 0;
}

ps::PSFrameResolution psResolutionFromVLResolution(VLPSResolutionType resolution) {
  return isKnownResolution(resolution) ? static_cast<ps::PSFrameResolution>(resolution) : 0;
}

VLPSResolutionType vlResolutionFromPSResolution(ps::PSFrameResolution resolution) {
  // The service's value is signed; a negative one would turn into a huge number in the unsigned
  // cast below.
  if (resolution <= 0) return 0;
  auto value = static_cast<VLPSResolutionType>(resolution);
  return isKnownResolution(value) ? value : 0;
}

std::int32_t psFrameSizeFromVLResolution(VLPSResolutionType resolution) {
  switch (resolution) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 3;
    case 8:
      return 3;
    case 16:
      return 4;
    case 32:
      return 5;
    case 64:
      return 6;
    case 128:
      return 7;
    default:
      return 0;
  }
}

std::optional<std::string> vlOptionalString(const Bsk::CStringT<char>& text) {
  if (text.IsEmpty()) return std::nullopt;
  return text.str();
}

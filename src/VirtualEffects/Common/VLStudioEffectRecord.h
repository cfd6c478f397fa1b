#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "AppKit/NSColor.h"
#include "Starling/VLHexColor.h"

// The three studio effects. Each backend numbers them its own way.
enum class VLStudioEffect { Lip, Moustache, Eyebrows };

// One studio effect as either backend stores it. Index -1 is none applied;
// the colour holds red in bits 0-7, green in 8-15, blue in 16-23; opacity
// runs from 0 to 100. The meeting also keeps the category in the record.
struct VLStudioEffectRecord {
  std::int32_t category = -1;
  std::int32_t type = -1;
  std::int32_t index = -1;
  std::int32_t isCustom = 0;
  std::uint64_t color = 0;
  std::uint8_t opacity = 0;
};

// A colour component as a byte: times 255, truncated; out-of-range
// components are clamped first so the conversion stays defined.
inline std::uint64_t VLStudioEffectComponentByte(double component) {
  return static_cast<std::uint64_t>(std::clamp(component, 0.0, 1.0) * 255.0);
}
// The stored form of a colour, red lowest; no colour gives 0.
inline std::uint64_t VLStudioEffectStoredColor(const std::optional<NSColor>& color) {
  if (!color) return 0;
  return VLStudioEffectComponentByte(color->redComponent()) |
         (VLStudioEffectComponentByte(color->greenComponent()) << 8) |
         (VLStudioEffectComponentByte(color->blueComponent()) << 16);
}
// The comparison form, 0xRRGGBB; no colour gives 0.
inline std::uint64_t VLStudioEffectHexValue(const std::optional<NSColor>& color) {
  if (!color) return 0;
  return (VLStudioEffectComponentByte(color->redComponent()) << 16) |
         (VLStudioEffectComponentByte(color->greenComponent()) << 8) |
         VLStudioEffectComponentByte(color->blueComponent());
}
// A stored colour as an opaque colour.
inline NSColor VLStudioEffectColorFromStored(std::uint64_t stored) {
  return NSColorRGBA(static_cast<std::uint32_t>(stored & 0xFFu), static_cast<std::uint32_t>((stored >> 8) & 0xFFu),
                     static_cast<std::uint32_t>((stored >> 16) & 0xFFu), 1.0);
}

// What a style's data is asked.
enum class VLStudioEffectDataQuestion { Ready, Downloading, Download };

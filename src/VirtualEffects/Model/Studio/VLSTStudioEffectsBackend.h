#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Plover/FaceMakeupItem.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLStudioEffectRecord.h"

// The studio effects of the main process: the settings service's studio-effect
// configuration of scene 1, whose map is read and written whole.
struct VLSTStudioEffectsBackend {
  using Manager = IVLSTVirtualEffectsMgr;
  // A missing configuration or entry reads as none applied.
  static constexpr bool kMissingRecordIsNone = true;
  static constexpr bool kColorDisableNeedsVideo = false;

  // Map key, list kind and item category: lip 1, moustache 2, eyebrows 3.
  static std::int32_t category(VLStudioEffect effect);
  static std::int32_t listKind(VLStudioEffect effect) { return category(effect); }
  // Colour #730302 for the lip, #2D1A14 otherwise, opacity 50.
  static VLStudioEffectRecord defaultRecord(VLStudioEffect effect);
  // nullopt without the configuration or its entry.
  static std::optional<VLStudioEffectRecord> storedRecord(std::int32_t key);
  // Reads the map again, sets the entry and writes the map whole; NO without
  // the configuration.
  static bool writeRecord(std::int32_t key, const VLStudioEffectRecord& record);
  static std::optional<std::vector<velt_data::FaceMakeupItem_s>> styles(VLStudioEffect effect, bool needsConfContext);
  static std::optional<int> askData(VLStudioEffectDataQuestion question, std::int32_t type, std::int32_t index);
  static bool hasVideoInterface() { return true; }
  static bool isDeepfakeEffectsDisabled();
};

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Plover/FaceMakeupItem.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLStudioEffectRecord.h"

// The studio effects of a meeting process: the current session's conference
// video interface and its face-makeup data. Everything is fetched anew.
struct VLVEStudioEffectsBackend {
  using Manager = IVLVirtualEffectsMgr;
  // A missing record makes no tile effective, the None tile included.
  static constexpr bool kMissingRecordIsNone = false;
  // Without the video interface no swatch is disabled (deepfake-safe mode aside).
  static constexpr bool kColorDisableNeedsVideo = true;

  // Category of the stored setting and of the items: lip 0, moustache 1, eyebrows 2.
  static std::int32_t category(VLStudioEffect effect);
  // Kind of the face-makeup list: lip 4, moustache 2, eyebrows 3.
  static std::int32_t listKind(VLStudioEffect effect);
  static VLStudioEffectRecord defaultRecord(VLStudioEffect effect);
  // nullopt without the video interface.
  static std::optional<VLStudioEffectRecord> storedRecord(std::int32_t key);
  // NO (nothing written) without the video interface.
  static bool writeRecord(std::int32_t key, const VLStudioEffectRecord& record);
  // nullopt without the interfaces; the eyebrows and moustache rows also
  // need the conference context.
  static std::optional<std::vector<velt_data::FaceMakeupItem_s>> styles(VLStudioEffect effect, bool needsConfContext);
  // The raw answer; nullopt without the face-makeup interface.
  static std::optional<int> askData(VLStudioEffectDataQuestion question, std::int32_t type, std::int32_t index);
  static bool hasVideoInterface();
  static bool isDeepfakeEffectsDisabled();
};

// The studio rows of the main process: the settings service's studio-effect
// configuration of scene 1, whose map is read and written whole.

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "ps/IPSVideoStudioEffectConfig.h"

namespace {
constexpr ps::PSScene kScene = 1;

// Looked up again for each call, and null when the app manager or its studio configuration is
// missing.
ps::IPSVideoStudioEffectConfig* config() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideoStudioEffectConfig() : nullptr;
}
}  // namespace

// Map key, list kind and item category: lip 1, moustache 2, eyebrows 3.
std::int32_t VLSTVEServiceBackend::studioCategory(VLStudioEffect effect) {
  switch (effect) {
    case VLStudioEffect::Lip:
      return 1;
    case VLStudioEffect::Moustache:
      return 2;
    case VLStudioEffect::Eyebrows:
      return 3;
  }
  // Reached only by a value outside the three enumerators; -1 matches none of the keys above.
  return -1;
}

// Colour #730302 for the lip, #2D1A14 otherwise, opacity 50.
VLStudioEffectRecord VLSTVEServiceBackend::defaultStudioRecord(VLStudioEffect effect) {
  // Red sits in the lowest byte, the reverse of the usual hex notation: 0x020373 splits into red
  // 0x73, green 0x03 and blue 0x02. A new colour has to be written in this order, or red and blue
  // trade places.
  constexpr std::uint64_t kLipDefault = 0x020373;    // #730302
  constexpr std::uint64_t kBrownDefault = 0x141A2D;  // #2D1A14
  constexpr std::uint8_t kDefaultOpacity = 50;
  // Only the colour and opacity are set below; the other fields keep the record's own initial
  // values.
  VLStudioEffectRecord record;
  record.color = effect == VLStudioEffect::Lip ? kLipDefault : kBrownDefault;
  record.opacity = kDefaultOpacity;
  return record;
}

std::optional<VLStudioEffectRecord> VLSTVEServiceBackend::storedStudioRecord(std::int32_t key) {
  auto* c = config();
  if (!c) return std::nullopt;
  auto configs = c->GetStudioEffectConfig(kScene);
  auto it = configs.find(key);
  // A missing entry gives the same nullopt as a missing configuration, so the caller cannot tell
  // the two apart.
  if (it == configs.end()) return std::nullopt;
  const auto& e = it->second;
  // The values are positional and must follow the order of the record's fields. The first has no
  // counterpart in the map entry, so it is filled with -1.
  return VLStudioEffectRecord{-1, e.type, e.index, e.customFlag, e.color, e.opacity};
}

// Reads the map again, sets the entry and writes the map whole.
bool VLSTVEServiceBackend::writeStudioRecord(std::int32_t key, const VLStudioEffectRecord& record) {
  auto* c = config();
  if (!c) return false;
  // The write replaces the complete map, so it has to start from the current one. When key 2
  // changes, entries 1 and 3 go back as they were read; starting from an empty map would erase
  // them.
  auto configs = c->GetStudioEffectConfig(kScene);
  // Creates the entry if the key is absent, so a first write and an update take the same path.
  auto& entry = configs[key];
  entry.type = record.type;
  entry.index = record.index;
  entry.color = record.color;
  entry.opacity = record.opacity;
  entry.customFlag = record.isCustom;
  c->SetStudioEffectConfig(kScene, configs);
  return true;
}

// The flag about the conference context is ignored, since the list comes from the service alone.
std::optional<std::vector<velt_data::FaceMakeupItem_s>> VLSTVEServiceBackend::studioStyles(VLStudioEffect effect,
                                                                                           bool) {
  auto* c = config();
  if (!c) return std::nullopt;
  auto kind = studioListKind(effect);
  std::vector<velt_data::FaceMakeupItem_s> out;
  // The count applies to this one kind. Items are copied into the result, and null ones are
  // skipped, so the list can be shorter than the count.
  auto count = c->GetStudioEffectItemCount(kind);
  for (std::int32_t i = 0; i < count; ++i)
    if (const auto* item = c->GetStudioEffectItemAt(kind, i)) out.push_back(*item);
  return out;
}

std::optional<int> VLSTVEServiceBackend::askStudioData(VLStudioEffectDataQuestion question, std::int32_t type,
                                                       std::int32_t index) {
  auto* c = config();
  if (!c) return std::nullopt;
  // Only the type and index say which style is meant; the remaining fields are zeroed so that no
  // unset value reaches the service.
  ps::PSStudioEffectSingleConfig style;
  style.type = type;
  style.index = index;
  style.color = 0;
  style.opacity = 0;
  style.customFlag = 0;
  switch (question) {
    case VLStudioEffectDataQuestion::Ready:
      return c->IsStudioEffectDataReady(style);
    case VLStudioEffectDataQuestion::Downloading:
      return c->IsStudioEffectDataDownloading(style);
    case VLStudioEffectDataQuestion::Download:
      return c->DownloadStudioEffectData(style);
  }
  return std::nullopt;
}

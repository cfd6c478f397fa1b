// The studio rows of a meeting process: the current session's conference
// video interface and its face-makeup data. Everything is fetched anew.

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
IBskFaceMakeupDataAPI* faceMakeupApi() {
  auto* api = VLVEConferenceBackend::videoApi();
  return api ? api->GetFaceMakeupDataAPI() : nullptr;
}
}  // namespace

// Category of the stored setting and of the items: lip 0, moustache 1, eyebrows 2.
std::int32_t VLVEConferenceBackend::studioCategory(VLStudioEffect effect) {
  switch (effect) {
    case VLStudioEffect::Lip:
      return 0;
    case VLStudioEffect::Moustache:
      return 1;
    case VLStudioEffect::Eyebrows:
      return 2;
  }
  return -1;
}

// Kind of the face-makeup list: lip 4, moustache 2, eyebrows 3.
std::int32_t VLVEConferenceBackend::studioListKind(VLStudioEffect effect) {
  switch (effect) {
    case VLStudioEffect::Lip:
      return 4;
    case VLStudioEffect::Moustache:
      return 2;
    case VLStudioEffect::Eyebrows:
      return 3;
  }
  return -1;
}

VLStudioEffectRecord VLVEConferenceBackend::defaultStudioRecord(VLStudioEffect) { return {}; }

std::optional<VLStudioEffectRecord> VLVEConferenceBackend::storedStudioRecord(std::int32_t key) {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  auto data = api->GetStudioEffectSetting(key);
  return VLStudioEffectRecord{data.category, data.type, data.index, data.customFlag, data.color, data.opacity};
}

bool VLVEConferenceBackend::writeStudioRecord(std::int32_t key, const VLStudioEffectRecord& record) {
  auto* api = videoApi();
  if (!api) return false;
  BskStudioEffectSettingData data;
  data.category = record.category;
  data.type = record.type;
  data.index = record.index;
  data.customFlag = record.isCustom;
  data.color = record.color;
  data.opacity = record.opacity;
  api->SetStudioEffectSetting(key, data);
  return true;
}

std::optional<std::vector<velt_data::FaceMakeupItem_s>> VLVEConferenceBackend::studioStyles(VLStudioEffect effect,
                                                                                            bool needsConfContext) {
  if (needsConfContext && !VLConfHelper::getConfContext()) return std::nullopt;
  auto* data = faceMakeupApi();
  if (!data) return std::nullopt;
  constexpr std::int32_t kPrepareOption = 0;
  data->Prepare(kPrepareOption);
  auto kind = studioListKind(effect);
  std::vector<velt_data::FaceMakeupItem_s> out;
  auto count = data->GetItemCount(kind);
  for (std::int32_t i = 0; i < count; ++i)
    if (const auto* item = data->GetItemAt(kind, i))
      out.push_back({item->type, item->index, item->thumbPath, item->name});
  return out;
}

std::optional<int> VLVEConferenceBackend::askStudioData(VLStudioEffectDataQuestion question, std::int32_t type,
                                                        std::int32_t index) {
  auto* data = faceMakeupApi();
  if (!data) return std::nullopt;
  switch (question) {
    case VLStudioEffectDataQuestion::Ready:
      return data->IsItemDataReady(type, index);
    case VLStudioEffectDataQuestion::Downloading:
      return data->NeedDownloadItem(type, index);
    case VLStudioEffectDataQuestion::Download:
      return data->DownloadItem(type, index);
  }
  return std::nullopt;
}

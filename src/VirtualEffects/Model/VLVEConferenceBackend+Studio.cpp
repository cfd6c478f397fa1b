#include "VirtualEffects/Model/Studio/VLVEStudioEffectsBackend.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"

namespace {
IBskVideoAPI* videoApi() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}
IBskFaceMakeupDataAPI* faceMakeupApi() {
  auto* api = videoApi();
  return api ? api->GetFaceMakeupDataAPI() : nullptr;
}
}  // namespace

std::int32_t VLVEStudioEffectsBackend::category(VLStudioEffect effect) {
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

std::int32_t VLVEStudioEffectsBackend::listKind(VLStudioEffect effect) {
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

VLStudioEffectRecord VLVEStudioEffectsBackend::defaultRecord(VLStudioEffect) { return {}; }

std::optional<VLStudioEffectRecord> VLVEStudioEffectsBackend::storedRecord(std::int32_t key) {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  auto data = api->GetStudioEffectSetting(key);
  return VLStudioEffectRecord{data.category, data.type, data.index, data.customFlag, data.color, data.opacity};
}

bool VLVEStudioEffectsBackend::writeRecord(std::int32_t key, const VLStudioEffectRecord& record) {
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

std::optional<std::vector<velt_data::FaceMakeupItem_s>> VLVEStudioEffectsBackend::styles(VLStudioEffect effect,
                                                                                         bool needsConfContext) {
  if (needsConfContext && !VLConfHelper::getConfContext()) return std::nullopt;
  auto* data = faceMakeupApi();
  if (!data) return std::nullopt;
  constexpr std::int32_t kPrepareOption = 0;
  data->Prepare(kPrepareOption);
  auto kind = listKind(effect);
  std::vector<velt_data::FaceMakeupItem_s> out;
  auto count = data->GetItemCount(kind);
  for (std::int32_t i = 0; i < count; ++i)
    if (const auto* item = data->GetItemAt(kind, i))
      out.push_back({item->type, item->index, item->thumbPath, item->name});
  return out;
}

std::optional<int> VLVEStudioEffectsBackend::askData(VLStudioEffectDataQuestion question, std::int32_t type,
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

bool VLVEStudioEffectsBackend::hasVideoInterface() { return videoApi() != nullptr; }

bool VLVEStudioEffectsBackend::isDeepfakeEffectsDisabled() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper && helper->isDeepfakeEffectsDisabled();
}

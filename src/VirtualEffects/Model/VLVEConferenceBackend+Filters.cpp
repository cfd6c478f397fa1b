// The meeting's filters and consent: the face-makeup data and setting of the
// conference video interface, drawn on the preview's camera controller.

#include <array>
#include <utility>
#include <vector>

#include "AppKit/NSView.h"
#include "Base/VLSettingLog.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "ImageIO/ImageIO.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kPrepareOption = 0;
constexpr std::int32_t kFilterList = 1;
constexpr std::int32_t kPersistOption = 0;
// Studio-effect kinds, in the order they are visited: lip, moustache, eyebrows.
constexpr std::array<std::int32_t, 3> kStudioKinds = {0, 1, 2};
constexpr std::int32_t kNoEffect = -1;

std::vector<BskFaceMakeupID> filterSetting(IBskVideoAPI& api) {
  std::vector<BskFaceMakeupID> ids;
  api.GetFaceMakeupSetting(ids);
  return ids;
}

// The video API and the preview's camera controller, each logged when missing.
std::pair<IBskVideoAPI*, IBskVideoDeviceController*> previewBackends(const std::shared_ptr<NSView>& view,
                                                                     const vl_log::FunctionField& log) {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) {
    VLSettingLogIn(log, "pVideoApi == nil");
    return {nullptr, nullptr};
  }
  auto* device = VLVEConferenceBackend::videoDeviceController(view);
  if (!device) VLSettingLogIn(log, "pDeviceApi == nil");
  return {api, device};
}
}  // namespace

IBskVideoDeviceController* VLVEConferenceBackend::videoDeviceController(const std::shared_ptr<NSView>& renderView) {
  auto* api = videoApi();
  if (!api) return nullptr;
  if (auto* current = api->GetCurrentVideoDeviceController()) return current;
  auto* render = api->GetRenderObjectByView(renderView.get());
  return render ? render->GetVideoDeviceController() : nullptr;
}

void VLVEConferenceBackend::reflectRotate(const std::shared_ptr<NSView>& renderView, const vl_log::FunctionField& log) {
  auto* api = videoApi();
  if (!api) {
    VLSettingLogIn(log, "[VLVirtualEffectsMgr] IBskVideoAPI is nil");
    return;
  }
  auto* sender = videoDeviceController(renderView);
  if (!sender) {
    VLSettingLogIn(log, "[VLVirtualEffectsMgr] pVideoSender is nil");
    return;
  }
  auto deviceID = sender->GetCameraDeviceId();
  if (deviceID.IsEmpty()) {
    VLSettingLogIn(log, "[VLVirtualEffectsMgr] device_id is nil");
    return;
  }
  auto rotation = api->GetCameraRotation(deviceID);
  api->ApplyRotation(renderView.get(), rotation);
  VLSettingLogIn(log, "[VLVirtualEffectsMgr] emRotate: %d", rotation);
}

// The meeting counts any non-zero answer.
std::optional<bool> VLVEConferenceBackend::needsBiometricConsent() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  return api->NeedPromptBiometricDisclaimer() != 0;
}

bool VLVEConferenceBackend::storeBiometricConsent(bool agreed) {
  auto* api = videoApi();
  if (!api) return false;
  agreed ? api->AgreeBiometricDisclaimer() : api->DisagreeBiometricDisclaimer();
  return true;
}

bool VLVEConferenceBackend::isAvatarSelectedForUse() {
  auto* api = videoApi();
  return api && api->Is3DAvatarSelected() != 0;
}

bool VLVEConferenceBackend::isAutoApplyAvatarOn() {
  auto* api = videoApi();
  return api && api->IsAutoApply3DAvatar() != 0;
}

bool VLVEConferenceBackend::isDeepfakeEffectsDisabled() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper && helper->isDeepfakeEffectsDisabled();
}

std::optional<std::vector<VLVEFilterID>> VLVEConferenceBackend::storedFilters() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  std::vector<VLVEFilterID> out;
  for (const auto& id : filterSetting(*api)) out.emplace_back(id.type, id.index);
  return out;
}

bool VLVEConferenceBackend::writeFilterSetting(const std::vector<VLVEFilterID>& setting) {
  auto* api = videoApi();
  if (!api) return false;
  std::vector<BskFaceMakeupID> ids;
  for (const auto& [type, index] : setting) ids.push_back({type, index});
  api->SetFaceMakeupSetting(ids);
  return true;
}

bool VLVEConferenceBackend::filterSettingPersist() {
  auto* api = videoApi();
  return api && api->IsFaceMakeupSettingPersist(kPersistOption) != 0;
}

bool VLVEConferenceBackend::setFilterSettingPersist(bool persist) {
  auto* api = videoApi();
  if (!api) return false;
  api->SetFaceMakeupSettingPersist(persist);
  return true;
}

// Only with a conference context.
std::vector<const void*> VLVEConferenceBackend::filterRecords() {
  std::vector<const void*> records;
  auto* api = VLConfHelper::getConfContext() ? videoApi() : nullptr;
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return records;
  data->Prepare(kPrepareOption);
  for (std::int32_t i = 0, count = data->GetItemCount(kFilterList); i < count; ++i)
    if (const auto* record = data->GetItemAt(kFilterList, i)) records.push_back(record);
  return records;
}

const void* VLVEConferenceBackend::filterRecord(std::int32_t type, std::int32_t index) {
  auto* api = videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  return data ? data->GetItem(type, index) : nullptr;
}

std::optional<int> VLVEConferenceBackend::askFilterData(VLVEDataQuestion question, std::int32_t type,
                                                        std::int32_t index) {
  auto* api = videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return std::nullopt;
  switch (question) {
    case VLVEDataQuestion::Ready:
      return data->IsItemDataReady(type, index);
    case VLVEDataQuestion::Downloading:
      return data->NeedDownloadItem(type, index);
    case VLVEDataQuestion::Download:
      return data->DownloadItem(type, index);
  }
  return std::nullopt;
}

// Only the first entry whose kind needs consent counts.
std::optional<bool> VLVEConferenceBackend::storedFiltersNeedConsent() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  for (const auto& id : filterSetting(*api))
    if (api->NeedBiometricConsentForFaceMakeupType(id.type) != 0) return true;
  return false;
}

void VLVEConferenceBackend::applyFilterSettingToView(const std::shared_ptr<NSView>& view,
                                                     const vl_log::FunctionField& log) {
  auto* api = videoApi();
  auto* device = api ? videoDeviceController(view) : nullptr;
  if (!device) return;
  auto setting = filterSetting(*api);
  if (setting.empty()) {
    VLSettingLogIn(log, "setting is empty");
    device->DisableAllVideoFilters();
    return;
  }
  VLSettingLogIn(log, "setting not empty");
  auto* data = api->GetFaceMakeupDataAPI();
  if (!data) return;
  const auto first = setting.front();
  if (data->NeedImageData(first.type) == 0) {
    device->ApplyFaceMakeupItem(first.type, first.index, 1, nullptr);
  } else {
    const auto* item = data->GetItem(first.type, first.index);
    if (!item) {
      VLSettingLogIn(log, "data.type_: %d, data.index_: %d, GetItem is NULL", first.type, first.index);
      return;
    }
    if (item->dataPath.IsEmpty()) {
      VLSettingLogIn(log, "data.type_: %d, data.index_: %d, dataPath is Empty", first.type, first.index);
      return;
    }
    // The image's pixels, decoded from its file.
    auto bitmap = ImageIOReadFile(item->dataPath.str());
    if (!bitmap || bitmap->isEmpty()) {
      VLSettingLogIn(log, "data.type_: %d, data.index_: %d, imageRep is nil", first.type, first.index);
      return;
    }
    BskImageHandle handle{bitmap->rgba.data(), bitmap->width, bitmap->height, 0};
    device->ApplyFaceMakeupItem(first.type, first.index, 1, &handle);
  }
  VLSettingLogIn(log, "ApplyFaceMakeupItem: %i %i", first.type, first.index);
}

void VLVEConferenceBackend::disableFiltersOnView(const std::shared_ptr<NSView>& view,
                                                 const vl_log::FunctionField& log) {
  auto [api, device] = previewBackends(view, log);
  if (!device) return;
  VLSettingLogIn(log, "DisableAllVideoFilter");
  device->DisableAllVideoFilters();
}

void VLVEConferenceBackend::clearFilterSetting() {
  if (auto* api = videoApi()) api->SetFaceMakeupSetting({});
}

// The meeting keeps the flag and the filters on its video interface.
std::optional<bool> VLVEConferenceBackend::askBeforeRemovingAppFilter() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  return api->IsAskBeforeRemovingAppFilter() != 0;
}

void VLVEConferenceBackend::setAskBeforeRemovingAppFilter(bool ask) {
  if (auto* api = videoApi()) api->SetAskBeforeRemovingAppFilter(ask);
}

std::function<void(std::int32_t, std::int32_t)> VLVEConferenceBackend::appFilterRemover() {
  auto* api = videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return {};
  return [data](std::int32_t type, std::int32_t index) { data->RemoveItem(type, index); };
}

// The consent check runs once, at the first kind with an effect.
std::optional<bool> VLVEConferenceBackend::hasStoredStudioEffect() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  for (auto kind : kStudioKinds)
    if (api->GetStudioEffectSetting(kind).index != kNoEffect) return true;
  return false;
}

void VLVEConferenceBackend::applyStudioEffectsToView(const std::shared_ptr<NSView>& view,
                                                     const vl_log::FunctionField& log) {
  auto [api, device] = previewBackends(view, log);
  if (!device) return;
  for (auto kind : kStudioKinds) {
    auto setting = api->GetStudioEffectSetting(kind);
    if (setting.index != kNoEffect)
      device->ApplyStudioEffect(kind, {kNoEffect, setting.index, setting.color, setting.opacity});
    else
      device->RemoveStudioEffect(kind);
  }
}

void VLVEConferenceBackend::removeStudioEffectsFromView(const std::shared_ptr<NSView>& view, bool save,
                                                        const vl_log::FunctionField& log) {
  auto [api, device] = previewBackends(view, log);
  if (!device) return;
  device->RemoveAllStudioEffects();
  if (save) api->ClearAllStudioEffectSettings();
}

void VLVEConferenceBackend::clearStudioEffectSetting() {
  if (auto* api = videoApi()) api->ClearAllStudioEffectSettings();
}

bool VLVEConferenceBackend::studioSettingPersist() {
  auto* api = videoApi();
  return api && api->IsStudioEffectSettingPersist(kPersistOption) != 0;
}

void VLVEConferenceBackend::setStudioSettingPersist(bool persist) {
  if (auto* api = videoApi()) api->SetStudioEffectSettingPersist(persist);
}

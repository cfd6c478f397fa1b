#include <array>
#include <vector>

#include "Base/VLSettingLog.h"
#include "Egret/IBskVideoAPI.h"
#include "ImageIO/ImageIO.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"

// The meeting copy drives the preview's camera controller with the stored
// filter and studio effects; the settings stay in the conference video API.

namespace {
// Studio-effect kinds, in the order they are visited: lip, moustache, eyebrows.
constexpr std::array<std::int32_t, 3> kStudioKinds = {0, 1, 2};
constexpr std::int32_t kNoEffect = -1;

std::vector<BskFaceMakeupID> filterSetting(IBskVideoAPI& api) {
  std::vector<BskFaceMakeupID> ids;
  api.GetFaceMakeupSetting(ids);
  return ids;
}
}  // namespace

bool VLVirtualEffectsMgrCore::couldSelectVideoFilter() {
  return canSupportFaceMakeup() && !is3DAvatarOpened() && !isLipsyncOpened();
}

bool VLVirtualEffectsMgrCore::mayRunMakeup() {
  VLSettingLogEmpty();
  if (!isFaceMakeupEnabled()) {
    VLSettingLog("isFaceMakeupEnabled not ennale");
    return false;
  }
  if (!canSupportFaceMakeup()) {
    VLSettingLog("canSupportFaceMakeup not ennale");
    return false;
  }
  if (!isPinholeInstalled()) {
    VLSettingLog("pinholeDownloadMgr needUpdate");
    return false;
  }
  return true;
}

// The video API and the preview's camera controller, each logged when missing.
std::pair<IBskVideoAPI*, IBskVideoDeviceController*> VLVirtualEffectsMgr::previewBackends(
    const std::shared_ptr<NSView>& view) {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) {
    VLSettingLog("pVideoApi == nil");
    return {nullptr, nullptr};
  }
  auto* device = videoDeviceController(view);
  if (!device) VLSettingLog("pDeviceApi == nil");
  return {api, device};
}

void VLVirtualEffectsMgr::runMakeup(const std::shared_ptr<NSView>& view) {
  if (!mayRunMakeup()) return;
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) {
    VLSettingLog("pVideoApi == nil");
    return;
  }
  // Only the first entry whose kind needs consent is checked.
  for (const auto& id : filterSetting(*api)) {
    if (api->NeedBiometricConsentForFaceMakeupType(id.type) == 0) continue;
    if (checkPopFaceLegalAlertIfNeed()) return;
    break;
  }
  effectiveCurrentSettingToView(view);
}

void VLVirtualEffectsMgr::effectiveCurrentSettingToView(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  auto* api = VLVEConferenceBackend::videoApi();
  auto* device = api ? videoDeviceController(view) : nullptr;
  if (!device) return;
  auto setting = filterSetting(*api);
  if (setting.empty()) {
    VLSettingLog("setting is empty");
    device->DisableAllVideoFilters();
    return;
  }
  VLSettingLog("setting not empty");
  auto* data = api->GetFaceMakeupDataAPI();
  if (!data) return;
  const auto first = setting.front();
  if (data->NeedImageData(first.type) == 0) {
    device->ApplyFaceMakeupItem(first.type, first.index, 1, nullptr);
  } else {
    const auto* item = data->GetItem(first.type, first.index);
    if (!item) {
      VLSettingLog("data.type_: %d, data.index_: %d, GetItem is NULL", first.type, first.index);
      return;
    }
    if (item->dataPath.IsEmpty()) {
      VLSettingLog("data.type_: %d, data.index_: %d, dataPath is Empty", first.type, first.index);
      return;
    }
    // The image's pixels, decoded from its file.
    auto bitmap = ImageIOReadFile(item->dataPath.str());
    if (!bitmap || bitmap->isEmpty()) {
      VLSettingLog("data.type_: %d, data.index_: %d, imageRep is nil", first.type, first.index);
      return;
    }
    BskImageHandle handle{bitmap->rgba.data(), bitmap->width, bitmap->height, 0};
    device->ApplyFaceMakeupItem(first.type, first.index, 1, &handle);
  }
  VLSettingLog("ApplyFaceMakeupItem: %i %i", first.type, first.index);
}

// The stored setting is kept: only the preview loses its filters.
void VLVirtualEffectsMgr::invalidateAllMakeup(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  auto [api, device] = previewBackends(view);
  if (!device) return;
  VLSettingLog("DisableAllVideoFilter");
  device->DisableAllVideoFilters();
}

void VLVirtualEffectsMgr::resetFaceMakeupSetting() {
  VLSettingLogEmpty();
  if (auto* api = VLVEConferenceBackend::videoApi()) api->SetFaceMakeupSetting({});
}

void VLVirtualEffectsMgr::selectMakeupFilterWithType(std::int64_t type, std::int64_t index) {
  if (!couldSelectVideoFilter()) return;
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return;
  if (index < 0) {
    api->SetFaceMakeupSetting({});
    return;
  }
  api->SetFaceMakeupSetting({{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)}});
  reloadDataIfNeed();
}

void VLVirtualEffectsMgr::makeApplyAllButtonChecked(bool checked) {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) {
    VLSettingLog("pVideoApi == nil");
    return;
  }
  api->SetFaceMakeupSettingPersist(checked);
  reloadDataIfNeed();
}

void VLVirtualEffectsMgr::runStudioEffects(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  bool vbLocked = isVideoVirtualBkgndLocked();
  bool filtersLocked = isFaceMakeupLocked();
  bool vbEnabled = isVideoVBEnable();
  bool filtersEnabled = isFaceMakeupEnabled();
  if (!isStudioEffectsEnabled()) {
    VLSettingLog("isStudioEffectsEnabled == NO");
    return;
  }
  if (!canSupportFaceMakeup()) {
    VLSettingLog("canSupportFaceMakeup == NO");
    return;
  }
  if (!vbEnabled && vbLocked && !filtersEnabled && filtersLocked) return;
  if (!isPinholeInstalled()) {
    VLSettingLog("pinholeDownloadMgr needUpdate");
    return;
  }
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) {
    VLSettingLog("pVideoApi == nil");
    return;
  }
  // The consent check runs once, at the first kind with an effect.
  for (auto kind : kStudioKinds) {
    if (api->GetStudioEffectSetting(kind).index == kNoEffect) continue;
    if (checkPopFaceLegalAlertIfNeed()) {
      VLSettingLog("checkPopFaceLegalAlertIfNeed");
      return;
    }
    break;
  }
  effectiveAllStudioEffectSettingToView(view);
}

void VLVirtualEffectsMgr::effectiveAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  if (!isPinholeInstalled()) {
    VLSettingLog("pinholeDownloadMgr needUpdate");
    return;
  }
  auto [api, device] = previewBackends(view);
  if (!device) return;
  for (auto kind : kStudioKinds) {
    auto setting = api->GetStudioEffectSetting(kind);
    if (setting.index != kNoEffect)
      device->ApplyStudioEffect(kind, {kNoEffect, setting.index, setting.color, setting.opacity});
    else
      device->RemoveStudioEffect(kind);
  }
}

void VLVirtualEffectsMgr::invalidateAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view, bool save) {
  VLSettingLogEmpty();
  auto [api, device] = previewBackends(view);
  if (!device) return;
  device->RemoveAllStudioEffects();
  if (save) api->ClearAllStudioEffectSettings();
}

void VLVirtualEffectsMgr::resetStudioEffectSetting() {
  if (auto* api = VLVEConferenceBackend::videoApi()) api->ClearAllStudioEffectSettings();
}

VLVirtualEffectsMgrCore::AppliedFilter VLVirtualEffectsMgr::prepareAppliedFilter(std::int32_t type,
                                                                                 std::int32_t index) {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  auto model = VLVECollectionItemVideoFilterModel::initWithFaceMakeupItem(data ? data->GetItem(type, index) : nullptr);
  if (!model) return AppliedFilter::Missing;
  if (model->dataReady()) return AppliedFilter::Ready;
  model->startDownloadData();
  return AppliedFilter::DownloadStarted;
}

// The meeting counts any non-zero answer.
std::optional<bool> VLVirtualEffectsMgr::needsBiometricConsent() {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return std::nullopt;
  return api->NeedPromptBiometricDisclaimer() != 0;
}

bool VLVirtualEffectsMgr::storeBiometricConsent(bool agreed) {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return false;
  agreed ? api->AgreeBiometricDisclaimer() : api->DisagreeBiometricDisclaimer();
  return true;
}

bool VLVirtualEffectsMgr::isAvatarSelectedForUse() {
  auto* api = VLVEConferenceBackend::videoApi();
  return api && api->Is3DAvatarSelected() != 0;
}

bool VLVirtualEffectsMgr::isAutoApplyAvatarOn() {
  auto* api = VLVEConferenceBackend::videoApi();
  return api && api->IsAutoApply3DAvatar() != 0;
}

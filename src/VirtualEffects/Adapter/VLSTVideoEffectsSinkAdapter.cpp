#include "VirtualEffects/Adapter/VLSTVideoEffectsSinkAdapter.h"

#include <mutex>

#include "Helper/VLSettingHelper.h"

namespace {
std::mutex gMutex;
std::shared_ptr<VLSTVideoEffectsSinkAdapter>& replacement() {
  static auto* adapter = new std::shared_ptr<VLSTVideoEffectsSinkAdapter>();
  return *adapter;
}
}  // namespace

std::shared_ptr<VLSTVideoEffectsSinkAdapter> VLSTVideoEffectsSinkAdapter::shared() {
  if (!shouldWork()) return nullptr;
  {
    std::lock_guard lock(gMutex);
    if (replacement()) return replacement();
  }
  static auto* adapter =
      new std::shared_ptr<VLSTVideoEffectsSinkAdapter>(std::make_shared<VLSTVideoEffectsSinkAdapter>());
  return *adapter;
}

bool VLSTVideoEffectsSinkAdapter::shouldWork() { return !VLSettingHelper::isConfProcess(); }

void VLSTVideoEffectsSinkAdapter::setSharedForTesting(std::shared_ptr<VLSTVideoEffectsSinkAdapter> adapter) {
  std::lock_guard lock(gMutex);
  replacement() = std::move(adapter);
}

// The effects manager is not in this build yet; until it is, the callbacks
// reach the adapter and stop here.
void VLSTVideoEffectsSinkAdapter::On3DAvatarEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnAnimal3DAvatarEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnCustom3DAvatarEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVideoVirtualBkgndEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnGenerativeAIVBEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVideoFilterEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnStudioEffectEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVideoEffectsDisabledForDeepfakeChanged(bool) {}
void VLSTVideoEffectsSinkAdapter::OnVBConfigChanged() {}
void VLSTVideoEffectsSinkAdapter::OnVBItemsChanged() {}
void VLSTVideoEffectsSinkAdapter::OnVirtualBackgroundAdded(const Bsk::CStringT<char>&, const Bsk::CStringT<char>&) {}
void VLSTVideoEffectsSinkAdapter::OnVirtualBackgroundRemoved(const ps::PSVirtualBackgroundItem*) {}
void VLSTVideoEffectsSinkAdapter::OnThumbReady(const Bsk::CStringT<char>&) {}
void VLSTVideoEffectsSinkAdapter::OnThumbError(const Bsk::CStringT<char>&, std::int32_t, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVideoPlayError(const Bsk::CStringT<char>&, std::int32_t, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVirtualBkgndCheckDuplicateAddResult(std::int32_t, const Bsk::CStringT<char>&,
                                                                        const Bsk::CStringT<char>&,
                                                                        const Bsk::CStringT<char>&) {}
void VLSTVideoEffectsSinkAdapter::OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>&, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnFilterDataDownloaded(const ps::PSVideoFilterItem*, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnFilterListChanged() {}
void VLSTVideoEffectsSinkAdapter::OnStudioEffectDataDownloaded(std::int32_t, const ps::PSStudioEffectSingleConfig*,
                                                               std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::On3dAvatarConfigChanged(ps::PSScene, const ps::PS3dAvatarConfig*, bool) {}
void VLSTVideoEffectsSinkAdapter::On3dAvatarDownloaded(const ps::AvatarId*, std::int32_t, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement*, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarElementListChanged() {}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarDataUpdated(const ps::AvatarId*) {}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarListChanged() {}
void VLSTVideoEffectsSinkAdapter::OnAnimal3dAvatarListChanged() {}
void VLSTVideoEffectsSinkAdapter::OnBiometricDisclaimerNeedToPrompt() {}
void VLSTVideoEffectsSinkAdapter::OnGeneratePhotorealisticAvatar(std::int32_t, const Bsk::CStringT<char>&) {}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarDownloaded(std::int32_t, const Bsk::CStringT<char>&) {}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarDataBaseUpdated() {}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarElementDataBaseUpdated() {}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarApplyFailed(std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarPreviewStyleDownloaded(std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarPreviewGarmentDownloaded(std::int32_t,
                                                                                 const Bsk::CStringT<char>&) {}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarImageModerationChecked() {}
void VLSTVideoEffectsSinkAdapter::OnUploadPhotorealisticAvatarPhoto(bool) {}
void VLSTVideoEffectsSinkAdapter::OnDeviceHDEnabledStatusChanged(ps::PSScene, std::int32_t, bool) {}
void VLSTVideoEffectsSinkAdapter::OnOriginalRatioEnabledStatusChanged(ps::PSScene, std::int32_t, bool) {}
void VLSTVideoEffectsSinkAdapter::OnVideoAutoFramingConfigChanged(ps::PSScene, std::int32_t, bool) {}
void VLSTVideoEffectsSinkAdapter::OnPoseCorrectionEnabledStatusChanged(ps::PSScene, std::int32_t, bool) {}
void VLSTVideoEffectsSinkAdapter::OnPoseCorrectionFeatureSettingChanged(ps::PSScene, std::int32_t, bool) {}
void VLSTVideoEffectsSinkAdapter::OnMirrorMyVideoEnabledStatusChanged(ps::PSScene, std::int32_t, bool) {}
void VLSTVideoEffectsSinkAdapter::OnVideoModelDownloaded(const Bsk::CStringT<char>&, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>&,
                                                               const ps::PSBioInfoVerifyStatusInfo*) {}
void VLSTVideoEffectsSinkAdapter::OnBioInfoVerifyInternalError(const Bsk::CStringT<char>&,
                                                               const ps::PSBioInfoVerifyErrorInfo*) {}

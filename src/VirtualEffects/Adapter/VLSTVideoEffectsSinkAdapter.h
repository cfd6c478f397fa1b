#pragma once

#include <cstdint>
#include <memory>

#include "Foundation/NSObject.h"
#include "Plover/CStringT.h"
#include "SettingsServiceClient/IVLPSEffectsSink.h"
#include "ps/PSTypes.h"

// The main process's door from the settings service's effect callbacks to
// the effects manager, the notification observers and the router targets.
// The sinks call it on the service's thread, before any broadcast of the
// same callback, with the service's values as received (records and
// strings valid only during the call): each operation copies what it needs
// and does its work on the main thread, at once when called there, else
// queued on the main queue in arrival order. Absent in a meeting process,
// whose effects follow the conference's notifications instead.
class VLSTVideoEffectsSinkAdapter : public NSObject, public IVLPSEffectsSink {
 public:
  ~VLSTVideoEffectsSinkAdapter() override = default;

  // The one adapter, or nil when shouldWork answers NO.
  static std::shared_ptr<VLSTVideoEffectsSinkAdapter> shared();
  static bool shouldWork();
  // Fills the settings-service client's effects slot with shared(), which
  // its sinks then ask at each callback.
  static void load();
  // Puts another adapter (or none: back to the built-in one) in place.
  static void setSharedForTesting(std::shared_ptr<VLSTVideoEffectsSinkAdapter> adapter);

  // Feature switches of the context: reload the page, signal a background change.
  void On3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) override;
  void OnAnimal3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) override;
  void OnCustom3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) override;
  void OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) override;
  void OnGenerativeAIVBEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) override;
  void OnVideoFilterEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) override;
  void OnStudioEffectEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) override;
  void OnVideoEffectsDisabledForDeepfakeChanged(bool disabled) override;

  // Backgrounds, filters, studio effects, avatars and camera options.
  void OnVBConfigChanged() override;
  void OnVBItemsChanged() override;
  void OnVirtualBackgroundAdded(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& guid) override;
  void OnVirtualBackgroundRemoved(const ps::PSVirtualBackgroundItem* item) override;
  void OnThumbReady(const Bsk::CStringT<char>& itemID) override;
  void OnThumbError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) override;
  void OnVideoPlayError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) override;
  void OnVirtualBkgndCheckDuplicateAddResult(std::int32_t result, const Bsk::CStringT<char>& filePath,
                                             const Bsk::CStringT<char>& sha256,
                                             const Bsk::CStringT<char>& trackID) override;
  void OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& itemID, std::int32_t result) override;
  void OnFilterDataDownloaded(const ps::PSVideoFilterSingleConfig* filter, std::int32_t status) override;
  void OnFilterListChanged() override;
  void OnStudioEffectDataDownloaded(ps::PSStudioEffectCategory category, const ps::PSStudioEffectSingleConfig* config,
                                    std::int32_t status) override;
  void On3dAvatarConfigChanged(ps::PSScene scene, const ps::PS3dAvatarConfig* currentConfig, bool mandatory) override;
  void On3dAvatarDownloaded(const ps::AvatarId* avatarID, std::int32_t isCustom, std::int32_t status) override;
  void OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement* element, std::int32_t status) override;
  void OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status) override;
  void OnCustom3dAvatarElementListChanged() override;
  void OnCustom3dAvatarDataUpdated(const ps::AvatarId* avatarID) override;
  void OnCustom3dAvatarListChanged() override;
  void OnAnimal3dAvatarListChanged() override;
  void OnBiometricDisclaimerNeedToPrompt() override;
  void OnGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId* avatarID) override;
  void OnPhotorealisticAvatarDownloaded(std::uint32_t result, const ps::AvatarId* avatarID) override;
  void OnPhotorealisticAvatarDataBaseUpdated() override;
  void OnPhotorealisticAvatarElementDataBaseUpdated() override;
  void OnPhotorealisticAvatarApplyFailed(std::uint32_t reason) override;
  void OnPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) override;
  void OnPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                      const ps::PS3dAvatarElement* elementID) override;
  void OnPhotorealisticAvatarImageModerationChecked() override;
  void OnUploadPhotorealisticAvatarPhoto(bool success) override;
  void OnDeviceHDEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) override;
  void OnOriginalRatioEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) override;
  void OnVideoAutoFramingConfigChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) override;
  void OnPoseCorrectionEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) override;
  void OnPoseCorrectionFeatureSettingChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) override;
  void OnMirrorMyVideoEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) override;
  void OnVideoModelDownloaded(const Bsk::CStringT<char>& modelID, std::int32_t success) override;
  void OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>& cameraID,
                                    const ps::PSBioInfoVerifyStatusInfo* statusInfo) override;
  void OnBioInfoVerifyInternalError(const Bsk::CStringT<char>& cameraID,
                                    const ps::PSBioInfoVerifyErrorInfo* errorInfo) override;
};

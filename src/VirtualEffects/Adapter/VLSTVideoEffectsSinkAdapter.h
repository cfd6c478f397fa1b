#pragma once

#include <cstdint>
#include <memory>

#include "Foundation/NSObject.h"
#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

// The main process's door from the settings service's effect callbacks to
// the effects manager, the notification observers and the router targets.
// The sinks call it on the service's thread, before any broadcast of the
// same callback, with the service's values as received (records and
// strings valid only during the call): each operation copies what it needs
// and does its work on the main thread, at once when called there, else
// queued on the main queue in arrival order. Absent in a meeting process,
// whose effects follow the conference's notifications instead.
class VLSTVideoEffectsSinkAdapter : public NSObject {
 public:
  ~VLSTVideoEffectsSinkAdapter() override = default;

  // The one adapter, or nil when shouldWork answers NO.
  static std::shared_ptr<VLSTVideoEffectsSinkAdapter> shared();
  static bool shouldWork();
  // Puts another adapter (or none: back to the built-in one) in place.
  static void setSharedForTesting(std::shared_ptr<VLSTVideoEffectsSinkAdapter> adapter);

  // Feature switches of the context: reload the page, signal a background change.
  virtual void On3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnAnimal3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnCustom3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnGenerativeAIVBEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnVideoFilterEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnStudioEffectEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnVideoEffectsDisabledForDeepfakeChanged(bool disabled);

  // Backgrounds, filters, studio effects, avatars and camera options.
  virtual void OnVBConfigChanged();
  virtual void OnVBItemsChanged();
  virtual void OnVirtualBackgroundAdded(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& guid);
  virtual void OnVirtualBackgroundRemoved(const ps::PSVirtualBackgroundItem* item);
  virtual void OnThumbReady(const Bsk::CStringT<char>& itemID);
  virtual void OnThumbError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode);
  virtual void OnVideoPlayError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode);
  virtual void OnVirtualBkgndCheckDuplicateAddResult(std::int32_t result, const Bsk::CStringT<char>& filePath,
                                                     const Bsk::CStringT<char>& sha256,
                                                     const Bsk::CStringT<char>& trackID);
  virtual void OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& itemID, std::int32_t result);
  virtual void OnFilterDataDownloaded(const ps::PSVideoFilterSingleConfig* filter, std::int32_t status);
  virtual void OnFilterListChanged();
  virtual void OnStudioEffectDataDownloaded(ps::PSStudioEffectCategory category, const ps::PSStudioEffectSingleConfig* config,
                                            std::int32_t status);
  virtual void On3dAvatarConfigChanged(ps::PSScene scene, const ps::PS3dAvatarConfig* currentConfig, bool mandatory);
  virtual void On3dAvatarDownloaded(const ps::AvatarId* avatarID, std::int32_t isCustom, std::int32_t status);
  virtual void OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement* element, std::int32_t status);
  virtual void OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status);
  virtual void OnCustom3dAvatarElementListChanged();
  virtual void OnCustom3dAvatarDataUpdated(const ps::AvatarId* avatarID);
  virtual void OnCustom3dAvatarListChanged();
  virtual void OnAnimal3dAvatarListChanged();
  virtual void OnBiometricDisclaimerNeedToPrompt();
  virtual void OnGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId* avatarID);
  virtual void OnPhotorealisticAvatarDownloaded(std::uint32_t result, const ps::AvatarId* avatarID);
  virtual void OnPhotorealisticAvatarDataBaseUpdated();
  virtual void OnPhotorealisticAvatarElementDataBaseUpdated();
  virtual void OnPhotorealisticAvatarApplyFailed(std::uint32_t reason);
  virtual void OnPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result);
  virtual void OnPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                              const ps::PS3dAvatarElement* elementID);
  virtual void OnPhotorealisticAvatarImageModerationChecked();
  virtual void OnUploadPhotorealisticAvatarPhoto(bool success);
  virtual void OnDeviceHDEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory);
  virtual void OnOriginalRatioEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory);
  virtual void OnVideoAutoFramingConfigChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory);
  virtual void OnPoseCorrectionEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory);
  virtual void OnPoseCorrectionFeatureSettingChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory);
  virtual void OnMirrorMyVideoEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory);
  virtual void OnVideoModelDownloaded(const Bsk::CStringT<char>& modelID, std::int32_t success);
  virtual void OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>& cameraID,
                                            const ps::PSBioInfoVerifyStatusInfo* statusInfo);
  virtual void OnBioInfoVerifyInternalError(const Bsk::CStringT<char>& cameraID,
                                            const ps::PSBioInfoVerifyErrorInfo* errorInfo);
};

/*
 * Gives one object supplied by the module a first look at the service's effect callbacks, without
 * the sinks knowing its concrete class. The setter stores a plain function in an atomic slot, and
 * the getter calls that function to obtain the object for a single callback. Because the slot
 * holds a source and not the object itself, the answer may differ from one callback to the next.
 * The callbacks return nothing, so a receiver has no result through which to hold back the
 * broadcast that follows.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

// What the settings service's effect callbacks reach first: each sink calls
// it on the service's thread, before any broadcast of the same callback,
// with the service's values as received (records and strings valid only
// during the call). The main process has one; a meeting process none.
class IVLPSEffectsSink {
 public:
  // The callbacks below are pure virtual, so one added here must be overridden in the concrete
  // sink before that can be instantiated.
  virtual ~IVLPSEffectsSink() = default;

  // The context's feature switches.
  virtual void On3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) = 0;
  // The switch arrives as the service's integer, not a bool, so the implementer decides how to
  // read a value other than 0 or 1.
  virtual void OnAnimal3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) = 0;
  virtual void OnCustom3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) = 0;
  virtual void OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) = 0;
  virtual void OnGenerativeAIVBEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) = 0;
  virtual void OnVideoFilterEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) = 0;
  virtual void OnStudioEffectEnabledChanged(ps::PSScene scene, std::int32_t currentEnable) = 0;
  // Differs from the switches above: it carries no scene, and true means the effects are off.
  virtual void OnVideoEffectsDisabledForDeepfakeChanged(bool disabled) = 0;

  // Backgrounds, filters, studio effects, avatars and camera options.
  virtual void OnVBConfigChanged() = 0;
  // Carries no payload, like the other list-changed callbacks here, so a receiver must read the
  // new list from elsewhere.
  virtual void OnVBItemsChanged() = 0;
  virtual void OnVirtualBackgroundAdded(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& guid) = 0;
  // Removal passes the item's record, while the addition passes only two strings; both are
  // borrowed, so copy what must outlast the call.
  virtual void OnVirtualBackgroundRemoved(const ps::PSVirtualBackgroundItem* item) = 0;
  virtual void OnThumbReady(const Bsk::CStringT<char>& itemID) = 0;
  // The item ID ties the failure to its item, as in OnThumbReady; the two numbers are separate
  // codes and share a type, so their order matters.
  virtual void OnThumbError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) = 0;
  virtual void OnVideoPlayError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) = 0;
  // Three strings of one type follow the result; swapping path, hash and track ID would still
  // compile.
  virtual void OnVirtualBkgndCheckDuplicateAddResult(std::int32_t result, const Bsk::CStringT<char>& filePath,
                                                     const Bsk::CStringT<char>& sha256,
                                                     const Bsk::CStringT<char>& trackID) = 0;
  virtual void OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& itemID, std::int32_t result) = 0;
  virtual void OnFilterDataDownloaded(const ps::PSVideoFilterSingleConfig* filter, std::int32_t status) = 0;
  virtual void OnFilterListChanged() = 0;
  virtual void OnStudioEffectDataDownloaded(ps::PSStudioEffectCategory category,
                                            const ps::PSStudioEffectSingleConfig* config, std::int32_t status) = 0;
  virtual void On3dAvatarConfigChanged(ps::PSScene scene, const ps::PS3dAvatarConfig* currentConfig,
                                       bool mandatory) = 0;
  // isCustom comes before status and both are 32-bit integers, so a swapped pair goes unnoticed by
  // the compiler.
  virtual void On3dAvatarDownloaded(const ps::AvatarId* avatarID, std::int32_t isCustom, std::int32_t status) = 0;
  virtual void OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement* element, std::int32_t status) = 0;
  virtual void OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status) = 0;
  virtual void OnCustom3dAvatarElementListChanged() = 0;
  virtual void OnCustom3dAvatarDataUpdated(const ps::AvatarId* avatarID) = 0;
  virtual void OnCustom3dAvatarListChanged() = 0;
  virtual void OnAnimal3dAvatarListChanged() = 0;
  virtual void OnBiometricDisclaimerNeedToPrompt() = 0;
  // The outcome is unsigned here, unlike the signed status of the avatar download callbacks above.
  virtual void OnGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId* avatarID) = 0;
  virtual void OnPhotorealisticAvatarDownloaded(std::uint32_t result, const ps::AvatarId* avatarID) = 0;
  virtual void OnPhotorealisticAvatarDataBaseUpdated() = 0;
  virtual void OnPhotorealisticAvatarElementDataBaseUpdated() = 0;
  virtual void OnPhotorealisticAvatarApplyFailed(std::uint32_t reason) = 0;
  virtual void OnPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) = 0;
  // Despite its name, elementID points to an element record, not to a bare ID.
  virtual void OnPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                              const ps::PS3dAvatarElement* elementID) = 0;
  virtual void OnPhotorealisticAvatarImageModerationChecked() = 0;
  virtual void OnUploadPhotorealisticAvatarPhoto(bool success) = 0;
  // This and the next five callbacks share one signature, so only the method name tells the
  // options apart; forwarding to the wrong one would compile.
  virtual void OnDeviceHDEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) = 0;
  virtual void OnOriginalRatioEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) = 0;
  virtual void OnVideoAutoFramingConfigChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) = 0;
  virtual void OnPoseCorrectionEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) = 0;
  virtual void OnPoseCorrectionFeatureSettingChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) = 0;
  virtual void OnMirrorMyVideoEnabledStatusChanged(ps::PSScene scene, std::int32_t currentEnable, bool mandatory) = 0;
  virtual void OnVideoModelDownloaded(const Bsk::CStringT<char>& modelID, std::int32_t success) = 0;
  // Keyed by camera, not by scene, as is the error callback below.
  virtual void OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>& cameraID,
                                            const ps::PSBioInfoVerifyStatusInfo* statusInfo) = 0;
  virtual void OnBioInfoVerifyInternalError(const Bsk::CStringT<char>& cameraID,
                                            const ps::PSBioInfoVerifyErrorInfo* errorInfo) = 0;
};

// The one slot for it. The module fills it as it loads, before any of the
// service's sinks exists, with a source the sinks ask at each callback;
// while it is empty or answers none, nothing is called.
using VLPSEffectsSinkSource = std::shared_ptr<IVLPSEffectsSink> (*)();
// Replaces whatever source was stored before; passing null empties the slot. The type is a plain
// function pointer, so a lambda with captures cannot be used.
void VLPSSetEffectsSinkSource(VLPSEffectsSinkSource source);
// Reads the slot once, so the null check and the call use the same pointer. Hold the returned
// shared pointer for the whole callback, which keeps the sink alive even if its owner lets go
// meanwhile.
std::shared_ptr<IVLPSEffectsSink> VLPSEffectsSink();

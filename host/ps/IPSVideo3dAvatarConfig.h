#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSBitmapImageRep.h"
#include "Plover/Custom3DAvatarComponent.h"

#include "Plover/Custom3DAvatarElement.h"
#include "ps/IPSVideo3dAvatarConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

// The 3D avatars: custom and animal lists, the selection per scene, their
// data and the biometric disclaimer. Entries are the service's, valid until
// the lists change; null when there is none at the index.
class IPSVideo3dAvatarConfig {
 public:
  virtual ~IPSVideo3dAvatarConfig() = default;
  virtual void AddSink(IPSVideo3dAvatarConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideo3dAvatarConfigSink* sink) = 0;
  virtual int NeedPromptBiometricDisclaimer() = 0;
  virtual void AgreeBiometricDisclaimer() = 0;
  virtual void DisagreeBiometricDisclaimer() = 0;
  virtual std::uint32_t GetCustom3dAvatarCount() = 0;
  virtual const PSCustom3dAvatarItem* GetCustom3dAvatarAt(std::uint32_t index) = 0;
  virtual std::uint32_t GetAnimal3dAvatarCount() = 0;
  virtual const PSAnimal3dAvatarItem* GetAnimal3dAvatarAt(std::uint32_t index) = 0;
  virtual PS3dAvatarConfig Get3dAvatarConfig(PSScene scene, bool* mandatory) = 0;
  virtual void Set3dAvatarConfig(PSScene scene, const PS3dAvatarConfig& config) = 0;
  virtual int Is3dAvatarDataReady(const AvatarId& avatarID) = 0;
  virtual int IsDownloading3dAvatar(const AvatarId& avatarID) = 0;
  virtual void Download3dAvatar(const AvatarId& avatarID) = 0;
  // The avatar used last in a scene; {-1, -1} when none.
  virtual PS3dAvatarConfig GetLastUsed3dAvatarConfig(PSScene scene, bool mandatory) = 0;
  // The default parts a new cartoon avatar starts from: 1 when present, downloading.
  virtual int IsDefaultComponentReady() = 0;
  virtual int IsDownloadingDefaultComponent() = 0;
  virtual void DownloadDefaultComponent() = 0;
  // The category an element kind belongs to.
  virtual std::uint32_t GetElementCategory(std::int32_t elementType) = 0;
  // 1 while a selected avatar is applied on its own.
  virtual int IsAutoApply3dAvatar() = 0;
  // Non-zero while the avatar is kept for all future meetings.
  virtual int Is3dAvatarSettingPersist(PSScene scene, bool mandatory) = 0;
  virtual void Set3dAvatarSettingPersist(PSScene scene, bool persist) = 0;
  // The cartoon store's parts of a category, by index from 0; null past the end.
  virtual std::int32_t GetCustom3dAvatarElementCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElement_s* GetCustom3dAvatarElementAt(std::int32_t category,
                                                                               std::int32_t index) = 0;
  virtual std::int32_t GetCustom3dAvatarElementColorCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElementColor_s* GetCustom3dAvatarElementColorAt(std::int32_t category,
                                                                                         std::int32_t index) = 0;
  virtual std::int32_t GetCustom3dAvatarElementEffectCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElementEffect_s* GetCustom3dAvatarElementEffectAt(std::int32_t category,
                                                                                           std::int32_t index) = 0;
  // An element's data: 1 when present, downloading, or the download accepted.
  virtual int IsCustom3dAvatarElementDataReady(const PS3dAvatarElement& element) = 0;
  virtual int IsDownloadingCustom3dAvatarElement(const PS3dAvatarElement& element) = 0;
  virtual int DownloadCustom3dAvatarElement(const PS3dAvatarElement& element) = 0;
  // The user's cartoon avatar of the id; null when there is none.
  virtual const PSCustom3dAvatarItem* GetCustom3dAvatarById(const AvatarId& avatarID) = 0;
  // A new cartoon avatar of the component with that thumbnail; fills its id. 1 when created.
  virtual int CreateCustom3dAvatar(const velt_data::Custom3DAvatarComponent& component,
                                   const Bsk::CStringT<char>& thumbPath, AvatarId& avatarID) = 0;
  // The avatar of the id made of the component with that thumbnail; non-zero when stored.
  virtual int UpdateCustom3dAvatar(const AvatarId& avatarID, const velt_data::Custom3DAvatarComponent& component,
                                   const Bsk::CStringT<char>& thumbPath) = 0;
  // What a new cartoon avatar starts from.
  virtual velt_data::Custom3DAvatarComponent GetCustom3dAvatarDefaultComponent() = 0;
  // 1 when removed.
  virtual int DeleteCustom3dAvatar(const AvatarId& avatarID) = 0;
  // The look drawn at the size; 1 when drawn, the picture then the caller's.
  virtual int RenderCustom3dAvatarThumbnail(const velt_data::Custom3DAvatarComponent& component,
                                            std::shared_ptr<NSBitmapImageRep>& bitmap, std::int32_t width,
                                            std::int32_t height) = 0;
};

}  // namespace ps

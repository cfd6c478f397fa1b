#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"

#include "Base/VLSettingHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VQConfHelper.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {
constexpr ps::PSScene kScene = 1;
}  // namespace

std::string VLSTHumanAvatarBackend::hostJoinToken() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vqConfHelper() : nullptr;
  return helper ? helper->getHostJoinVak() : std::string();
}

bool VLSTHumanAvatarBackend::isSignedIn() { return VLSettingHelper::isLogin(); }

std::optional<std::int64_t> VLSTHumanAvatarBackend::customAvatarCount() {
  auto* config = VLSTAvatarTraits::ps3dAvatarConfig();
  if (!config) return std::nullopt;
  return config->GetCustom3dAvatarCount();
}

const void* VLSTHumanAvatarBackend::customAvatarAt(std::int64_t index) {
  auto* config = VLSTAvatarTraits::ps3dAvatarConfig();
  return config ? config->GetCustom3dAvatarAt(static_cast<std::uint32_t>(index)) : nullptr;
}

std::vector<const void*> VLSTHumanAvatarBackend::animalAvatarRecords() {
  std::vector<const void*> records;
  auto* config = VLSTAvatarTraits::ps3dAvatarConfig();
  if (!config) return records;
  // Read signed, so a count below 1 lists nothing.
  auto count = static_cast<std::int32_t>(config->GetAnimal3dAvatarCount());
  for (std::int32_t i = 0; i < count; ++i) records.push_back(config->GetAnimal3dAvatarAt(static_cast<std::uint32_t>(i)));
  return records;
}

void VLSTHumanAvatarBackend::cleanBRBIfNeeded() { VLSTHumanAvatarTraits::cleanBRBIfNeeded(); }

bool VLSTHumanAvatarBackend::settingPersist() {
  auto* config = VLSTAvatarTraits::ps3dAvatarConfig();
  return config && config->Is3dAvatarSettingPersist(kScene, false) != 0;
}

void VLSTHumanAvatarBackend::setSettingPersist(bool persist) {
  if (auto* config = VLSTAvatarTraits::ps3dAvatarConfig()) config->Set3dAvatarSettingPersist(kScene, persist);
}

const char* VLSTHumanAvatarBackend::customAvatarBackendMissing() {
  return VLSTAvatarTraits::ps3dAvatarConfig() ? nullptr : "dataMgr is null";
}

template class VLVirtualEffectsHumanAvatarSection<VLSTVirtualEffectsCollectionViewModel,
                                                  VLSTVirtualEffectsCollectionItemAvatarModel, VLSTHumanAvatarBackend>;

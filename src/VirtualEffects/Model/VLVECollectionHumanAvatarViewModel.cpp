#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VQConfHelper.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
constexpr std::int32_t kPrepareOption = 0;
constexpr std::int32_t kPersistOption = 0;
constexpr std::int32_t kAnimalListKind = 5;
}  // namespace

std::shared_ptr<VLConfSession> VLVECollectionHumanAvatarViewModel::confSession() const {
  return VLConfSession::currentSession();
}

std::string VLVEHumanAvatarBackend::hostJoinToken() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vqConfHelper() : nullptr;
  return helper ? helper->getHostJoinVak() : std::string();
}

bool VLVEHumanAvatarBackend::isSignedIn() {
  auto helper = VQConfHelper::sharedConfHelper();
  return helper && helper->isPTLogin();
}

bool VLVEHumanAvatarBackend::prepareList() {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return false;
  data->Prepare(kPrepareOption);
  return true;
}

std::optional<std::int64_t> VLVEHumanAvatarBackend::customAvatarCount() {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  if (!data) return std::nullopt;
  return data->GetCustom3DAvatarCount();
}

const void* VLVEHumanAvatarBackend::customAvatarAt(std::int64_t index) {
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  return data ? data->GetCustom3DAvatarAt(static_cast<std::int32_t>(index)) : nullptr;
}

std::vector<const void*> VLVEHumanAvatarBackend::animalAvatarRecords() {
  std::vector<const void*> records;
  if (!VLConfHelper::getConfContext()) return records;
  auto* api = VLVEConferenceBackend::videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return records;
  data->Prepare(kPrepareOption);
  for (std::int32_t i = 0, count = data->GetItemCount(kAnimalListKind); i < count; ++i)
    records.push_back(data->GetItemAt(kAnimalListKind, i));
  return records;
}

std::optional<Bsk3DAvatarSetting> VLVEHumanAvatarBackend::settingFor(std::int64_t type, std::int64_t index) {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return std::nullopt;
  auto setting = api->Get3DAvatarSetting();
  setting.type = static_cast<std::int32_t>(type);
  setting.index = static_cast<std::int32_t>(index);
  return setting;
}

void VLVEHumanAvatarBackend::cleanBRBIfNeeded() { VLHumanAvatarTraits::cleanBRBIfNeeded(); }

bool VLVEHumanAvatarBackend::settingPersist() {
  auto* api = VLVEConferenceBackend::videoApi();
  return api && api->Is3DAvatarSettingPersist(kPersistOption) != 0;
}

void VLVEHumanAvatarBackend::setSettingPersist(bool persist) {
  if (auto* api = VLVEConferenceBackend::videoApi()) api->Set3DAvatarSettingPersist(persist);
}

const char* VLVEHumanAvatarBackend::customAvatarBackendMissing() {
  auto* api = VLVEConferenceBackend::videoApi();
  if (!api) return "pVideoApi is null";
  if (!api->GetCustomAvatarDataAPI()) return "dataMgr is null";
  return nullptr;
}

template class VLVirtualEffectsHumanAvatarSection<VLVECollectionViewModel, VLVECollectionItemAvatarModel,
                                                  VLVEHumanAvatarBackend>;

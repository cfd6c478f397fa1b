#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "ps/IPSVideoFilterConfig.h"

namespace {
constexpr ps::PSScene kScene = 1;
ps::IPSVideoFilterConfig* filterConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideoFilterConfig() : nullptr;
}
}  // namespace

std::shared_ptr<VLSTVirtualEffectsCollectionItemVideoFilterModel>
VLSTVirtualEffectsCollectionItemVideoFilterModel::initWithFaceMakeupItem(const void* record) {
  if (!record) return nullptr;
  const auto& item = *static_cast<const ps::PSVideoFilterItem*>(record);
  auto model = std::make_shared<VLSTVirtualEffectsCollectionItemVideoFilterModel>();
  model->fill(item.type, item.index, item.thumbPath.str(), item.name.str());
  return model;
}

std::optional<int> VLSTVirtualEffectsCollectionItemVideoFilterModel::askBackend(Question question) const {
  auto* config = filterConfig();
  if (!config) return std::nullopt;
  auto filter = psFilterSingleConfig();
  switch (question) {
    case Question::Ready: return config->IsVideoFilterReady(filter);
    case Question::NeedDownload: return config->NeedDownloadVideoFilter(filter);
    case Question::Download: return config->DownloadVideoFilter(filter);
  }
  return std::nullopt;
}

// Without the configuration nothing is applied: the None tile is effective.
std::optional<std::vector<VLVEFilterID>> VLSTVirtualEffectsCollectionItemVideoFilterModel::appliedFilters() const {
  std::vector<VLVEFilterID> out;
  if (auto* config = filterConfig())
    for (const auto& f : config->GetAppliedVideoFilters(kScene, 0)) out.emplace_back(f.type, f.index);
  return out;
}

bool VLSTVirtualEffectsCollectionItemVideoFilterModel::deepfakeDisabled() const {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->isDeepfakeEffectsDisabled();
}

bool VLSTVirtualEffectsCollectionItemVideoFilterModel::avatarOpened() const {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->is3DAvatarOpened();
}

template class VLVirtualEffectsFilterModel<VLSTVirtualEffectsCollectionItemModel>;

#include "VirtualEffects/View/VLVEAvatarTileStore.h"

#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLUserHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"

namespace {
IBskCustomAvatarDataAPI* cartoons() {
  auto session = VLVirtualEffectsCollectionViewItem::confSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  return api ? api->GetCustomAvatarDataAPI() : nullptr;
}
}  // namespace

std::int32_t VLVEAvatarTileStore::cartoonCount() {
  auto* data = cartoons();
  return data ? data->GetCustom3DAvatarCount() : 0;
}

std::optional<VLVEAvatarTileStore::Record> VLVEAvatarTileStore::cartoonById(const Id& id) {
  auto* data = cartoons();
  const auto* record = data ? data->GetCustom3DAvatarById(id) : nullptr;
  if (!record) return std::nullopt;
  return Record{record->thumbPath.str(), record->component};
}

void VLVEAvatarTileStore::createCartoon(const velt_data::Custom3DAvatarComponent& component,
                                        const std::string& thumbPath) {
  auto* data = cartoons();
  if (!data) return;
  AvatarId created{-1, -1};
  data->CreateCustom3DAvatar(component, Bsk::CStringT<char>(thumbPath), created);
}

bool VLVEAvatarTileStore::hasCartoonStore() { return cartoons() != nullptr; }

void VLVEAvatarTileStore::deleteCartoon(const Id& id) {
  if (auto* data = cartoons()) data->DeleteCustom3DAvatar(id);
}

bool VLVEAvatarTileStore::hasRealisticStore() {
  return VLRealisticAvatarHelper::shared()->getPhotorealisticAvatarDataMgr() != nullptr;
}

void VLVEAvatarTileStore::removeRealistic(const Id& id) {
  if (auto* data = VLRealisticAvatarHelper::shared()->getPhotorealisticAvatarDataMgr()) data->RemoveAvatar(id);
}

void VLVEAvatarTileStore::removeInOrder(bool selected, const std::function<void()>& remove) {
  remove();
  auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
  if (!manager) return;
  if (selected)
    manager->resetAvatarSetting();
  else
    manager->reloadDataIfNeed();
}

std::optional<std::string> VLVEAvatarTileStore::deleteConfirmationText(bool isEffective) {
  auto session = VLVirtualEffectsCollectionViewItem::confSession();
  auto users = session ? session->vlUserHelper() : nullptr;
  auto* myself = users ? users->getMySelf() : nullptr;
  if (!myself || !isEffective) return std::nullopt;
  auto video = myself->GetVideoStatus();
  return video.field2 != 0 && video.field5 == 0 ? kVideoOnText : kVideoOffText;
}

std::string VLVEAvatarTileStore::saveImage(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

std::string VLVEAvatarTileStore::renderThumbnail(const velt_data::Custom3DAvatarComponent& component) {
  return VLHumanAvatarMgr::getHumanAvatarThumbnailPicPath(component);
}

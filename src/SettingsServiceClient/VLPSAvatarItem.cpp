#include "SettingsServiceClient/VLPSAvatarItem.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAvatarMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLUtil.h"

namespace {
constexpr const char* kNoneKey = "LN_None_75803";
}  // namespace

std::shared_ptr<VLPSAvatarItem> VLPSAvatarItem::itemWithAvatarId(const ps::AvatarId* avatarID, VLPSScene scene) {
  if (!avatarID) return nullptr;
  if (avatarID->type < 1 || avatarID->index < 1) return VLPSMgr::appMgrForScene(scene)->avatarMgr()->noneItem();
  auto item = std::make_shared<VLPSAvatarItem>(scene);
  item->setType(avatarID->type);
  item->setIndex(avatarID->index);
  return item;
}

std::shared_ptr<VLPSAvatarItem> VLPSAvatarItem::itemWithConfig(const ps::PS3dAvatarConfig& config, VLPSScene scene) {
  return itemWithAvatarId(&config.avatarId, scene);
}

std::shared_ptr<VLPSAvatarItem> VLPSAvatarItem::noneItem() {
  auto item = std::make_shared<VLPSAvatarItem>(VLPSSceneNone);
  item->setName(localizedString(kNoneKey));
  item->setIsNone(true);
  return item;
}

void VLPSAvatarItem::setThumbPath(std::optional<std::string> thumbPath) {
  if (isNone_) return;
  thumbPath_ = std::move(thumbPath);
}

void VLPSAvatarItem::setIsNone(bool isNone) {
  if (isNone && !isNone_) thumbPath_.reset();
  isNone_ = isNone;
}

ps::AvatarId VLPSAvatarItem::avatarId() const {
  return {static_cast<std::int32_t>(type_), static_cast<std::int32_t>(index_)};
}

bool VLPSAvatarItem::isEqual(const NSObject* other) const {
  if (other == this) return true;
  auto* item = dynamic_cast<const VLPSAvatarItem*>(other);
  if (!item) return false;
  if (isNone_ && item->isNone_) return true;
  return index_ == item->index_ && type_ == item->type_;
}

std::size_t VLPSAvatarItem::hash() const {
  return static_cast<std::size_t>(type_) ^ static_cast<std::size_t>(index_) ^ (isNone_ ? 1 : 2);
}

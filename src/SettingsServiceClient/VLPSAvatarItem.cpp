/*
 * Builds avatar items from service ids and list entries, and manages their thumbnail, icon and
 * download. An item made from an id alone has just type and index, while one made from a list
 * entry also has a name and thumbnail path. Ids that mean no avatar lead to the none item held by
 * the scene's avatar manager. Downloads go through that same manager, so an item's scene decides
 * which one is asked.
 */
#include "SettingsServiceClient/VLPSAvatarItem.h"

#include "AppKit/NSImage.h"
#include "Foundation/NSString.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAvatarMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSUIUtil.h"
#include "Starling/VLUtil.h"

namespace {
constexpr const char* kNoneKey = "LN_None_75803";
constexpr const char* kAvatarKey = "LN_Avatar_517904";
constexpr double kNoneIconSide = 63;
}  // namespace

std::shared_ptr<VLPSAvatarItem> VLPSAvatarItem::itemWithAvatarId(const ps::AvatarId* avatarID, VLPSScene scene) {
  if (!avatarID) return nullptr;
  // Both parts must be at least 1: {3, 0} and {-1, -1} both give the none item. This call takes
  // the manager's none item lock, so it must not be made while that lock is held.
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

std::shared_ptr<VLPSAvatarItem> VLPSAvatarItem::initWithCustomAvatarItem(const ps::PSCustom3dAvatarItem* entry,
                                                                         long index, VLPSScene scene) {
  if (!entry) return nullptr;
  auto item = std::make_shared<VLPSAvatarItem>(scene);
  // The list index is zero-based and the shown number starts at 1, so index 0 is named with 1 and
  // index 4 with 5.
  item->setName(NSStringWithFormat("%s %lld", localizedString(kAvatarKey).c_str(), static_cast<long long>(index) + 1));
  item->setType(entry->avatarId.type);
  item->setIndex(entry->avatarId.index);
  item->setThumbPath(vlOptionalString(entry->thumbPath));
  item->setIsCustom(true);
  return item;
}

std::shared_ptr<VLPSAvatarItem> VLPSAvatarItem::initWithAnimalAvatarItem(const ps::PSAnimal3dAvatarItem* entry,
                                                                         VLPSScene scene) {
  if (!entry) return nullptr;
  auto item = std::make_shared<VLPSAvatarItem>(scene);
  item->setName(vlOptionalString(entry->name));
  item->setType(entry->avatarId.type);
  item->setIndex(entry->avatarId.index);
  item->setThumbPath(vlOptionalString(entry->thumbPath));
  return item;
}

// The order of the checks matters: data that is ready needs no download, and one already running
// is reported as on its way without a second request. The none item stops at the start because it
// has no data to fetch.
bool VLPSAvatarItem::downloadIfNeeded() {
  if (isNone_) return false;
  auto avatarMgr = VLPSMgr::appMgrForScene(scene())->avatarMgr();
  if (avatarMgr->is3DAvatarDataReady(*this)) return false;
  if (avatarMgr->isDownloading3DAvatar(*this)) return true;
  avatarMgr->download3DAvatar(*this);
  return true;
}

std::shared_ptr<NSImage> VLPSAvatarItem::generateIcon() const {
  if (isNone_) return VLPSUIUtil::generateNoneIconWithSize({kNoneIconSide, kNoneIconSide});
  return thumbPath_ ? NSImage::initWithContentsOfFile(*thumbPath_) : nullptr;
}

// The name is written to the picture on each read, because either the name or the icon may have
// been replaced since the last one. A missing name becomes an empty string.
std::shared_ptr<NSImage> VLPSAvatarItem::icon() const {
  if (icon_) icon_->setName(name_.value_or(""));
  return icon_;
}

void VLPSAvatarItem::setThumbPath(std::optional<std::string> thumbPath) {
  // Setting the same path again returns early and so keeps the cached icon. A different path drops
  // it, since that picture belonged to the old file.
  if (isNone_ || thumbPath == thumbPath_) return;
  thumbPath_ = std::move(thumbPath);
  icon_.reset();
}

void VLPSAvatarItem::setIsNone(bool isNone) {
  // Clears only on the change to none, so an icon set on the none item afterwards survives another
  // call with true.
  if (isNone && !isNone_) {
    thumbPath_.reset();
    icon_.reset();
  }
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

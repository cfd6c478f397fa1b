/*
 * Builds wallpaper items from the service's list entries and from the stored selection, and keeps
 * the rule that the none item has no path. Equality and hash rest on the path and the none flag
 * alone, so an item made from the selection matches its list entry although it lacks a name and an
 * id.
 */
#include "SettingsServiceClient/VLPSWallpaperItem.h"

#include <functional>

#include "AppKit/NSImage.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSWallpaperMgr.h"

std::shared_ptr<VLPSWallpaperItem> VLPSWallpaperItem::initWithWallpaperItem(const ps::PSWallpaperItem* entry,
                                                                            VLPSScene scene) {
  if (!entry) return nullptr;
  auto item = std::make_shared<VLPSWallpaperItem>(scene);
  item->setName(vlOptionalString(entry->name));
  item->setPath(vlOptionalString(entry->path));
  item->setWallpaperId(vlOptionalString(entry->wallpaperID));
  item->setThumbPath(vlOptionalString(entry->thumbPath));
  return item;
}

std::shared_ptr<VLPSWallpaperItem> VLPSWallpaperItem::itemWithConfig(const ps::PSWallpaperConfig& config,
                                                                     VLPSScene scene) {
  if (config.path.IsEmpty()) return VLPSMgr::appMgrForScene(scene)->wallpaperMgr()->noneItem();
  auto item = std::make_shared<VLPSWallpaperItem>(scene);
  item->setPath(config.path.str());
  return item;
}

void VLPSWallpaperItem::setPath(std::optional<std::string> path) {
  // An unchanged path keeps the cached icon; a new one drops it, as it may show the former file.
  if (isNone_ || path == path_) return;
  path_ = std::move(path);
  icon_.reset();
}

void VLPSWallpaperItem::setIsNone(bool isNone) {
  // Only the switch to none clears the path. Switching back does not restore it.
  if (isNone && !isNone_) {
    path_.reset();
    icon_.reset();
  }
  isNone_ = isNone;
}

std::shared_ptr<NSImage> VLPSWallpaperItem::icon() const {
  if (icon_) icon_->setName(name_.value_or(""));
  return icon_;
}

bool VLPSWallpaperItem::isEqual(const NSObject* other) const {
  if (other == this) return true;
  auto* item = dynamic_cast<const VLPSWallpaperItem*>(other);
  if (!item) return false;
  if (isNone_ && item->isNone_) return true;
  auto mine = path(), theirs = item->path();
  // Without a path on both sides the items differ, even if both lack one.
  return mine && theirs && *mine == *theirs;
}

std::size_t VLPSWallpaperItem::hash() const {
  auto p = path();
  // Every none item hashes to 0 ^ 1 = 1, in line with isEqual treating them as equal.
  return (p ? std::hash<std::string>{}(*p) : 0) ^ (isNone_ ? 1 : 2);
}

/*
 * Lists one scene's wallpapers, starts their downloads and reads or writes the selection, all
 * through a configuration object that is looked up on each call. The selection is stored as a path
 * alone, with an empty path standing for none, and items are rebuilt from it on each read. Only
 * the none item is kept and shared, made once under a mutex.
 */
#include "SettingsServiceClient/VLPSWallpaperMgr.h"

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSWallpaperConfigSink.h"
#include "SettingsServiceClient/VLPSWallpaperItem.h"
#include "Starling/VLUtil.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoWallpaperConfig.h"

VLPSWallpaperMgr::VLPSWallpaperMgr(VLPSScene scene) : VLPSObject(scene) {}

// Removes the sink while the members that the removal uses still exist.
VLPSWallpaperMgr::~VLPSWallpaperMgr() { unregisterSink(); }

std::shared_ptr<VLPSWallpaperMgr> VLPSWallpaperMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->wallpaperMgr();
}

std::shared_ptr<VLPSWallpaperMgr> VLPSWallpaperMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->wallpaperMgr();
}

// Reached through the video configuration, so either step can be missing and callers must check
// for null.
ps::IPSVideoWallpaperConfig* VLPSWallpaperMgr::wallpaperConfig() const {
  auto* video = appMgr()->ipsVideoConfig();
  return video ? video->GetVideoWallpaperConfig() : nullptr;
}

std::shared_ptr<VLPSWallpaperItem> VLPSWallpaperMgr::noneItem() {
  // Guards the first creation against two threads; the item itself is shared by all callers.
  std::lock_guard lock(noneItemMutex_);
  if (!noneItem_) {
    noneItem_ = std::make_shared<VLPSWallpaperItem>(scene());
    noneItem_->setName(localizedString("LN_None_75803"));
    noneItem_->setIsNone(true);
  }
  return noneItem_;
}

std::uint32_t VLPSWallpaperMgr::wallpaperItemsCount() {
  auto* config = wallpaperConfig();
  return config ? config->GetWallpaperCount() : 0;
}

std::shared_ptr<VLPSWallpaperItem> VLPSWallpaperMgr::wallpaperItemAtIndex(std::uint32_t index) {
  auto* config = wallpaperConfig();
  auto item = config ? VLPSWallpaperItem::initWithWallpaperItem(config->GetWallpaperAt(index), scene()) : nullptr;
  // A non-null item implies a non-null config, so config can be used here. An entry without an id
  // cannot be asked about and keeps all three states false.
  if (item && item->wallpaperId()) {
    Bsk::CStringT<char> id(*item->wallpaperId());
    item->setIsWallpaperReady(config->IsWallpaperReady(id) == 1);
    item->setIsDownloadingOriginal(config->IsDownloadingWallpaper(id) == 1);
    item->setDownloadOriginalFailed(config->IsDownloadWallpaperFailed(id) == 1);
  }
  return item;
}

std::vector<std::shared_ptr<VLPSWallpaperItem>> VLPSWallpaperMgr::wallpaperItems() {
  // The none item comes first and is there even without a configuration, when the count is 0.
  std::vector<std::shared_ptr<VLPSWallpaperItem>> items{noneItem()};
  for (std::uint32_t i = 0; i < wallpaperItemsCount(); ++i) {
    auto item = wallpaperItemAtIndex(i);
    VLSettingLog("item name %s", item ? item->name().value_or("").c_str() : "");
    if (item) items.push_back(item);
  }
  return items;
}

bool VLPSWallpaperMgr::downloadWallpaperForItem(const std::shared_ptr<VLPSWallpaperItem>& item) {
  auto* config = wallpaperConfig();
  // The none item carries no id, so it gives false here without a check of its own.
  if (!config || !item || !item->wallpaperId()) return false;
  return config->DownloadWallpaper(Bsk::CStringT<char>(*item->wallpaperId())) == 1;
}

std::shared_ptr<VLPSWallpaperItem> VLPSWallpaperMgr::selectedWallpaperItem() {
  auto* config = wallpaperConfig();
  if (!config) return noneItem();
  // A stored path gives a new item without name, id or states; compare it with isEqual.
  return VLPSWallpaperItem::itemWithConfig(config->GetWallpaperConfig(psScene(), nullptr), scene());
}

void VLPSWallpaperMgr::setSelectedWallpaperItem(const std::shared_ptr<VLPSWallpaperItem>& item) {
  auto* config = wallpaperConfig();
  if (!config) return;
  auto chosen = item ? item : noneItem();
  // Going from a.jpg to none compares "a.jpg" with "" and writes the empty path, which
  // itemWithConfig later reads back as the none item. Choosing none again finds equal paths and
  // writes nothing.
  ps::PSWallpaperConfig wanted{Bsk::CStringT<char>(chosen->isNone() ? "" : chosen->path().value_or(""))};
  if (config->GetWallpaperConfig(psScene(), nullptr).path == wanted.path) return;
  config->SetWallpaperConfig(psScene(), wanted);
}

void VLPSWallpaperMgr::registerSink() {
  // Drops an earlier registration first, so registering twice does not leave two.
  unregisterSink();
  VLPSAddSink(sink_, wallpaperConfig());
}

void VLPSWallpaperMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return wallpaperConfig(); });
}

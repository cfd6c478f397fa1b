#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"

class VLPSWallpaperConfigSink;
class VLPSWallpaperItem;
namespace ps {
class IPSVideoWallpaperConfig;
}

// The scene's meeting wallpapers and the selection. Without the
// configuration answers are 0, nil, NO or the none item.
class VLPSWallpaperMgr : public VLPSObject {
 public:
  explicit VLPSWallpaperMgr(VLPSScene scene);
  ~VLPSWallpaperMgr() override;
  static std::shared_ptr<VLPSWallpaperMgr> defaultShared();
  static std::shared_ptr<VLPSWallpaperMgr> clipsShared();

  ps::IPSVideoWallpaperConfig* wallpaperConfig() const;
  std::shared_ptr<VLPSWallpaperItem> noneItem();
  std::uint32_t wallpaperItemsCount();
  std::shared_ptr<VLPSWallpaperItem> wallpaperItemAtIndex(std::uint32_t index);
  std::vector<std::shared_ptr<VLPSWallpaperItem>> wallpaperItems();
  bool downloadWallpaperForItem(const std::shared_ptr<VLPSWallpaperItem>& item);
  std::shared_ptr<VLPSWallpaperItem> selectedWallpaperItem();
  // Written only when the path changes; nil is none.
  void setSelectedWallpaperItem(const std::shared_ptr<VLPSWallpaperItem>& item);

  void registerSink();
  void unregisterSink();

 private:
  VLPSSharedSinkSlot<VLPSWallpaperConfigSink> sink_;
  std::mutex noneItemMutex_;
  std::shared_ptr<VLPSWallpaperItem> noneItem_;
};

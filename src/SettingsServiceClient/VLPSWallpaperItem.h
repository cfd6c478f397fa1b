/*
 * Holds the data of one wallpaper as the service reported it, together with a cached icon and the
 * download states. The states are plain copies that VLPSWallpaperMgr fills in when it reads a list
 * entry, so they do not change by themselves. Once an item is none, its path reads as missing and
 * setPath has no effect.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSObject.h"
#include "ps/PSTypes.h"

class NSImage;

// One meeting wallpaper, or the none entry, which has no file.
class VLPSWallpaperItem : public VLPSObject {
 public:
  using VLPSObject::VLPSObject;
  // Null for a null entry. The download states are left at false for the caller to set.
  static std::shared_ptr<VLPSWallpaperItem> initWithWallpaperItem(const ps::PSWallpaperItem* entry, VLPSScene scene);
  // The scene manager's none item for an empty path.
  static std::shared_ptr<VLPSWallpaperItem> itemWithConfig(const ps::PSWallpaperConfig& config, VLPSScene scene);

  const std::optional<std::string>& name() const { return name_; }
  void setName(std::optional<std::string> name) { name_ = std::move(name); }
  // Returns a copy, unlike the other string getters, because the none item has to answer nullopt
  // without a member to refer to.
  std::optional<std::string> path() const { return isNone_ ? std::nullopt : path_; }
  void setPath(std::optional<std::string> path);
  const std::optional<std::string>& wallpaperId() const { return wallpaperId_; }
  void setWallpaperId(std::optional<std::string> id) { wallpaperId_ = std::move(id); }
  const std::optional<std::string>& thumbPath() const { return thumbPath_; }
  void setThumbPath(std::optional<std::string> thumbPath) { thumbPath_ = std::move(thumbPath); }
  bool isNone() const { return isNone_; }
  void setIsNone(bool isNone);
  bool isWallpaperReady() const { return isWallpaperReady_; }
  void setIsWallpaperReady(bool ready) { isWallpaperReady_ = ready; }
  bool isDownloadingOriginal() const { return isDownloadingOriginal_; }
  void setIsDownloadingOriginal(bool downloading) { isDownloadingOriginal_ = downloading; }
  bool downloadOriginalFailed() const { return downloadOriginalFailed_; }
  void setDownloadOriginalFailed(bool failed) { downloadOriginalFailed_ = failed; }
  // Readiness starts as false, so an item whose state was never asked for, such as one from
  // itemWithConfig, answers true unless it is none.
  bool needsDownloadOriginal() const { return !isNone_ && !isWallpaperReady_; }
  std::shared_ptr<NSImage> icon() const;
  // Replaces the cached picture until the next setPath with a different path, or the switch to
  // none, drops it.
  void setIcon(std::shared_ptr<NSImage> icon) { icon_ = std::move(icon); }

  bool isEqual(const NSObject* other) const;
  std::size_t hash() const;

 private:
  std::optional<std::string> name_;
  std::optional<std::string> path_;
  std::optional<std::string> wallpaperId_;
  std::optional<std::string> thumbPath_;
  std::shared_ptr<NSImage> icon_;
  bool isNone_ = false;
  bool isWallpaperReady_ = false;
  bool isDownloadingOriginal_ = false;
  bool downloadOriginalFailed_ = false;
};

#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSObject.h"
#include "ps/PSTypes.h"

class NSImage;

// One virtual background: an image, a video, or the none and blur entries,
// which have no file.
class VLPSVirtualBackgroundItem : public VLPSObject {
 public:
  using VLPSObject::VLPSObject;
  // Nil for a null entry.
  static std::shared_ptr<VLPSVirtualBackgroundItem> initWithVideoBackgroundItem(
      const ps::PSVirtualBackgroundItem* entry, VLPSScene scene);
  // The scene manager's none or blur item, or a new item carrying the path.
  static std::shared_ptr<VLPSVirtualBackgroundItem> itemWithConfig(const ps::PSVBConfig& config, VLPSScene scene);

  const std::optional<std::string>& name() const { return name_; }
  void setName(std::optional<std::string> name) { name_ = std::move(name); }
  std::optional<std::string> path() const;
  void setPath(std::optional<std::string> path);
  const std::optional<std::string>& thumbPath() const { return thumbPath_; }
  void setThumbPath(std::optional<std::string> thumbPath);
  const std::optional<std::string>& guid() const { return guid_; }
  void setGuid(std::optional<std::string> guid) { guid_ = std::move(guid); }
  bool isNone() const { return isNone_; }
  void setIsNone(bool isNone);
  bool isBlur() const { return isBlur_; }
  void setIsBlur(bool isBlur);
  bool isVideo() const { return isVideo_; }
  void setIsVideo(bool isVideo) { isVideo_ = isVideo; }
  bool isAdminVB() const { return isAdminVB_; }
  void setIsAdminVB(bool admin) { isAdminVB_ = admin; }
  bool isVirtualBkgndReady() const { return isVirtualBkgndReady_; }
  void setIsVirtualBkgndReady(bool ready) { isVirtualBkgndReady_ = ready; }
  bool isDownloadingOriginal() const { return isDownloadingOriginal_; }
  void setIsDownloadingOriginal(bool downloading) { isDownloadingOriginal_ = downloading; }
  bool downloadOriginalFailed() const { return downloadOriginalFailed_; }
  void setDownloadOriginalFailed(bool failed) { downloadOriginalFailed_ = failed; }

  // An administrator's image whose original is not here yet.
  bool needsDownloadOriginal() const;
  // Whether the media-processing component must be there before applying.
  bool needCheckPinhole() const;
  // A new picture on every call (112 by 63 for none and blur, thumbnails of
  // at most 224 pixels for images).
  std::shared_ptr<NSImage> generateIcon() const;
  std::shared_ptr<NSImage> icon() const;
  void setIcon(std::shared_ptr<NSImage> icon) { icon_ = std::move(icon); }

  bool isEqual(const NSObject* other) const;
  std::size_t hash() const;

 private:
  bool isPseudo() const { return isNone_ || isBlur_; }
  void becomePseudo();

  std::optional<std::string> name_;
  std::optional<std::string> path_;
  std::optional<std::string> thumbPath_;
  std::optional<std::string> guid_;
  std::shared_ptr<NSImage> icon_;
  bool isNone_ = false;
  bool isBlur_ = false;
  bool isVideo_ = false;
  bool isAdminVB_ = false;
  bool isVirtualBkgndReady_ = false;
  bool isDownloadingOriginal_ = false;
  bool downloadOriginalFailed_ = false;
};

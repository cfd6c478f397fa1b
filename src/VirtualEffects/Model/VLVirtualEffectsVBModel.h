/*
 * Models one tile of the Backgrounds grid. Two factories make tiles, one from a host record and
 * one for fixed tiles, and the kind they set steers the picture, the disabled state and the tips.
 * Pictures are sought first in the tile, then in a cache shared by path, then on disk;
 * fetchIconCompletion moves the disk work off the main thread and gathers waiting callers.
 * Download state is pushed in through setters and applyRecordState. The vb methods forward to the
 * same members, so both sets of names give one answer.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSMutableAttributedString.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSingleton.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSCache.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VeltSDKSettingHelper.h"
#include "Plover/ConfVideoBackgroundItem.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextAttributes.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// Tile kinds of the Backgrounds grid.
enum VLVBItemType : std::int64_t {
  // These numbers differ from a host record's type: record type 2 is a video, while 2 here is an
  // image. Convert between them as initWithConfVideoBackgroundItem does, never by a cast.
  kVLVBItemNone = 0,
  kVLVBItemBlur = 1,
  kVLVBItemImage = 2,
  kVLVBItemVideo = 3,
  kVLVBItemAdd = 4,
  kVLVBItemCreate = 5,
};

// One tile of the Backgrounds grid, built from a host record or made as a
// fixed tile, over the copy's tile-model base; it asks the copy's backend
// anew on every call.
template <class Copy>
class VLVirtualEffectsVBModel : public Copy::ItemModel, public VLVirtualEffectsVBTile {
 public:
  using Base = typename Copy::ItemModel;
  using Manager = typename Copy::Manager;
  using Item = velt_data::ConfVideoBackgroundItem_s;
  using IconCompletion = typename Base::IconCompletion;
  // Applies to image tiles; a video's thumbnail file is decoded without this size.
  static constexpr double kThumbnailPixels = 224;
  static constexpr std::size_t kCacheLimit = 80;
  // Bits of two separate words: 1 means admin in flags but Summit in flags2.
  static constexpr std::uint32_t kFlagAdmin = 1, kFlagDefault = 2, kFlagSystem = 4;
  static constexpr std::uint32_t kFlag2Summit = 1, kFlag2Branding = 2;
  // The component the Create tile needs.
  static constexpr unsigned kComponentsPackage = 3;

  // Nil for a null record, and for an image whose file and thumbnail are both missing.
  static std::shared_ptr<VLVirtualEffectsVBModel> initWithConfVideoBackgroundItem(const Item* item) {
    if (!item) return nullptr;
    auto model = std::make_shared<VLVirtualEffectsVBModel>();
    model->setType(item->type);
    model->setIndex(item->index);
    // Types 2 and 3 become videos, 0 and 1 images. Any other type leaves the default,
    // kVLVBItemNone.
    if (item->type == 2 || item->type == 3)
      model->itemType_ = kVLVBItemVideo;
    else if (item->type == 0 || item->type == 1)
      model->itemType_ = kVLVBItemImage;
    // An empty record path leaves hasPath_ false, which sets it apart from the None tile, whose
    // path is empty but present.
    if (!item->path.IsEmpty()) {
      model->path_ = item->path.str();
      model->hasPath_ = true;
    }
    if (!item->thumbPath.IsEmpty()) model->thumbPath_ = item->thumbPath.str();
    // Runs after both paths are filled in, since it needs both. An image with only its thumbnail
    // on disk is kept, so an admin image can be listed before its original is downloaded. Videos
    // are not dropped here; showError marks a missing one.
    if (model->itemType_ == kVLVBItemImage && !exists(model->path_) && !exists(model->thumbPath_)) return nullptr;
    if (!item->guid.IsEmpty()) model->guid_ = item->guid.str();
    if (!item->category.IsEmpty()) model->category_ = item->category.str();
    if (!item->categoryName.IsEmpty()) model->categoryName_ = item->categoryName.str();
    // A type 3 video takes its name from its file, so a path ending in /clips/sea.mp4 gives
    // sea.mp4 whatever name the record carries. Without a path it falls back to the record's name.
    if (item->type == 3 && !model->path_.empty())
      model->setName(std::filesystem::path(model->path_).filename().string());
    else if (!item->name.IsEmpty())
      model->setName(item->name.str());
    // Each line keeps one bit. With flags 5, which is 4 + 1, the tile is admin and system but not
    // default-selected.
    model->isOnVeltSummitVB_ = item->flags2 & kFlag2Summit;
    model->isBrandingVB_ = item->flags2 & kFlag2Branding;
    model->isDefaultSelectedVB_ = item->flags & kFlagDefault;
    model->isAdminVB_ = item->flags & kFlagAdmin;
    model->isSystemVB_ = item->flags & kFlagSystem;
    return model;
  }
  // A fixed tile.
  static std::shared_ptr<VLVirtualEffectsVBModel> fixedTile(VLVBItemType type, std::string name,
                                                            std::optional<std::string> path,
                                                            std::shared_ptr<NSImage> icon) {
    auto model = std::make_shared<VLVirtualEffectsVBModel>();
    model->itemType_ = type;
    model->setName(std::move(name));
    // Tests whether a path was given, not whether it has text: None's empty string sets hasPath_,
    // while nullopt for Blur, Add and Create leaves it false.
    if (path) {
      model->path_ = *path;
      model->hasPath_ = true;
    }
    // With an icon set here, icon() returns it at once; if it is null, None and Blur tiles are
    // drawn by labelledTile instead.
    model->icon_ = std::move(icon);
    return model;
  }

  // The list's fixed tiles, with their resource images: None (empty path),
  // Blur, Add and Create (no path).
  static std::shared_ptr<VLVirtualEffectsVBModel> listTile(std::int64_t type) {
    switch (type) {
      case kVLVBItemNone:
        return fixedTile(kVLVBItemNone, localizedString("LN_None_75803"), std::string(),
                         resourceNamedImage("setting_vb_action_none"));
      case kVLVBItemBlur:
        return fixedTile(kVLVBItemBlur, localizedString("LN_Blur_229622"), std::nullopt,
                         resourceNamedImage("setting_vb_action_blur"));
      case kVLVBItemAdd:
        return fixedTile(kVLVBItemAdd, localizedString("Add"), std::nullopt,
                         resourceNamedImage("setting_vb_action_add"));
      case kVLVBItemCreate:
        return fixedTile(kVLVBItemCreate, localizedString("Create"), std::nullopt,
                         resourceNamedImage("setting_vb_action_create"));
      default:
        // Image and Video tiles come from records, so their kinds give null here, as does any
        // unknown number.
        return nullptr;
    }
  }

  // Decoded tile images by file path, shared by the class's tiles.
  class TileImageCache : public NSCache<std::string, std::shared_ptr<NSImage>> {
   public:
    // The class is nested in the template, so each copy has its own cache type and the two do not
    // share one cache.
    TileImageCache() : NSCache(kCacheLimit) {}
  };
  static std::shared_ptr<TileImageCache> sharedTileImageCache() { return VLSingleton<TileImageCache>::shared(); }

  std::int64_t itemType() const { return itemType_; }
  void setItemType(std::int64_t type) { itemType_ = type; }
  const std::string& path() const { return path_; }
  // Marks the path as present even when the new one is empty.
  void setPath(std::string path) {
    path_ = std::move(path);
    hasPath_ = true;
  }
  const std::string& thumbPath() const { return thumbPath_; }
  const std::string& guid() const { return guid_; }
  const std::string& category() const { return category_; }
  const std::string& categoryName() const { return categoryName_; }
  bool isOnVeltSummitVB() const { return isOnVeltSummitVB_; }
  bool isBrandingVB() const { return isBrandingVB_; }
  bool isDefaultSelectedVB() const { return isDefaultSelectedVB_; }
  bool isAdminVB() const { return isAdminVB_; }
  bool isSystemVB() const { return isSystemVB_; }
  bool isVirtualBkgndReady() const { return isVirtualBkgndReady_; }
  void setIsVirtualBkgndReady(bool value) { isVirtualBkgndReady_ = value; }
  bool isDownloadingOriginal() const { return isDownloadingOriginal_; }
  void setIsDownloadingOriginal(bool value) { isDownloadingOriginal_ = value; }
  bool downloadOriginalFailed() const { return downloadOriginalFailed_; }
  void setDownloadOriginalFailed(bool value) { downloadOriginalFailed_ = value; }
  bool needCopy() const { return needCopy_; }
  void setNeedCopy(bool value) { needCopy_ = value; }
  bool isFetchingIcon() const { return isFetchingIcon_; }
  // True only for an admin image that is not ready. Videos and images from other sources never ask
  // for a download here.
  bool needsDownloadOriginal() const { return itemType_ == kVLVBItemImage && isAdminVB_ && !isVirtualBkgndReady_; }

  bool showDownload() const override { return isDownloadingOriginal_; }
  bool showDownloadError() const override { return downloadOriginalFailed_; }
  bool dataReady() const override { return true; }
  bool showIcon() const override { return itemType_ == kVLVBItemVideo; }
  // An empty path counts as a missing file. Missing images are not flagged here; descriptionTip
  // reports them.
  bool showError() const override { return itemType_ == kVLVBItemVideo && !exists(path_); }
  std::shared_ptr<NSImage> image() const override { return icon(); }

  // Answers at once with whatever can be had now. Null is not remembered, so a later call tries
  // again, while a picture found is kept in icon_.
  std::shared_ptr<NSImage> icon() const {
    if (icon_) return icon_;
    std::shared_ptr<NSImage> made;
    if (itemType_ == kVLVBItemNone)
      made = labelledTile(localizedString("LN_None_75803"), nullptr);
    else if (itemType_ == kVLVBItemBlur)
      made = labelledTile(localizedString("LN_Blur_229622"), resourceNamedImage("NewUI_Blur"));
    else if (itemType_ == kVLVBItemImage) {
      // Looks in the cache only and never decodes, so an image tile gives null until
      // fetchIconCompletion or another tile with the same key has loaded the file.
      if (auto key = imageIconCacheKey()) made = sharedTileImageCache()->objectForKey(*key).value_or(nullptr);
    } else if (itemType_ == kVLVBItemVideo) {
      // Unlike the image case, a cache miss here decodes the thumbnail on the calling thread.
      made = cachedFileImageAtPath(thumbPath_);
    }
    if (made) {
      made->setName(this->name());
      icon_ = made;
    }
    return made;
  }

  std::optional<std::string> imageIconCacheKey() const {
    if (itemType_ != kVLVBItemImage) return std::nullopt;
    // The thumbnail wins if it is on disk; otherwise the original's path is used without checking
    // that it exists. The key can therefore change once a thumbnail file appears.
    const std::string& key = exists(thumbPath_) ? thumbPath_ : path_;
    if (key.empty()) return std::nullopt;
    return key;
  }

  static std::shared_ptr<NSImage> cachedFileImageAtPath(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto hit = sharedTileImageCache()->objectForKey(path)) return *hit;
    auto image = decodeWhole(path);
    // A failed decode is not cached, so the next call reads the file again.
    if (image) sharedTileImageCache()->setObject(image, path);
    return image;
  }

  // Callers on the main thread share one load off it; elsewhere the load
  // runs on the calling thread and skips the cache.
  void fetchIconCompletion(const IconCompletion& completion) override {
    // Without a completion there is nobody to tell, so no load starts.
    if (!completion) return;
    // The fixed kinds need no file load, so they are answered before the call returns.
    if (itemType_ != kVLVBItemImage && itemType_ != kVLVBItemVideo) return completion(image());
    if (icon_) return completion(icon_);
    // A video's key is its thumbnail or nothing: it never falls back to the video file, which the
    // image decoder would otherwise be given.
    std::optional<std::string> key = itemType_ == kVLVBItemImage
                                         ? imageIconCacheKey()
                                         : (thumbPath_.empty() ? std::nullopt : std::optional<std::string>(thumbPath_));
    bool isVideo = itemType_ == kVLVBItemVideo;
    // Off the main thread nothing is queued: the load blocks the caller, then the completion runs
    // on that same thread, with null if there is no key or the decode fails.
    if (!NSRunLoop::mainRunLoop().isCurrent()) {
      icon_ = load(key, isVideo);
      return completion(icon_);
    }
    if (key) {
      if (auto hit = sharedTileImageCache()->objectForKey(*key)) {
        icon_ = *hit;
        return completion(icon_);
      }
    }
    // Queued before the flag is tested, so a caller that arrives during a load still gets its
    // answer. If three callers ask before the load ends, there is one decode and three callbacks.
    iconFetchCompletions_.push_back(completion);
    if (isFetchingIcon_) return;
    isFetchingIcon_ = true;
    // A weak pointer lets the tile go while its file is being decoded. Its waiting completions
    // then go with it and are not called.
    auto weak = this->weakSelf(this);
    // Key and kind are captured by value and load is static, so the worker thread touches no field
    // of the tile.
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak, key, isVideo] {
      auto image = load(key, isVideo);
      // Results are stored back on the main queue, where the completion list is also filled, so
      // the list needs no lock.
      dispatch_async(dispatch_get_main_queue(), [weak, key, image] {
        auto self = weak.lock();
        if (!self) return;
        self->icon_ = image;
        if (image && key) sharedTileImageCache()->setObject(image, *key);
        // The list is emptied and the flag cleared before the callbacks run, because a callback
        // may call fetchIconCompletion again. It would otherwise grow the vector being walked, or
        // wait on a load that has already ended.
        auto waiting = std::move(self->iconFetchCompletions_);
        self->iconFetchCompletions_.clear();
        self->isFetchingIcon_ = false;
        for (const auto& callback : waiting) callback(image);
      });
    });
  }

  bool isEffective() const override {
    auto setting = Copy::backend().backgroundSetting();
    if (!setting) return false;
    // The setting's type is numbered on its own: 0 with an empty path means no background, and 3
    // means blur, not a type 3 video record.
    if (itemType_ == kVLVBItemNone) return setting->type == 0 && setting->path.empty();
    if (itemType_ == kVLVBItemBlur) return setting->type == 3;
    // The empty check matters for Add and Create, whose own paths are empty and would otherwise
    // match a setting without a path.
    return !setting->path.empty() && path_ == setting->path;
  }

  // False without a manager, so the tile is then taken as supported. An image fails only in smart
  // mode on a machine without smart backgrounds; a video is checked in either mode, each against
  // its own capability. Other kinds always pass.
  bool isUnsupport() const {
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    if (!manager) return false;
    bool smart = manager->vbSettingIsUseSmartVB();
    if (itemType_ == kVLVBItemImage && smart && !manager->isSupportSmartVirtualBackground()) return true;
    if (itemType_ == kVLVBItemVideo && !videoSupported(*manager, smart)) return true;
    return false;
  }

  // Why the machine cannot show this background now, with a link to the
  // requirements article (its address in *url); nil when it can.
  std::optional<NSMutableAttributedString> getUnsupportTip(std::string* url) const {
    constexpr double kTipFontSize = 12;
    constexpr std::int32_t kHideLearnMoreKey = 6074;
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    if (!manager) return std::nullopt;
    bool smart = manager->vbSettingIsUseSmartVB();
    std::string tip;
    // These tests mirror isUnsupport(), which showDisable() uses. Change them together, or a tile
    // could be disabled without a tip, or carry a tip while enabled.
    if (itemType_ == kVLVBItemImage && smart && !manager->isSupportSmartVirtualBackground())
      tip = localizedString("LN_RequiresGreenScreen_166948");
    else if (itemType_ == kVLVBItemVideo && !videoSupported(*manager, smart))
      tip = localizedString("LN_NotSupportVideoVB_166948");
    // The address is part of the answer, so a null url gives no tip even for an unsupported
    // background.
    if (tip.empty() || !url) return std::nullopt;
    *url = VLVirtualEffectsHelpLinks::backgroundRequirementsURL();
    NSMutableAttributedString text(tip + " ", attributesWithColor(vlPopoverTextColor(), kTipFontSize, false));
    std::string learnMore = localizedString("LN_SettingsLearnMore_167323");
    // The helper gets the text's address and may alter it, so it must run before the text is
    // appended below.
    VeltSDKSettingHelper::hideLearnMoreBtn(kHideLearnMoreKey, &learnMore);
    NSStringAttributes link;
    link.font = NSFont::systemFontOfSize(kTipFontSize);
    link.link = *url;
    // A clear colour hides the underline while the text stays a link.
    link.underlineColor = NSColor::clearColor();
    text.appendString(learnMore, link);
    return text;
  }

  std::optional<NSMutableAttributedString> vbUnsupportTip(std::string* url) const override {
    return getUnsupportTip(url);
  }

  bool isOnDemandComponentInstalled() const {
    auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
    // No download service counts as not installed, which disables the Create tile through
    // showDisable().
    if (!downloads) return false;
    return downloads->isInstalledForType(kComponentsPackage);
  }

  bool showDisable() const override {
    // Add and Create are settled first and ignore the machine and avatar checks below. Add is
    // disabled unless the policy answers exactly 1, so a missing answer disables it too.
    if (itemType_ == kVLVBItemAdd) return !switchExactlyOne(VLVEPolicySwitch::AddBackgroundEnabled);
    if (itemType_ == kVLVBItemCreate) return !isOnDemandComponentInstalled();
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    // Without a manager the remaining tests all come out false and the tile stays enabled.
    if (itemType_ == kVLVBItemNone && manager && manager->isForceEnableVideoVirtualBkgnd()) return true;
    if (itemType_ == kVLVBItemBlur && manager && manager->is3DAvatarOpened()) return true;
    if (isUnsupport()) return true;
    return manager && manager->isImmersiveDisableVB();
  }

  bool canDelete() const override {
    if (showDisable()) return false;
    auto deletable = Copy::backend().policySwitch(VLVEPolicySwitch::BackgroundDeletable);
    // Any nonzero answer allows deletion, unlike the Add policy, which needs exactly 1: an answer
    // of 2 would pass here and fail there. No answer forbids it.
    if (!deletable || *deletable == 0) return false;
    // Backgrounds that came from an event, a host, the system or an admin, and the
    // default-selected one, stay.
    if (isOnVeltSummitVB_ || isBrandingVB_ || isSystemVB_ || isAdminVB_ || isDefaultSelectedVB_) return false;
    return itemType_ != kVLVBItemNone && itemType_ != kVLVBItemBlur;
  }

  std::string disableTip() const override {
    if (itemType_ == kVLVBItemAdd) return showDisable() ? localizedString("LN_VBDisableAdd_163539") : std::string();
    if (itemType_ == kVLVBItemCreate) return {};
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    if (!manager) return {};
    if (itemType_ == kVLVBItemNone)
      return manager->isForceEnableVideoVirtualBkgnd() ? localizedString("LN_OptionNotAvailable_259492")
                                                       : std::string();
    // Tested before the avatar case, so the immersive text wins when both apply to Blur. An image
    // or video the machine cannot show gets no text here; getUnsupportTip explains that.
    if (manager->isImmersiveDisableVB()) return localizedString("LN_Custom_Cannt_Choose_VB_206956");
    if (itemType_ == kVLVBItemBlur && manager->is3DAvatarOpened())
      return localizedString("LN_DisableBlurWhileAvatar_349848");
    return {};
  }

  std::string descriptionTip() const override {
    // The first match wins, so a failed download hides every other tip.
    if (downloadOriginalFailed_) return localizedString("LN_CouldntLoadImage_1157775");
    if (itemType_ == kVLVBItemAdd) return addActionDescriptionTip();
    if (itemType_ == kVLVBItemCreate) return {};
    // An admin image still waiting for its download is expected to lack its file, so it is not
    // reported as missing and goes on to the tips below.
    if ((itemType_ == kVLVBItemImage || itemType_ == kVLVBItemVideo) && !exists(path_) && !needsDownloadOriginal())
      return localizedFilled("LN_VBNotFound_126962", this->name());
    // Tested before the admin flag: a record with flags 3 has both bits, 1 and 2, and reads as the
    // admin's default rather than as uploaded.
    if (isDefaultSelectedVB_) return localizedString("LN_ImageDefaultByAdmin_259492");
    if (isAdminVB_) return localizedString("LN_UploadedByAdmin_259492");
    if (isOnVeltSummitVB_) return localizedString("LN_ImageSetByEventHost_273995");
    if (isBrandingVB_) return localizedString("LN_ImageSetByHost_315990");
    return {};
  }

  std::int64_t vbItemType() const override { return itemType_; }
  const std::string& vbPath() const override { return path_; }
  // Tells an empty path that was set, as on the None tile, from no path at all, as on Blur.
  bool hasVBPath() const override { return hasPath_; }
  const std::string& vbGuid() const override { return guid_; }
  bool vbIsEffective() const override { return isEffective(); }
  bool vbShowDisable() const override { return showDisable(); }
  bool vbShowError() const override { return showError(); }
  void setVBSelected(bool selected) override { this->setIsSelected(selected); }
  bool vbNeedCopy() const override { return needCopy_; }
  void setVBNeedCopy(bool needCopy) override { needCopy_ = needCopy; }
  // Readiness is always stored, but the two download flags reach only tiles with a path, so fixed
  // tiles do not start to show progress or a failure.
  void applyRecordState(bool ready, bool downloading, bool failed) override {
    isVirtualBkgndReady_ = ready;
    if (path_.empty()) return;
    isDownloadingOriginal_ = downloading;
    downloadOriginalFailed_ = failed;
  }

  std::string addActionDescriptionTip() const {
    // A disabled Add tile is explained by disableTip, so this text stays empty.
    if (showDisable()) return {};
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    // Video is mentioned only if the machine can show it in the current mode, smart or green
    // screen, and dynamic video backgrounds are on. Otherwise, or without a manager, the text
    // speaks of images alone.
    if (manager && videoSupported(*manager, manager->vbSettingIsUseSmartVB()) &&
        manager->isDynamicVideoVirtualBkgndEnabled())
      return localizedString("LN_AddImageVideo_126962");
    return localizedString("LN_AddVBImage_91939");
  }

 private:
  // Asks the file system on each call, so the methods built on it follow files that appear or
  // vanish, at the price of a disk check.
  static bool exists(const std::string& path) {
    return !path.empty() && NSFileManager::defaultManager().fileExistsAtPath(path);
  }
  // Takes a reference, so callers must test the manager for null first.
  static bool videoSupported(Manager& manager, bool smart) {
    return smart ? manager.isSupportSmartVirtualBackgroundVideo() : manager.isSupportGreenVirtualBackgroundVideo();
  }
  static bool switchExactlyOne(VLVEPolicySwitch which) {
    auto answer = Copy::backend().policySwitch(which);
    return answer && *answer == 1;
  }
  static std::string localizedFilled(const char* key, const std::string& value) {
    std::string text = localizedString(key);
    auto at = text.find("%@");
    // Fills the first placeholder only; the 2 is the length of %@. Given "%@ is missing" and
    // "Beach" the result is "Beach is missing". A text without the placeholder comes back
    // unchanged.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
  }
  static std::shared_ptr<NSImage> decodeWhole(const std::string& path) {
    return path.empty() ? nullptr : vl_thumbnailWithContentsOfURL(path, 0);
  }
  static std::shared_ptr<NSImage> load(const std::optional<std::string>& key, bool isVideo) {
    if (!key) return nullptr;
    // From the full image, never a small embedded one, turned upright.
    return isVideo ? decodeWhole(*key) : vl_imageSourceThumbnail(*key, kThumbnailPixels, true, true);
  }
  // The None and Blur tiles draw their name, white and centred, over a fill or an image.
  static std::shared_ptr<NSImage> labelledTile(std::string title, std::shared_ptr<NSImage> backdrop) {
    constexpr NSSize kTileSize = {112, 63};
    constexpr std::uint32_t kNoneFill = 0x232333;
    constexpr int kTypograph = 6;
    // The handler captures the title and backdrop by value, so it has what it needs whenever the
    // image is drawn.
    return NSImage::imageWithSize(kTileSize, [title, backdrop](NSRect rect) {
      auto& context = NSGraphicsContext::currentContext();
      if (backdrop) {
        context.drawImage(*backdrop, rect);
      } else {
        context.setFillColor(NSColorFromHex(kNoneFill));
        context.fill(rect);
      }
      NSStringAttributes attributes;
      attributes.color = NSColor::whiteColor();
      attributes.font = fontWithTypograph(kTypograph, false);
      NSAttributedString text(title, attributes);
      auto size = text.size();
      // Rounded up so the text starts on whole coordinates. In a 112 by 63 rect, a text of 33 by
      // 14 starts at x = ceil(56 - 16.5) = 40 and y = ceil(31.5 - 7) = 25. A text wider than the
      // rect gets a negative x and runs over both sides.
      NSRect at{{std::ceil(rect.size.width / 2 - size.width / 2), std::ceil(rect.size.height / 2 - size.height / 2)},
                size};
      context.drawString(text, at);
      return true;
    });
  }

  std::int64_t itemType_ = kVLVBItemNone;
  std::string path_, thumbPath_, guid_, category_, categoryName_;
  bool hasPath_ = false;
  bool isOnVeltSummitVB_ = false, isBrandingVB_ = false, isDefaultSelectedVB_ = false, isAdminVB_ = false,
       isSystemVB_ = false;
  bool isVirtualBkgndReady_ = false, isDownloadingOriginal_ = false, downloadOriginalFailed_ = false;
  bool needCopy_ = false;
  bool isFetchingIcon_ = false;
  // Touched on the main thread alone: other threads leave fetchIconCompletion before reaching it.
  std::vector<IconCompletion> iconFetchCompletions_;
  // Mutable so that the const icon() can keep the picture it made or found.
  mutable std::shared_ptr<NSImage> icon_;
};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsVBModel<VLVirtualEffectsCopy>;
// Member code for both packs is expected from those definitions; a new pack needs its own pair of
// declaration and definition.
extern template class VLVirtualEffectsVBModel<VLSTVirtualEffectsCopy>;

// The copies' background tile models.
using VLVECollectionItemVBModel = VLVirtualEffectsVBModel<VLVirtualEffectsCopy>;
using VLSTVirtualEffectsCollectionItemVBModel = VLVirtualEffectsVBModel<VLSTVirtualEffectsCopy>;

/*
 * Builds virtual background items from the settings service's records and decides their picture,
 * their equality and what they still need before use. List entries and the current selection come
 * in through separate factories, and the second hands out the scene manager's shared none or blur
 * item where one applies. Those two hold no path or thumbnail, a rule the path setters and flag
 * setters keep between them. Changing a path drops the cached icon; generateIcon does not refill
 * it, so its caller must pass the result to setIcon.
 */
#include "SettingsServiceClient/VLPSVirtualBackgroundItem.h"

#include <cmath>
#include <filesystem>
#include <functional>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSUIUtil.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
constexpr NSSize kIconSize{112, 63};
constexpr double kThumbnailMaxPixels = 224;
constexpr std::uint32_t kAdminFlag = 1;
constexpr const char* kBlurKey = "LN_Blur_229622";

std::shared_ptr<NSImage> blurIcon() {
  return NSImage::imageWithSize(kIconSize, [](NSRect rect) {
    NSGraphicsContext& context = NSGraphicsContext::currentContext();
    context.drawImage(NSImage("NewUI_Blur", rect.size), rect);
    NSAttributedString text(localizedString(kBlurKey),
                            stringAttributesWithColor(NSColorFromHex(0xF5F5F5), fontWithTypograph(6, false), 0));
    NSSize measured = text.size();
    // Centres the text, rounding half its size up to whole points: a text 21 wide in a 112 wide
    // rect starts at 56 - 11 = 45.
    NSRect textRect{{rect.origin.x + rect.size.width * 0.5 - std::ceil(measured.width * 0.5),
                     rect.origin.y + rect.size.height * 0.5 - std::ceil(measured.height * 0.5)},
                    measured};
    context.drawString(text, textRect);
    return true;
  });
}
}  // namespace

std::shared_ptr<VLPSVirtualBackgroundItem> VLPSVirtualBackgroundItem::initWithVideoBackgroundItem(
    const ps::PSVirtualBackgroundItem* entry, VLPSScene scene) {
  if (!entry) return nullptr;
  auto item = std::make_shared<VLPSVirtualBackgroundItem>(scene);
  item->setName(vlOptionalString(entry->name));
  item->setPath(vlOptionalString(entry->path));
  item->setThumbPath(vlOptionalString(entry->thumbPath));
  // List entries and configs number their types differently: 3 is a video here but blur in
  // itemWithConfig.
  item->setIsVideo(entry->type == 2 || entry->type == 3);
  item->setGuid(vlOptionalString(entry->guid));
  item->setIsAdminVB((entry->flags & kAdminFlag) != 0);
  return item;
}

std::shared_ptr<VLPSVirtualBackgroundItem> VLPSVirtualBackgroundItem::itemWithConfig(const ps::PSVBConfig& config,
                                                                                     VLPSScene scene) {
  auto mgr = VLPSMgr::appMgrForScene(scene)->virtualBackgroundMgr();
  // Blur is tested before the path, because a blur config needs no path and would otherwise come
  // back as none.
  if (config.type == 3) return mgr->blurItem();
  if (config.type == 0 || config.path.IsEmpty()) return mgr->noneItem();
  auto item = std::make_shared<VLPSVirtualBackgroundItem>(scene);
  item->setIsVideo(config.type == 2);
  item->setPath(config.path.str());
  return item;
}

std::optional<std::string> VLPSVirtualBackgroundItem::path() const { return isPseudo() ? std::nullopt : path_; }

void VLPSVirtualBackgroundItem::setPath(std::optional<std::string> path) {
  // Setting the same path again keeps the icon, and the none and blur items ignore paths
  // altogether.
  if (isPseudo() || path == path_) return;
  path_ = std::move(path);
  icon_.reset();
}

void VLPSVirtualBackgroundItem::setThumbPath(std::optional<std::string> thumbPath) {
  if (isPseudo() || thumbPath == thumbPath_) return;
  thumbPath_ = std::move(thumbPath);
  icon_.reset();
}

// Clears the fields directly and before the caller sets its flag, since the setters do nothing
// once the flag is on. The name stays, so it may be set first.
void VLPSVirtualBackgroundItem::becomePseudo() {
  path_.reset();
  thumbPath_.reset();
  icon_.reset();
}

void VLPSVirtualBackgroundItem::setIsNone(bool isNone) {
  if (isNone && !isNone_) becomePseudo();
  isNone_ = isNone;
}

void VLPSVirtualBackgroundItem::setIsBlur(bool isBlur) {
  if (isBlur && !isBlur_) becomePseudo();
  isBlur_ = isBlur;
}

bool VLPSVirtualBackgroundItem::needsDownloadOriginal() const {
  if (isPseudo() || isVideo_) return false;
  return isAdminVB_ && !isVirtualBkgndReady_;
}

// Only an image shown with the green screen on, or the none item, needs no check. Without a
// configuration the green screen counts as off, so images do need it.
bool VLPSVirtualBackgroundItem::needCheckPinhole() const {
  if (isNone_) return false;
  if (isBlur_ || isVideo_) return true;
  return !VLPSMgr::appMgrForScene(scene())->virtualBackgroundMgr()->isGreenScreenEnable();
}

std::shared_ptr<NSImage> VLPSVirtualBackgroundItem::generateIcon() const {
  if (isNone_) return VLPSUIUtil::generateNoneIconWithSize(kIconSize);
  if (isBlur_) return blurIcon();
  if (isVideo_) return thumbPath_ ? NSImage::initWithContentsOfFile(*thumbPath_) : nullptr;
  std::error_code ec;
  // The error_code overload keeps exists from throwing; a failed lookup counts as no thumbnail and
  // the full image at path_ is used.
  bool thumbThere = thumbPath_ && !thumbPath_->empty() && std::filesystem::exists(*thumbPath_, ec);
  auto chosen = thumbThere ? thumbPath_ : path_;
  if (!chosen || chosen->empty()) return nullptr;
  return vl_thumbnailWithContentsOfURL(*chosen, kThumbnailMaxPixels);
}

std::shared_ptr<NSImage> VLPSVirtualBackgroundItem::icon() const {
  // The name is applied on each read, so a setName made after setIcon still reaches the image.
  if (icon_) icon_->setName(name_.value_or(""));
  return icon_;
}

bool VLPSVirtualBackgroundItem::isEqual(const NSObject* other) const {
  if (other == this) return true;
  auto* item = dynamic_cast<const VLPSVirtualBackgroundItem*>(other);
  if (!item) return false;
  if (isBlur_ && item->isBlur_) return true;
  if (isNone_ && item->isNone_) return true;
  if (isVideo_ != item->isVideo_) return false;
  auto mine = path(), theirs = item->path();
  // Two distinct items without a path are unequal, unless both are blur or both none.
  return mine && theirs && *mine == *theirs;
}

std::size_t VLPSVirtualBackgroundItem::hash() const {
  auto p = path();
  std::size_t pathHash = p ? std::hash<std::string>{}(*p) : 0;
  // For an image the flags add 2 ^ 8 ^ 32 = 42 to the path hash; a video gives 2 ^ 8 ^ 16 = 26, so
  // the same path hashes differently.
  return pathHash ^ (isBlur_ ? 1 : 2) ^ (isNone_ ? 4 : 8) ^ (isVideo_ ? 16 : 32);
}

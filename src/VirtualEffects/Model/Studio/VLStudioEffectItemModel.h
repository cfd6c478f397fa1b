/*
 * Turns a face-makeup record, or the None choice, into a tile that can describe itself to the
 * rows. The category, type and index set on the item are the key for its later reads: data
 * questions go to the backend with type and index, while the applied state compares them with the
 * record stored for the category. Set all three before asking anything, since nothing is computed
 * in advance. The icon is built from the thumbnail file, or drawn for None, when it is first read.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "Foundation/NSFileManager.h"
#include "Plover/FaceMakeupItem.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLStudioEffectRecord.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"

inline constexpr const char* kVLStudioEffectNoneName = "LN_None_75803";
inline constexpr const char* kVLStudioEffectDeepfakeTip = "LN_Deepfake_Disable_StudioEffects_1161823";
inline constexpr const char* kVLStudioEffectAvatarTip = "LN_DisableStudioEffectsForUsingAvatar_650330";

// One tile of the eyebrows or moustache row: the None tile (index -1) or a
// style of the backend's face-makeup list, over the studio pack's item
// base. The pack's backend is asked on every read; only the icon is kept.
template <class Copy>
class VLStudioEffectItemModel : public Copy::ItemBase {
 public:
  using Base = typename Copy::ItemBase;
  // Nil for a null record.
  static std::shared_ptr<VLStudioEffectItemModel> initWithFaceMakeupItem(const velt_data::FaceMakeupItem_s* record,
                                                                         std::int32_t category) {
    if (!record) return nullptr;
    auto item = std::make_shared<VLStudioEffectItemModel>();
    item->setCategory(category);
    item->setType(record->type);
    item->setIndex(record->index);
    // An empty path stays empty on the item, and icon() then returns null without looking at the
    // disk.
    if (!record->thumbPath.IsEmpty()) item->setThumbPath(record->thumbPath.str());
    // A name the item already has wins over the record's.
    if (item->name().empty() && !record->name.IsEmpty()) item->setName(record->name.str());
    constexpr std::int32_t kAppsKind = 3;
    constexpr std::int32_t kAppsFirst = 1000001, kAppsLast = 2000000;
    // Both ends of the range count. With type 3, index 1000001 gets the generated-by text, while
    // 1000000 keeps its plain name.
    if (record->type == kAppsKind && record->index >= kAppsFirst && record->index <= kAppsLast) {
      std::string filler = item->name().empty() ? std::string("Velt App") : item->name();
      std::string text = localizedString("LN_Apps_Filter_Generated_By_%@_AppName_495525");
      // Replaces just the two characters of the placeholder. A translation without it is used as
      // it stands, so the app's name does not appear.
      if (auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, filler);
      item->setName(text);
    }
    return item;
  }

  std::int32_t category() const { return category_; }
  void setCategory(std::int32_t category) { category_ = category; }
  const std::string& thumbPath() const { return thumbPath_; }
  void setThumbPath(std::string path) { thumbPath_ = std::move(path); }
  void setIcon(std::shared_ptr<NSImage> icon) { icon_ = std::move(icon); }
  // Built on the first read that finds none; a missing thumbnail is tried again.
  std::shared_ptr<NSImage> icon() const {
    // A kept icon is returned without a look at the file, so a thumbnail that changes later shows
    // only after setIcon. Passing null there makes the next read build it again.
    if (icon_) return icon_;
    if (this->index() != -1) {
      if (thumbPath_.empty() || !NSFileManager::defaultManager().fileExistsAtPath(thumbPath_)) return nullptr;
      icon_ = NSImage::initWithContentsOfFile(thumbPath_);
    } else {
      icon_ = noneIcon();
    }
    // The icon is named once, when it is built; a later setName on the item does not reach it.
    if (icon_) icon_->setName(this->name());
    return icon_;
  }
  std::shared_ptr<NSImage> image() const override { return icon(); }
  bool showIcon() const override { return false; }

  // None has no data of its own, so it counts as ready without asking the backend and a pick of it
  // never waits for a download.
  bool dataReady() const override { return isNone() || ask(VLStudioEffectDataQuestion::Ready); }
  bool showDownload() const override { return !isNone() && ask(VLStudioEffectDataQuestion::Downloading); }
  bool startDownloadData() { return !isNone() && ask(VLStudioEffectDataQuestion::Download); }

  bool isEffective() const override {
    auto record = Copy::backend().storedStudioRecord(category_);
    if (!record) {
      // This flag decides what a missing record means. When false, no tile is effective, not even
      // None; when true, a default-constructed record is compared instead.
      if (!Copy::kMissingRecordIsNone) return false;
      record = VLStudioEffectRecord{};
    }
    // None matches on the index alone: a stored record of type 3 and index -1 still selects it,
    // whatever type the None tile carries. A style must match on both, as the same index can occur
    // under another type.
    if (isNone() && record->index == -1) return true;
    return this->type() == record->type && this->index() == record->index;
  }
  bool showDisable() const override { return Copy::backend().isDeepfakeEffectsDisabled() || avatarOpened(); }
  std::string disableTip() const override {
    // The deepfake reason comes first and is given for None as well. With only an avatar open,
    // None is still disabled but has no tip.
    if (Copy::backend().isDeepfakeEffectsDisabled()) return localizedString(kVLStudioEffectDeepfakeTip);
    if (isNone()) return {};
    return avatarOpened() ? localizedString(kVLStudioEffectAvatarTip) : std::string();
  }

 private:
  bool isNone() const { return this->index() == -1; }
  bool ask(VLStudioEffectDataQuestion question) const {
    // A missing answer and an answer of 0 both read as false, so a style the backend cannot answer
    // for is neither ready nor downloading.
    auto answer = Copy::backend().askStudioData(question, static_cast<std::int32_t>(this->type()), this->index());
    return answer && *answer != 0;
  }
  static bool avatarOpened() {
    auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
    return manager && manager->is3DAvatarOpened();
  }
  // Its name, white and centred, on the tiles' dark fill.
  static std::shared_ptr<NSImage> noneIcon() {
    constexpr NSSize kTileSize = {112, 63};
    constexpr std::uint32_t kNoneFill = 0x232333;
    constexpr int kTypograph = 6;
    std::string title = localizedString(kVLStudioEffectNoneName);
    // The title is captured by value because the block can run after this function has returned,
    // when the image is drawn.
    return NSImage::imageWithSize(kTileSize, [title](NSRect rect) {
      auto& context = NSGraphicsContext::currentContext();
      context.setFillColor(NSColorFromHex(kNoneFill));
      context.fill(rect);
      NSAttributedString text(title, NSStringAttributes{NSColor::whiteColor(), fontWithTypograph(kTypograph, false)});
      auto size = text.size();
      // Half sizes are rounded up so the text starts on whole points. In a 112 by 63 tile, a text
      // of 30.4 by 14.2 starts at 56 - 16 = 40 and 32 - 8 = 24.
      NSRect at{{std::ceil(rect.size.width / 2) - std::ceil(size.width / 2),
                 std::ceil(rect.size.height / 2) - std::ceil(size.height / 2)},
                size};
      context.drawString(text, at);
      return true;
    });
  }

  std::int32_t category_ = 0;
  std::string thumbPath_;
  // Mutable because the const icon() fills it on a read.
  mutable std::shared_ptr<NSImage> icon_;
};

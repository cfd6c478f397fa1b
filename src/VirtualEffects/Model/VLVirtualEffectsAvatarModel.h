/*
 * Turns avatar records into tile models and answers what a tile has to know: whether its data is
 * here, whether it is in effect, why it is dimmed and what picture it shows. The tile's kind
 * steers nearly all of it, choosing which service is asked about data and how the icon is made.
 * Answers about state are fetched from the backend or helpers on each call, so they follow changes
 * without a rebuild; the icon is the exception and is kept once made. Type and index identify the
 * avatar in effect, while cartoon and realistic tiles also carry an id for their data questions.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Base/VLSettingHelper.h"
#include "Egret/BskVideoEffects.h"
#include "Foundation/NSFileManager.h"
#include "Helper/VLTextPlaceholder.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "ps/PSTypes.h"

// Avatar tile kinds.
enum VLVEAvatarItemType : std::int64_t {
  // The order counts: icon() treats the run from animal to realistic as the kinds with a
  // thumbnail, so a new value must not fall inside it by accident.
  kVLVEAvatarNone = 0,
  kVLVEAvatarCreate = 1,
  kVLVEAvatarAnimal = 2,
  kVLVEAvatarCartoon = 3,
  kVLVEAvatarRealistic = 4,
  kVLVEAvatarBanner = 5,
};

// An avatar record read as the module's own: the avatar's type and index,
// its thumbnail and, for an animal avatar, its name.
struct VLVEAvatarRecord {
  std::int32_t type = -1, index = -1;
  std::string thumbPath, name;
};

// One tile of the avatar sections. Copy is the process's copy pack: its
// tile-model base, manager, realistic-avatar facade and id type, the
// records it reads, and the backend asked each question anew (nullopt
// without the service's data).
template <class Copy>
class VLVirtualEffectsAvatarModel : public Copy::ItemModel {
 public:
  using Id = typename Copy::AvatarId;
  static constexpr std::int32_t kAppKind = 3;
  // Both ends of the range belong to it: 1000001 and 2000000 count as made by an app, 1000000 does
  // not.
  static constexpr std::int32_t kAppFirst = 1000001;
  static constexpr std::int32_t kAppLast = 2000000;

  std::int64_t itemType() const { return itemType_; }
  void setItemType(std::int64_t type) { itemType_ = type; }
  const Id& custom3DAvatarId() const { return custom3DAvatarId_; }
  const Id& photorealisticAvatarId() const { return photorealisticAvatarId_; }
  const std::string& thumbPath() const { return thumbPath_; }
  // Has no effect on the picture once an icon has been made, because icon() returns the kept one
  // first.
  void setThumbPath(std::string path) { thumbPath_ = std::move(path); }

  // Nil for a null record.
  static std::shared_ptr<VLVirtualEffectsAvatarModel> initWithCustom3DAvatarItem(const void* record) {
    if (!record) return nullptr;
    auto fields = Copy::customAvatarRecord(record);
    auto model = make(kVLVEAvatarCartoon, fields.type, fields.index, fields.thumbPath);
    // The pair is stored twice on purpose: the base's type and index are compared in isEffective()
    // and showIcon(), while this id is what the data questions send.
    model->custom3DAvatarId_ = Id{fields.type, fields.index};
    return model;
  }
  static std::shared_ptr<VLVirtualEffectsAvatarModel> initWithPhotorealisticAvatarItem(const void* record) {
    if (!record) return nullptr;
    auto fields = Copy::realisticAvatarRecord(record);
    auto model = make(kVLVEAvatarRealistic, fields.type, fields.index, fields.thumbPath);
    model->photorealisticAvatarId_ = Id{fields.type, fields.index};
    return model;
  }
  // An animal avatar, named as filters are when an app made it.
  static std::shared_ptr<VLVirtualEffectsAvatarModel> initWithFaceMakeupItem(const void* record) {
    if (!record) return nullptr;
    auto fields = Copy::animalAvatarRecord(record);
    auto model = make(kVLVEAvatarAnimal, fields.type, fields.index, fields.thumbPath);
    // A name the model already has wins over the record's.
    if (model->name().empty() && !fields.name.empty()) model->setName(fields.name);
    // Type 3 with index 1000005 gets the "generated by" text with its name put in the placeholder;
    // type 2 with the same index keeps its plain name. A nameless one uses the fallback, so the
    // sentence is not left with a gap.
    if (fields.type == kAppKind && fields.index >= kAppFirst && fields.index <= kAppLast) {
      std::string app = model->name().empty() ? std::string("Velt App") : model->name();
      model->setName(
          VLReplaceFirstPlaceholder(localizedString("LN_Apps_Filter_Generated_By_%@_AppName_495525"), {"%@"}, app));
    }
    return model;
  }

  bool dataReady() const override { return ask(Question::Ready); }
  bool showDownload() const override { return ask(Question::Downloading); }
  // True means the download was accepted or is not needed for some part, not that the data is
  // here; dataReady() tells that.
  bool startDownloadData() { return ask(Question::Download); }

  bool showIcon() const override {
    auto last = Copy::backend().lastUsedAvatar();
    return last && last->first == this->type() && last->second == this->index();
  }
  // There are two levels of "nothing". If the backend has no answer, no tile is in effect, not
  // even None; if it answers that no avatar is applied, the tile with index -1 is. With 2/7
  // applied, only a tile of type 2 and index 7 matches.
  bool isEffective() const override {
    auto current = Copy::backend().currentAvatar();
    if (!current) return false;
    // nullopt inside: no valid avatar applied.
    if (!*current) return this->index() == -1;
    return (*current)->first == this->type() && (*current)->second == this->index();
  }

  // The deepfake switch dims tiles of every kind; beyond that only the Create tile can be dimmed,
  // when there is nothing left it could create.
  bool showDisable() const override {
    if (Copy::backend().isDeepfakeEffectsDisabled()) return true;
    if (itemType_ != kVLVEAvatarCreate) return false;
    auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
    auto realistic = Copy::RealisticAvatars::shared();
    bool r = realistic->isPhotorealisticAvatarEnabled() && realistic->canDeviceSupportPhotorealisticAvatar();
    bool c = manager && manager->isCustom3DAvatarEnabled();
    // With both kinds on offer, one with room is enough: a full cartoon list and a realistic list
    // with space leave Create usable.
    if (r && c) return manager->isCartoonAvatarReachedLimit() && realistic->isRealisticAvatarReachedLimit();
    // Realistic avatars alone cannot be created during a meeting, so being in one dims the tile
    // even below the limit.
    if (r) return realistic->isRealisticAvatarReachedLimit() || VLSettingHelper::isInMeeting();
    if (c) return manager->isCartoonAvatarReachedLimit();
    return false;
  }
  std::string disableTip() const override {
    if (Copy::backend().isDeepfakeEffectsDisabled()) return localizedString("LN_Deepfake_Disable_Avatars_1161823");
    if (itemType_ != kVLVEAvatarCreate) return {};
    auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
    auto realistic = Copy::RealisticAvatars::shared();
    bool r = realistic->isPhotorealisticAvatarEnabled() && realistic->canDeviceSupportPhotorealisticAvatar();
    bool c = manager && manager->isCustom3DAvatarEnabled();
    // Tested before the limit text, so in a meeting with only realistic avatars on offer the
    // meeting is given as the reason even if the limit is reached too.
    if (!c && r && VLSettingHelper::isInMeeting()) return localizedString("LN_RA_Introduction_Page_In_Meeting_1180280");
    // Returned for a Create tile whether or not it is dimmed, so the text has meaning only when
    // showDisable() is true.
    return localizedString("LN_Human_Avatar_Reach_Limit_Tip_461829");
  }
  bool canEdit() const {
    return !showDisable() && (itemType_ == kVLVEAvatarCartoon || itemType_ == kVLVEAvatarRealistic);
  }

  std::shared_ptr<NSImage> image() const override { return icon(); }
  // Made on first request and kept; a thumbnail is tried again until its file exists.
  std::shared_ptr<NSImage> icon() const {
    // Comes first, so the file check and the drawing are not repeated once a picture exists.
    if (icon_) return icon_;
    std::shared_ptr<NSImage> made;
    if (itemType_ == kVLVEAvatarNone)
      made = labelled(NSColorFromHex(0x232333),
                      NSAttributedString(localizedString("LN_None_75803"), fontWithTypograph(6, false)),
                      NSColor::withHex(0xFFFFFF, 0xFFFFFF));
    else if (itemType_ == kVLVEAvatarCreate)
      made = labelled(NSColorFromHexWithAlpha(0x525280, 0.09), NSAttributedString("+", NSFont::systemFontOfSize(30)),
                      VLHexColor(0x000000, 0xFFFFFF));
    else if (itemType_ >= kVLVEAvatarAnimal && itemType_ <= kVLVEAvatarRealistic && !thumbPath_.empty() &&
             NSFileManager::defaultManager().fileExistsAtPath(thumbPath_))
      made = NSImage::initWithContentsOfFile(thumbPath_);
    // Only a picture that was made is kept. Null is returned as it is, so a thumbnail that arrives
    // later is found on the next call.
    if (made) {
      made->setName(this->name());
      icon_ = made;
    }
    return made;
  }

 protected:
  // The values are cast to VLVEDataQuestion by number, so the order here must match that enum.
  enum class Question { Ready, Downloading, Download };

 private:
  static std::shared_ptr<VLVirtualEffectsAvatarModel> make(std::int64_t kind, std::int32_t type, std::int32_t index,
                                                           const std::string& thumb) {
    auto model = std::make_shared<VLVirtualEffectsAvatarModel>();
    model->setType(type);
    model->setIndex(index);
    if (!thumb.empty()) model->thumbPath_ = thumb;
    model->itemType_ = kind;
    return model;
  }

  // One switch serves all three questions, and for Download it starts work despite being const.
  // Without the avatar interface each answer is false, even Ready for a tile that has no data.
  bool ask(Question question) const {
    auto& backend = Copy::backend();
    if (!backend.hasAvatarInterface()) return false;
    auto asked = static_cast<VLVEDataQuestion>(question);
    switch (itemType_) {
      case kVLVEAvatarCreate:
        return nonZero(backend.avatarDefaultParts(asked));
      case kVLVEAvatarAnimal:
        return nonZero(backend.animalAvatarData(asked, static_cast<std::int32_t>(this->type()), this->index()));
      case kVLVEAvatarCartoon:
        return nonZero(backend.customAvatarData(asked, custom3DAvatarId_.type, custom3DAvatarId_.index));
      case kVLVEAvatarRealistic:
        return askRealistic(question);
      default:
        // Kinds without data of their own, such as None, are ready at once and have nothing to
        // download.
        return question == Question::Ready;
    }
  }
  // The avatar's data and the video model it needs.
  bool askRealistic(Question question) const {
    auto helper = Copy::RealisticAvatars::shared();
    const Id* id = &photorealisticAvatarId_;
    switch (question) {
      case Question::Ready:
        // Both parts are needed: an avatar whose data is here is still not ready while the video
        // model is missing.
        return helper->isAvatarDataReady(id) && helper->isVideoModelDownloaded();
      case Question::Downloading:
        // The video model's state is not tied to an avatar id. Without the selection test, each
        // realistic tile would show a download while the model is fetched.
        return helper->isDownloadingAvatar(id) || (this->isSelected() && helper->isVideoModelDownloading());
      case Question::Download: {
        // The short circuit starts the model's download only when it is neither here nor on its
        // way.
        bool model =
            helper->isVideoModelDownloaded() || helper->isVideoModelDownloading() || helper->downloadVideoModel();
        if (helper->isAvatarDataReady(id) || helper->isDownloadingAvatar(id)) return model;
        // Kept in its own variable so that the avatar is requested even when the model's download
        // was refused; the result is true only if both went well.
        bool avatar = helper->downloadAvatar(id);
        return model && avatar;
      }
    }
    return false;
  }
  // No answer counts the same as zero.
  static bool nonZero(std::optional<int> answer) { return answer && *answer != 0; }
  // The text centred over a fill.
  static std::shared_ptr<NSImage> labelled(NSColor fill, NSAttributedString text, NSColor colour) {
    constexpr NSSize kTileSize = {112, 63};
    // The block is kept by the image and may run after this function has returned, so fill, text
    // and colour are captured by value.
    return NSImage::imageWithSize(kTileSize, [fill, text, colour](NSRect rect) {
      auto& context = NSGraphicsContext::currentContext();
      context.setFillColor(fill);
      context.fill(rect);
      NSStringAttributes attributes;
      attributes.font = text.font();
      attributes.color = colour;
      NSAttributedString coloured(text.string(), attributes);
      auto size = coloured.size();
      // Half the text size is rounded up, which puts odd sizes slightly left and low in coordinate
      // value. In a 112 by 63 rect at the origin, text 21 by 30 starts at x = 56 - 11 = 45 and y =
      // 31.5 - 15 = 16.5.
      NSRect at{{rect.origin.x + rect.size.width / 2 - std::ceil(size.width / 2),
                 rect.origin.y + rect.size.height / 2 - std::ceil(size.height / 2)},
                size};
      context.drawString(coloured, at);
      return true;
    });
  }

  std::int64_t itemType_ = kVLVEAvatarNone;
  // Stays -1/-1 unless the tile was made from a cartoon record; the realistic id below follows the
  // same rule for its own kind.
  Id custom3DAvatarId_{-1, -1};
  Id photorealisticAvatarId_{-1, -1};
  std::string thumbPath_;
  // Mutable because icon() is const and fills it on first success.
  mutable std::shared_ptr<NSImage> icon_;
};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsAvatarModel<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCopy>;

// The copies' avatar tile models.
using VLVECollectionItemAvatarModel = VLVirtualEffectsAvatarModel<VLVirtualEffectsCopy>;
using VLSTVirtualEffectsCollectionItemAvatarModel = VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCopy>;

#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "Foundation/NSFileManager.h"
#include "Helper/VLTextPlaceholder.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"

// One tile of the Video Filters grid: a face-makeup record of the backend,
// or the None tile (index -1, kind 0), over the copy's tile-model base.
// Every state is asked anew of the copy's backend and manager.
template <class Copy>
class VLVirtualEffectsFilterModel : public Copy::ItemModel {
 public:
  using Base = typename Copy::ItemModel;
  static constexpr std::int32_t kNoneIndex = -1;
  // Filters of kind 3 in this index range were made by an in-meeting app.
  static constexpr std::int32_t kAppFilterKind = 3;
  static constexpr std::int32_t kAppFilterFirst = 1000001;
  static constexpr std::int32_t kAppFilterLast = 2000000;

  const std::string& thumbPath() const { return thumbPath_; }
  void setThumbPath(std::string path) { thumbPath_ = std::move(path); }
  bool isVAppSummitFilter() const { return isVAppSummitFilter_; }
  void setIsVAppSummitFilter(bool value) { isVAppSummitFilter_ = value; }
  const std::string& vAppName() const { return vAppName_; }
  void setVAppName(std::string name) { vAppName_ = std::move(name); }
  bool isNone() const { return this->index() == kNoneIndex; }

  // The low 32 bits of the kind, with the index.
  VLVEFilterID filterID() const { return {static_cast<std::int32_t>(this->type()), this->index()}; }

  bool dataReady() const override { return isNone() ? true : ask(Question::Ready); }
  bool showDownload() const override { return isNone() ? false : ask(Question::Downloading); }
  bool startDownloadData() { return isNone() ? false : ask(Question::Download); }
  bool showIcon() const override { return false; }
  std::shared_ptr<NSImage> image() const override { return icon(); }

  bool isEffective() const override {
    auto applied = appliedFilters();
    if (!applied) return false;
    if (applied->empty()) return isNone();
    for (const auto& id : *applied)
      if (id == filterID()) return true;
    return false;
  }
  bool showDisable() const override {
    if (deepfakeDisabled()) return true;
    if (!hasBackendForDisable()) return false;
    return avatarOpened();
  }
  std::string disableTip() const override {
    if (deepfakeDisabled()) return localizedString("LN_Deepfake_Disable_VideoFilters_1161823");
    if (isNone()) return {};
    if (avatarOpened()) return localizedString("LN_DisableFilterForUsingAvatar_357470");
    return {};
  }

  // The thumbnail, tried again on each read until its file exists; the
  // None tile draws its name.
  std::shared_ptr<NSImage> icon() const {
    if (icon_) return icon_;
    std::shared_ptr<NSImage> made;
    if (!isNone()) {
      if (!thumbPath_.empty() && NSFileManager::defaultManager().fileExistsAtPath(thumbPath_))
        made = NSImage::initWithContentsOfFile(thumbPath_);
    } else {
      made = noneTile();
    }
    if (made) {
      made->setName(this->name());
      icon_ = made;
    }
    return made;
  }
  void setIcon(std::shared_ptr<NSImage> icon) { icon_ = std::move(icon); }

 protected:
  using Question = VLVEDataQuestion;
  // The backend's answer; nullopt without the backend.
  std::optional<int> askBackend(Question question) const {
    auto [type, index] = filterID();
    return Copy::backend().askFilterData(question, type, index);
  }
  // The applied list; nullopt when no tile can be effective.
  std::optional<std::vector<VLVEFilterID>> appliedFilters() const { return Copy::backend().storedFilters(); }
  bool deepfakeDisabled() const { return Copy::backend().isDeepfakeEffectsDisabled(); }
  // NO: a tile is never disabled for an avatar (the meeting without its video API).
  bool hasBackendForDisable() const { return Copy::backend().hasVideoInterface(); }
  bool avatarOpened() const {
    auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
    return manager && manager->is3DAvatarOpened();
  }

  // Fills the tile from a record's fields.
  void fill(std::int32_t type, std::int32_t index, const std::string& thumbPath, const std::string& name) {
    this->setType(type);
    this->setIndex(index);
    if (!thumbPath.empty()) thumbPath_ = thumbPath;
    if (this->name().empty() && !name.empty()) this->setName(name);
    if (type == kAppFilterKind && index >= kAppFilterFirst && index <= kAppFilterLast) {
      isVAppSummitFilter_ = true;
      vAppName_ = this->name();
      std::string app = this->name().empty() ? std::string("Velt App") : this->name();
      this->setName(
          VLReplaceFirstPlaceholder(localizedString("LN_Apps_Filter_Generated_By_%@_AppName_495525"), {"%@"}, app));
    }
  }

 private:
  bool ask(Question question) const {
    auto answer = askBackend(question);
    return answer && *answer != 0;
  }
  static std::shared_ptr<NSImage> noneTile() {
    constexpr NSSize kTileSize = {112, 63};
    constexpr std::uint32_t kNoneFill = 0x232333;
    constexpr int kTypograph = 6;
    auto title = localizedString("LN_None_75803");
    return NSImage::imageWithSize(kTileSize, [title](NSRect rect) {
      auto& context = NSGraphicsContext::currentContext();
      context.setFillColor(NSColorFromHex(kNoneFill));
      context.fill(rect);
      NSAttributedString text(title, fontWithTypograph(kTypograph, false));
      auto size = text.size();
      NSRect at{{rect.size.width / 2 - std::ceil(size.width / 2), rect.size.height / 2 - std::ceil(size.height / 2)},
                size};
      context.drawString(text, at);
      return true;
    });
  }

  std::string thumbPath_;
  bool isVAppSummitFilter_ = false;
  std::string vAppName_;
  mutable std::shared_ptr<NSImage> icon_;
};

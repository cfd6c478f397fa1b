#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewItem.h"

// The tiles the avatar sections make. Headless: they keep their model, what
// they draw and the texts a screen reader would read.

// Asked to open the editor on a tile's avatar.
template <class Tile, class Model>
class VLVirtualEffectsAvatarItemDelegate {
 public:
  virtual ~VLVirtualEffectsAvatarItemDelegate() = default;
  virtual void collectionViewAvatarItemShowHumanAvatarWindow(Tile& item, const std::shared_ptr<Model>& model) = 0;
};

// One avatar: the last-used badge when its model says so, an Edit button
// while hovered when it can be edited.
template <class Model>
class VLVirtualEffectsAvatarTile : public VLVirtualEffectsCollectionViewItem {
 public:
  using Delegate = VLVirtualEffectsAvatarItemDelegate<VLVirtualEffectsAvatarTile, Model>;
  static constexpr const char* kBadgeImage = "Setting_lastUsedAvata_badge";
  static constexpr const char* kBadgeTip = "LN_Setting_LastUsedAvatar_484318";
  static constexpr const char* kEditImage = "setting_human_avatar_edit";

  // The model as the process's avatar model; nil for another kind.
  std::shared_ptr<Model> model() const {
    return std::dynamic_pointer_cast<Model>(VLVirtualEffectsCollectionViewItem::model());
  }
  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }

  bool showsBadge() const {
    auto item = model();
    return item && item->showIcon();
  }
  std::string badgeToolTip() const { return showsBadge() ? localizedString(kBadgeTip) : std::string(); }
  bool showsEditButton() const {
    auto item = model();
    return isVLHovered() && item && item->canEdit();
  }

  // Edit: opens the editor once the avatar's data is here, else fetches it
  // and redraws this tile.
  void edit() {
    auto item = model();
    if (!item) return;
    auto id = item->custom3DAvatarId();
    if (item->dataReady() && id.type >= 1 && id.index >= 1) {
      if (auto d = delegate()) d->collectionViewAvatarItemShowHumanAvatarWindow(*this, item);
      return;
    }
    item->startDownloadData();
    if (auto view = collectionView()) view->reloadData();
  }

 private:
  std::weak_ptr<Delegate> delegate_;
  std::int64_t scene_ = 0;
};


// The sign-in tile of a signed-out user; its buttons act by themselves.
class VLVECollectionViewUnloginAvatarItem : public NSCollectionViewItem {
 public:
  static constexpr const char* kTitle = "LN_Gated_Avatar_Title_553850";
  static constexpr const char* kInfo = "LN_Gated_Avatar_Info_553850";
  static constexpr const char* kSignIn = "LN_Gated_Avatar_Signin_553850";
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }
  std::string title() const { return localizedString(kTitle); }
  std::string info() const { return localizedString(kInfo); }
  std::string signInTitle() const { return localizedString(kSignIn); }

 private:
  std::int64_t scene_ = 0;
};
class VLSTVirtualEffectsCollectionViewUnloginAvatarItem : public VLVECollectionViewUnloginAvatarItem {};

// Laid over a host page while the avatar editor is open.
class VLVEAvatarWindowMaskView : public NSView {
 public:
  using NSView::NSView;
};
class VLSTVirtualEffectsAvatarWindowMaskView : public VLVEAvatarWindowMaskView {
 public:
  using VLVEAvatarWindowMaskView::VLVEAvatarWindowMaskView;
};

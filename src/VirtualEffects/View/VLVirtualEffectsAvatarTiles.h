#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "Starling/VLUtil.h"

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
class VLVirtualEffectsAvatarTile : public NSCollectionViewItem {
 public:
  using Delegate = VLVirtualEffectsAvatarItemDelegate<VLVirtualEffectsAvatarTile, Model>;
  static constexpr const char* kBadgeImage = "Setting_lastUsedAvata_badge";
  static constexpr const char* kBadgeTip = "LN_Setting_LastUsedAvatar_484318";
  static constexpr const char* kEditImage = "setting_human_avatar_edit";

  const std::shared_ptr<Model>& model() const { return model_; }
  void setModel(std::shared_ptr<Model> model) { model_ = std::move(model); }
  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }
  const std::string& vlAccessibilityValue() const { return accessibilityValue_; }
  void setVlAccessibilityValue(std::string value) { accessibilityValue_ = std::move(value); }
  const std::string& vlAccessibilityPosition() const { return accessibilityPosition_; }
  void setVlAccessibilityPosition(std::string position) { accessibilityPosition_ = std::move(position); }

  bool showsBadge() const { return model_ && model_->showIcon(); }
  std::string badgeToolTip() const { return showsBadge() ? localizedString(kBadgeTip) : std::string(); }
  void setHovered(bool hovered) { hovered_ = hovered; }
  bool showsEditButton() const { return hovered_ && model_ && model_->canEdit(); }

  // Edit: opens the editor once the avatar's data is here, else fetches it
  // and redraws this tile.
  void edit() {
    if (!model_) return;
    auto id = model_->custom3DAvatarId();
    if (model_->dataReady() && id.type >= 1 && id.index >= 1) {
      if (auto d = delegate()) d->collectionViewAvatarItemShowHumanAvatarWindow(*this, model_);
      return;
    }
    model_->startDownloadData();
    if (auto view = collectionView()) view->reloadData();
  }

 private:
  std::shared_ptr<Model> model_;
  std::weak_ptr<Delegate> delegate_;
  std::int64_t scene_ = 0;
  bool hovered_ = false;
  std::string accessibilityValue_, accessibilityPosition_;
};

// The wide banner inviting the user to create a photorealistic avatar.
class VLVECollectionViewBannerItem : public NSCollectionViewItem {};
class VLSTVirtualEffectsCollectionViewBannerItem : public VLVECollectionViewBannerItem {};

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

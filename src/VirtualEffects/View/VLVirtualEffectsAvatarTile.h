#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImageView.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLAlertPanel.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHMenu.h"
#include "Starling/VLImageView.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAvatarItemDelegate.h"
#include "VirtualEffects/View/VLVirtualEffectsButton.h"

// One avatar of the avatar sections: the base tile, a badge on the avatar
// used last, and for the user's own avatars an edit button (while hovered
// or focused) opening a menu built afresh on each click: Edit, Duplicate
// and Delete for a cartoon avatar, Delete for a photorealistic one. The
// copy's backend is its reach into its avatars (counts, records, create,
// delete and remove, when to confirm a delete and with which text, and the
// order of a removal: when no avatar is stored for the selected one, when
// the pages reload). Its failures are silent: a missing interface or an
// unknown id does nothing. Main thread only.
template <class Copy>
class VLVirtualEffectsAvatarTile : public VLVirtualEffectsCollectionViewItem {
 public:
  using Model = typename Copy::AvatarModel;
  using Delegate = VLVirtualEffectsAvatarItemDelegate<VLVirtualEffectsAvatarTile, Model>;
  using Id = typename Copy::AvatarId;
  static constexpr const char* kBadgeImage = "Setting_lastUsedAvata_badge";
  static constexpr const char* kBadgeTip = "LN_Setting_LastUsedAvatar_484318";
  static constexpr const char* kEditImage = "setting_human_avatar_edit";
  static constexpr const char* kEdit = "Edit";
  static constexpr const char* kDuplicate = "LN_Human_Avatar_Duplicate_351270";
  static constexpr const char* kReachLimitTip = "LN_Human_Avatar_Reach_Limit_Tip_461829";
  static constexpr const char* kDelete = "Delete";
  static constexpr const char* kConfirm = "LN_Setting_Dele_Avatar_Confirm_483021";
  static constexpr const char* kCancel = "LN_Setting_Dele_Avatar_Cancel_483021";
  static constexpr std::int32_t kCartoonLimit = 25;
  static constexpr double kCornerSize = 20;
  static constexpr double kMenuDrop = 5;
  static constexpr long kMenuAnchorCorner = 1;
  static constexpr std::uint16_t kSpaceKey = 49, kReturnKey = 36;
  static constexpr int kImageScaleProportionally = 3;
  static constexpr NSSize kAlertMaxSize{560, 360};
  static constexpr NSSize kAlertMinSize{500, 150};
  static constexpr int kAlertLayoutDirection = 1;
  static constexpr std::int64_t kHostPageScene = 3;
  // The largest side a copied thumbnail is read at.
  static constexpr double kThumbnailPixels = 240;

  ~VLVirtualEffectsAvatarTile() override {
    if (editModeMenu_) editModeMenu_->close();
  }

  // The model as the process's avatar model; nil for another kind.
  std::shared_ptr<Model> model() const {
    return std::dynamic_pointer_cast<Model>(VLVirtualEffectsCollectionViewItem::model());
  }
  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }
  const std::shared_ptr<VLHMenu>& editModeMenu() const { return editModeMenu_; }
  const std::shared_ptr<VLAlertPanel>& deleAvatarAlert() const { return deleAvatarAlert_; }

  void viewWillDisappear() override {
    VL_CHECK_MAIN_THREAD();
    VLVirtualEffectsCollectionViewItem::viewWillDisappear();
    if (editModeMenu_) editModeMenu_->close();
    editModeMenu_.reset();
    if (deleAvatarAlert_ && deleAvatarAlert_->isVisible()) deleAvatarAlert_->close();
  }

  void configUI() override {
    VL_CHECK_MAIN_THREAD();
    VLVirtualEffectsCollectionViewItem::configUI();
    const auto& root = view();
    root->addSubview(editButton());
    root->addSubview(iconImageView());
    vl_makeConstraints(editButton(), [&](VLConstraintMaker& make) {
      make.right().equalTo(root);
      make.top().equalTo(root);
      make.width().equalTo(kCornerSize);
      make.height().equalTo(kCornerSize);
    });
    vl_makeConstraints(iconImageView(), [&](VLConstraintMaker& make) {
      make.right().equalTo(root);
      make.bottom().equalTo(root);
      make.width().equalTo(kCornerSize);
      make.height().equalTo(kCornerSize);
    });
  }

  void updateUI() override {
    VL_CHECK_MAIN_THREAD();
    VLVirtualEffectsCollectionViewItem::updateUI();
    auto item = model();
    iconImageView()->setHidden(!(item && item->showIcon()));
  }

  // Shown while focused, else while hovered, for an avatar that can be edited.
  void refreshUI() override {
    VL_CHECK_MAIN_THREAD();
    VLVirtualEffectsCollectionViewItem::refreshUI();
    const auto& button = editButton();
    auto item = model();
    if (!item || !item->canEdit()) return button->setHidden(true);
    auto window = view()->window();
    bool focused = window && window->firstResponder() == button;
    button->setHidden(!(focused || isVLHovered()));
  }

  const std::shared_ptr<VLVirtualEffectsButton>& editButton() {
    if (editButton_) return editButton_;
    auto weak = weakSelf(this);
    editButton_ =
        VLButton::vl_buttonWithImage<VLVirtualEffectsButton>(resourceSvgImage(kEditImage), [weak](NSControl& sender) {
          if (auto self = weak.lock()) self->onEditButton(sender);
        });
    editButton_->setContentCollectionSubviewDelegate(weak);
    editButton_->setDrawImageOrigalSize(true);
    editButton_->setHidden(true);
    editButton_->setAccessibilityLabel(unlocalized(kEdit));
    editButton_->setImageScaling(kImageScaleProportionally);
    // Handled even when the tile is gone; then nothing is clicked.
    editButton_->setHandleKeyDown([weak](const NSEvent& event) {
      if (event.keyCode != kSpaceKey && event.keyCode != kReturnKey) return false;
      if (auto self = weak.lock()) self->editButton()->performClick();
      return true;
    });
    return editButton_;
  }

  const std::shared_ptr<NSImageView>& iconImageView() {
    if (iconImageView_) return iconImageView_;
    iconImageView_ = vl_imageViewWithImage(resourceSvgImage(kBadgeImage));
    iconImageView_->setHidden(true);
    iconImageView_->setToolTip(localizedString(kBadgeTip));
    iconImageView_->setAccessibilityDescription(localizedString(kBadgeTip));
    iconImageView_->setImageScaling(kImageScaleProportionally);
    return iconImageView_;
  }

  // VLVirtualEffectsAvatarTile+Menu.h.
  void onEditButton(NSView& sender);
  // 0 without the interface.
  std::int32_t humanAvatarCount() const {
    return static_cast<std::int32_t>(Copy::backend().cartoonAvatarCount().value_or(0));
  }
  std::shared_ptr<VLHMenu> getEditModeMenu();
  void onEditMenuActionEdit();
  void onEditMenuActionDuplicate();
  void onEditMenuActionDelete();
  bool checkPopDeleAvatarAlertIfNeed();
  void deleteAvatarItem();
  void deleteCartoonAvatarItem();
  void deletePhotorealisticAvatarItem();

 private:
  static bool isValid(const Id& id) { return id.type >= 1 && id.index >= 1; }

  std::weak_ptr<Delegate> delegate_;
  std::int64_t scene_ = 0;
  std::shared_ptr<VLVirtualEffectsButton> editButton_;
  std::shared_ptr<NSImageView> iconImageView_;
  std::shared_ptr<VLHMenu> editModeMenu_;
  std::shared_ptr<VLAlertPanel> deleAvatarAlert_;
};

#include "VirtualEffects/View/VLVirtualEffectsAvatarTile+Menu.h"

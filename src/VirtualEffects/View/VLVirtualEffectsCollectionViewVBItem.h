#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "AppKit/NSImageView.h"
#include "Kestrel/VLAlertPanel.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLSTVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/View/VLVirtualEffectsButton.h"

class VLVirtualEffectsVBTile;

// Asked to delete the tile's background when the user removes it.
class VLVirtualEffectsCollectionViewVBItemDelegate {
 public:
  virtual ~VLVirtualEffectsCollectionViewVBItemDelegate() = default;
  virtual void deleteVBItemWithModel(const VLVirtualEffectsCollectionViewItem::ItemModel& model) = 0;
};
using VLSTVirtualEffectsCollectionViewVBItemDelegate = VLVirtualEffectsCollectionViewVBItemDelegate;

// An image or video background: the base tile with a video badge, a remove
// button while the pointer is over a background the user may delete (or
// the button has the keyboard), a confirmation with a do-not-ask box whose
// answer the host keeps, and a hover tip saying why this machine cannot use
// the background. The ask flag and the manager are each copy's own.
class VLVirtualEffectsCollectionViewVBItem : public VLVirtualEffectsCollectionViewItem {
 public:
  static constexpr NSSize kCloseButtonSize{20, 20};
  static constexpr NSSize kBadgeSize{24, 24};
  static constexpr double kBadgeLeft = 6, kBadgeBottom = 4;
  static constexpr std::uint16_t kSpaceKey = 49, kReturnKey = 36;
  static constexpr int kImageScaleProportionally = 3;
  static constexpr int kDeleteColorStyle = 3;
  // A page the host made: the confirmation is a window of its own there.
  static constexpr std::int64_t kHostPageScene = 3;

  ~VLVirtualEffectsCollectionViewVBItem() override;

  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }
  std::shared_ptr<VLVirtualEffectsCollectionViewVBItemDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLVirtualEffectsCollectionViewVBItemDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  // The tile's delete command: the delegate deletes at once, without asking.
  void deleteItem() {
    if (auto d = delegate()) d->deleteVBItemWithModel(model());
  }

  void configUI() override;
  void updateUI() override;
  void refreshUI() override;
  void setVLHovered(bool hovered) override;
  void closeTipIfNeeded() override;
  void viewWillDisappear() override;
  void showUnsupportTipIfNeed(bool hovered);

  void onCloseButton();
  void alertRemoveVBItem();
  void onDeleteItem();
  void onCancelItem();
  void donotAsk(bool dontAsk);
  void closeRemoveAlert();
  void removeCollectionItemWithModel(const ItemModel& model);

  const std::shared_ptr<VLVirtualEffectsButton>& closeButton();
  const std::shared_ptr<NSImageView>& videoImageView();
  const std::shared_ptr<VLAlertPanel>& removeVbAlertPanel() const { return removeVbAlertPanel_; }

  // The ask-before-deleting flag: nullopt, and nothing written, without the host.
  virtual std::optional<bool> needConfirmDelete();
  virtual void setNeedConfirmDelete(bool ask);

 protected:
  virtual std::shared_ptr<IVLVirtualEffectsMgrBase> manager();
  // The copy's remove button, unconfigured.
  virtual std::shared_ptr<VLVirtualEffectsButton> makeCloseButton(std::shared_ptr<NSImage> image,
                                                                  NSControl::Action action) const;

 private:
  const VLVirtualEffectsVBTile* vbTile() const;

  std::int64_t scene_ = 0;
  std::weak_ptr<VLVirtualEffectsCollectionViewVBItemDelegate> delegate_;
  std::shared_ptr<VLVirtualEffectsButton> closeButton_;
  std::shared_ptr<NSImageView> videoImageView_;
  std::shared_ptr<VLAlertPanel> removeVbAlertPanel_;
};

// The main process's copy: the flag is the settings service's, on the
// default scene's context; one answer for every tile and page.
class VLSTVirtualEffectsCollectionViewVBItem : public VLSTVirtualEffectsTileCopy<VLVirtualEffectsCollectionViewVBItem> {
 public:
  std::optional<bool> needConfirmDelete() override;
  void setNeedConfirmDelete(bool ask) override;

 protected:
  std::shared_ptr<IVLVirtualEffectsMgrBase> manager() override;
  std::shared_ptr<VLVirtualEffectsButton> makeCloseButton(std::shared_ptr<NSImage> image,
                                                          NSControl::Action action) const override;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSButton.h"
#include "AppKit/NSWindow.h"
#include "Helper/VLTextPlaceholder.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLAlertViewController.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLSTVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// A filter tile: its model and what assistive technology reads of it. A
// filter an in-meeting app set shows a remove button while hovered; the
// removal asks first unless the user ticked "do not ask" on an earlier one.
// The copy's backend removes the filter and keeps the ask-first flag.
template <class Copy>
class VLVirtualEffectsFilterTile : public VLVirtualEffectsCollectionViewItem {
 public:
  using Model = typename Copy::FilterModel;
  static constexpr NSSize kCloseButtonSize = {20, 20};

  // The model as the process's filter model; nil for another kind.
  std::shared_ptr<Model> model() const {
    return std::dynamic_pointer_cast<Model>(VLVirtualEffectsCollectionViewItem::model());
  }

  // The remove button covers the view's top-right corner, over the ring.
  void configUI() override {
    VLVirtualEffectsCollectionViewItem::configUI();
    const auto& root = view();
    root->addSubview(closeButton());
    vl_makeConstraints(closeButton(), [&](VLConstraintMaker& make) {
      make.right().equalTo(root);
      make.top().equalTo(root);
      make.width().equalTo(kCloseButtonSize.width);
      make.height().equalTo(kCloseButtonSize.height);
    });
  }
  // Created hidden, so a tile never hovered shows none.
  const std::shared_ptr<NSButton>& closeButton() {
    if (closeButton_) return closeButton_;
    auto weak = weakSelf(this);
    closeButton_ =
        VLButton::vl_buttonWithImage<VLButton>(resourceSvgImage("NewUI_Settings_Remove"), [weak](NSControl&) {
          if (auto self = weak.lock()) self->onCloseButton();
        });
    closeButton_->setImageScaling(kImageScaleProportionallyUpOrDown);
    closeButton_->setAccessibilityLabel(unlocalized("Delete"));
    closeButton_->setHidden(true);
    return closeButton_;
  }
  // Only an app's filter offers removal, and only under the pointer.
  void setVLHovered(bool hovered) override {
    VLVirtualEffectsCollectionViewItem::setVLHovered(hovered);
    auto item = model();
    bool offer = hovered && item && item->isVAppSummitFilter();
    closeButton()->setHidden(!offer);
  }

  void onCloseButton() {
    auto ask = Copy::backend().askBeforeRemovingAppFilter();
    if (!ask) return;
    if (*ask)
      alertRemoveMakeupItem();
    else
      removeCollectionItem();
  }

  // The confirmation is made once and kept, so its check box keeps its state.
  void alertRemoveMakeupItem() {
    if (!alertRemoveItem_) {
      auto alert = std::make_shared<VLAlertViewController>();
      auto weak = weakSelf(this);
      alert->setImageIcon(nullptr);
      auto remove = alert->addButtonWithTitle(
          localizedString("Delete"),
          [weak] {
            if (auto self = weak.lock()) self->onDeleteItem();
          },
          true, 1);
      remove->setColorStyle(kDestructiveColorStyle);
      alert->addButtonWithTitle(
          localizedString("Cancel"),
          [weak] {
            if (auto self = weak.lock()) self->onCancelItem();
          },
          false, 1);
      alert->addCheckBoxWithTitle(localizedString("LN_Crash_Report_Do_Not_Ask_149368"), [] {});
      alert->setMaxSize({560, 360});
      alert->setMinSize({500, 150});
      alertRemoveItem_ = alert;
    }
    auto item = model();
    alertRemoveItem_->setRepresentedObject(item);
    alertRemoveItem_->setMessageText(VLReplaceFirstPlaceholder(
        localizedString("LN_Apps_Delete_Video_Filter_Set_By_%@_AppName_513821"), {"%@"}, item ? item->vAppName() : ""));
    if (auto* host = dynamic_cast<VLAlertWindowHost*>(view()->window().get()))
      host->setAlertView(alertRemoveItem_->view());
  }

  // Clears the filter in use before it goes, then rebuilds the pages.
  void removeCollectionItem() {
    auto item = model();
    std::shared_ptr<IVLVirtualEffectsMgrBase> manager =
        VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
    if (!item || (manager && manager->isImmersiveDisableVB())) return;
    auto remove = Copy::backend().appFilterRemover();
    if (!remove) return;
    if (item->isSelected() && manager) manager->resetFaceMakeupSetting();
    remove(static_cast<std::int32_t>(item->type()), item->index());
    if (manager) manager->reloadDataIfNeed();
  }

  void onDeleteItem() {
    closeAlert();
    removeCollectionItem();
    donotAsk(alertRemoveItem_->checkBox()->state() == NSControlStateValueOn);
  }
  void onCancelItem() { closeAlert(); }
  // Ticked on a Delete: later removals go ahead without asking.
  void donotAsk(bool dontAsk) { Copy::backend().setAskBeforeRemovingAppFilter(!dontAsk); }

  const std::shared_ptr<VLAlertViewController>& alertRemoveItem() const { return alertRemoveItem_; }

 private:
  static constexpr int kImageScaleProportionallyUpOrDown = 3;
  static constexpr int kDestructiveColorStyle = 3;

  // The alert's view sits in a slot window; the window it covers is that
  // slot's host.
  void closeAlert() {
    auto slot = alertRemoveItem_ ? alertRemoveItem_->view()->window() : nullptr;
    auto* slotHost = dynamic_cast<VLAlertWindowHost*>(slot.get());
    auto covered = slotHost ? slotHost->hostWindow() : nullptr;
    if (auto* host = dynamic_cast<VLAlertWindowHost*>(covered.get())) host->setAlertView(nullptr);
  }

  std::shared_ptr<NSButton> closeButton_;
  std::shared_ptr<VLAlertViewController> alertRemoveItem_;
};

// The meeting process's filter tile.
class VLVirtualEffectsCollectionViewVideoFilterItem final : public VLVirtualEffectsFilterTile<VLVirtualEffectsCopy> {};
// The main process's filter tile, in the main container.
class VLSTVirtualEffectsCollectionViewVideoFilterItem
    : public VLSTVirtualEffectsTileCopy<VLVirtualEffectsFilterTile<VLSTVirtualEffectsCopy>> {};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsFilterTile<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsFilterTile<VLSTVirtualEffectsCopy>;

/*
 * Runs a background tile's hover tip, its remove button and its confirmed removal. A click on the
 * button reads the ask flag, then either deletes at once or shows a confirmation panel; both ways
 * end in removeCollectionItemWithModel, which hands the model to the delegate. The panel and both
 * subviews are built on first use and kept, and their callbacks hold the tile weakly. The ask
 * flag, the manager and the bare button come from virtual hooks that another copy of the tile can
 * replace.
 */
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"

#include <string>

#include "Helper/VLTextPlaceholder.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/NSView+VLShowing.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLImageView.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

namespace {
constexpr NSSize kAlertMaxSize{560, 360};
constexpr NSSize kAlertMinSize{500, 150};
constexpr int kAlertLayoutDirection = 1;
}  // namespace

// A panel on screen would otherwise outlive its tile, with buttons whose weak callbacks no longer
// reach anything.
VLVirtualEffectsCollectionViewVBItem::~VLVirtualEffectsCollectionViewVBItem() { closeRemoveAlert(); }

// Null for no model or for a model of another kind. The pointer is borrowed from the tile's model,
// so don't keep it past a change of model.
const VLVirtualEffectsVBTile* VLVirtualEffectsCollectionViewVBItem::vbTile() const {
  return dynamic_cast<const VLVirtualEffectsVBTile*>(model().get());
}

void VLVirtualEffectsCollectionViewVBItem::configUI() {
  VLVirtualEffectsCollectionViewItem::configUI();
  const auto& root = view();
  root->addSubview(closeButton());
  root->addSubview(videoImageView());
  vl_makeConstraints(closeButton(), [&](VLConstraintMaker& make) {
    make.right().equalTo(root);
    make.top().equalTo(root);
    make.width().equalTo(kCloseButtonSize.width);
    make.height().equalTo(kCloseButtonSize.height);
  });
  vl_makeConstraints(videoImageView(), [&](VLConstraintMaker& make) {
    make.left().equalTo(root).inset(kBadgeLeft);
    make.bottom().equalTo(root).inset(kBadgeBottom);
    make.width().equalTo(kBadgeSize.width);
    make.height().equalTo(kBadgeSize.height);
  });
}

// Built on first call, so configUI, refreshUI and the key handler share one button. It starts
// hidden; refreshUI decides when it shows.
const std::shared_ptr<VLVirtualEffectsButton>& VLVirtualEffectsCollectionViewVBItem::closeButton() {
  if (closeButton_) return closeButton_;
  auto weak = weakSelf(this);
  closeButton_ = makeCloseButton(resourceSvgImage("NewUI_Settings_Remove"), [weak](NSControl&) {
    if (auto self = weak.lock()) self->onCloseButton();
  });
  closeButton_->setHidden(true);
  closeButton_->setAccessibilityLabel(unlocalized("Delete"));
  closeButton_->setContentCollectionSubviewDelegate(weak);
  closeButton_->setDrawImageOrigalSize(true);
  closeButton_->setImageScaling(kImageScaleProportionally);
  // Space and Return take the same path as a mouse click. They count as handled even when the tile
  // is gone, while any other key is left to the button's normal handling.
  closeButton_->setHandleKeyDown([weak](const NSEvent& event) {
    if (event.keyCode != kSpaceKey && event.keyCode != kReturnKey) return false;
    if (auto self = weak.lock()) self->closeButton()->performClick();
    return true;
  });
  return closeButton_;
}

std::shared_ptr<VLVirtualEffectsButton> VLVirtualEffectsCollectionViewVBItem::makeCloseButton(
    std::shared_ptr<NSImage> image, NSControl::Action action) const {
  return VLButton::vl_buttonWithImage<VLVirtualEffectsButton>(std::move(image), std::move(action));
}

const std::shared_ptr<NSImageView>& VLVirtualEffectsCollectionViewVBItem::videoImageView() {
  if (videoImageView_) return videoImageView_;
  videoImageView_ = vl_imageViewWithImage(resourceSvgImage("NewUI_VBVideo"));
  videoImageView_->setHidden(true);
  videoImageView_->setAccessibilityDescription(localizedString("Video"));
  videoImageView_->setImageScaling(kImageScaleProportionally);
  return videoImageView_;
}

void VLVirtualEffectsCollectionViewVBItem::updateUI() {
  VLVirtualEffectsCollectionViewItem::updateUI();
  // A reused tile may go from a video to an image, so the badge is set both ways; no model hides
  // it.
  videoImageView()->setHidden(!(model() && model()->showIcon()));
}

// Shown for a background the user may delete while hovered or focused.
void VLVirtualEffectsCollectionViewVBItem::refreshUI() {
  VLVirtualEffectsCollectionViewItem::refreshUI();
  const auto& button = closeButton();
  // Checked before focus, so a button that still has the keyboard is hidden once the model can't
  // be deleted.
  if (!model() || !model()->canDelete()) return button->setHidden(true);
  auto window = view()->window();
  bool focused = window && window->firstResponder() == button;
  button->setHidden(!(focused || isVLHovered()));
}

void VLVirtualEffectsCollectionViewVBItem::setVLHovered(bool hovered) {
  showUnsupportTipIfNeed(hovered);
  VLVirtualEffectsCollectionViewItem::setVLHovered(hovered);
}

// The tip's text doubles as its popover id. It is stored before showing, and closeTipIfNeeded
// later compares it with the popover's session to see whether the open popover is this tile's. A
// background without a tip, or with an empty one, shows nothing.
void VLVirtualEffectsCollectionViewVBItem::showUnsupportTipIfNeed(bool hovered) {
  if (!hovered || !vl_isShowing(*view())) return;
  const auto& popover = VLPopoverManager::sharedManager();
  if (popover->isShowing(tipID())) return;
  const auto* vb = vbTile();
  if (!vb) return;
  std::string link;
  auto tip = vb->vbUnsupportTip(&link);
  if (!tip || tip->string().empty()) return;
  setTipID(tip->string());
  popover->showContent(*tip, *tipID(), NSRect{}, view(), kTipEdge, true, link);
}

// The unsupported tip lingers so the pointer can reach its link; any other
// closes at once. A popover another view opened meanwhile is left alone.
void VLVirtualEffectsCollectionViewVBItem::closeTipIfNeeded() {
  if (!tipID()) return;
  const auto& popover = VLPopoverManager::sharedManager();
  if (popover->sessionID() != *tipID()) return;
  std::optional<NSMutableAttributedString> tip;
  if (const auto* vb = vbTile()) {
    std::string link;
    tip = vb->vbUnsupportTip(&link);
  }
  // The tip is computed again from the current model. If the tile has since taken another
  // background, the texts differ and the popover closes at once.
  if (tip && tip->string() == *tipID())
    popover->schedule2Close();
  else
    popover->close();
  setTipID(std::nullopt);
}

void VLVirtualEffectsCollectionViewVBItem::viewWillDisappear() {
  VLVirtualEffectsCollectionViewItem::viewWillDisappear();
  closeRemoveAlert();
}

// Three outcomes: no value means the flag can't be read and nothing happens, true asks first,
// false deletes straight away.
void VLVirtualEffectsCollectionViewVBItem::onCloseButton() {
  auto ask = needConfirmDelete();
  if (!ask) return;
  if (*ask)
    alertRemoveVBItem();
  else
    removeCollectionItemWithModel(model());
}

// Made once and kept, so its check box keeps the state it was left in.
void VLVirtualEffectsCollectionViewVBItem::alertRemoveVBItem() {
  if (!removeVbAlertPanel_) {
    auto panel = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
    auto weak = weakSelf(this);
    panel->setImageIcon({});
    // Escape acts like Cancel: the panel closes and the ask flag stays as it was.
    panel->setEscBlock([weak] {
      if (auto self = weak.lock()) self->closeRemoveAlert();
    });
    auto remove = panel->addButtonWithTitle(
        localizedString("Delete"),
        [weak] {
          if (auto self = weak.lock()) self->onDeleteItem();
        },
        true, kAlertLayoutDirection);
    if (auto button = std::dynamic_pointer_cast<VLButton>(remove)) button->setColorStyle(kDeleteColorStyle);
    panel->addButtonWithTitle(
        localizedString("Cancel"),
        [weak] {
          if (auto self = weak.lock()) self->onCancelItem();
        },
        false, kAlertLayoutDirection);
    // The empty callback is enough because the box is read only when Delete is pressed.
    panel->addCheckBoxWithTitle(localizedString("LN_Crash_Report_Do_Not_Ask_149368"), [] {});
    panel->setMaxSize(kAlertMaxSize);
    panel->setMinSize(kAlertMinSize);
    removeVbAlertPanel_ = panel;
  }
  const auto& panel = removeVbAlertPanel_;
  // The panel is reused, so its model and text are refreshed at each showing. onDeleteItem reads
  // this object back, which ties the deletion to the background named in the message.
  panel->setRepresentedObject(model());
  panel->setMessageText(VLReplaceFirstPlaceholder(localizedString("LN_VBDeletItem_163539"), {"%@"},
                                                  model() ? model()->name() : std::string()));
  // On a host page the panel is ordered front as its own window. Elsewhere it is attached to the
  // tile's window, and nothing appears if that window can't host alerts.
  if (scene_ == kHostPageScene) {
    panel->layoutIfNeeded();
    panel->center();
    panel->makeKeyAndOrderFront();
    return;
  }
  auto window = view()->window();
  if (auto* host = dynamic_cast<VLAlertWindowHost*>(window.get())) host->setAlertWindow(panel);
}

// Deletes the background the panel was shown for, even if the tile shows
// another by now.
void VLVirtualEffectsCollectionViewVBItem::onDeleteItem() {
  auto panel = removeVbAlertPanel_;
  if (!panel) return;
  closeRemoveAlert();
  // The static cast relies on alertRemoveVBItem having stored an item model here; a null one
  // passes through and is ignored by the removal.
  removeCollectionItemWithModel(std::static_pointer_cast<VLVirtualEffectsItemModelBase>(panel->representedObject()));
  // Written on every Delete, ticked or not. A ticked box gives donotAsk(true), which stores false,
  // so the next onCloseButton deletes without a panel. Cancel and Escape write nothing.
  donotAsk(panel->checkBox() && panel->checkBox()->state() == NSControlStateValueOn);
}

void VLVirtualEffectsCollectionViewVBItem::onCancelItem() { closeRemoveAlert(); }

void VLVirtualEffectsCollectionViewVBItem::donotAsk(bool dontAsk) { setNeedConfirmDelete(!dontAsk); }

// Mirrors the two ways of showing in alertRemoveVBItem, so change them together. Does nothing when
// no panel was made or it isn't visible.
void VLVirtualEffectsCollectionViewVBItem::closeRemoveAlert() {
  const auto& panel = removeVbAlertPanel_;
  if (!panel || !panel->isVisible()) return;
  if (scene_ == kHostPageScene) return panel->close();
  auto host = panel->hostWindow();
  auto* attachment = dynamic_cast<VLAlertWindowHost*>(host.get());
  // Detaches only if the host still shows this panel, so an alert another view attached meanwhile
  // stays up.
  if (attachment && attachment->alertWindow() == panel) attachment->setAlertWindow(nullptr);
}

void VLVirtualEffectsCollectionViewVBItem::removeCollectionItemWithModel(const ItemModel& item) {
  const auto* vb = dynamic_cast<const VLVirtualEffectsVBTile*>(item.get());
  // Only a background with a path can be removed; a null model, another kind or an empty path ends
  // here.
  if (!vb || vb->vbPath().empty()) return;
  // Without a manager the removal goes ahead; only a manager that reports the immersive block
  // stops it.
  if (auto m = manager(); m && m->isImmersiveDisableVB()) return;
  if (auto d = delegate()) d->deleteVBItemWithModel(item);
}

std::optional<bool> VLVirtualEffectsCollectionViewVBItem::needConfirmDelete() {
  return VLVirtualEffectsCopy::backend().needConfirmDeleteBackground();
}

void VLVirtualEffectsCollectionViewVBItem::setNeedConfirmDelete(bool ask) {
  VLVirtualEffectsCopy::backend().setNeedConfirmDeleteBackground(ask);
}

// Looked up at each call and not cached; callers must handle null.
std::shared_ptr<IVLVirtualEffectsMgrBase> VLVirtualEffectsCollectionViewVBItem::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}

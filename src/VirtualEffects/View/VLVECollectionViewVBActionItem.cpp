/*
 * Lays out one action tile and repaints it from its model. configUI builds the view tree and its
 * constraints; updateUI pushes the model's image, name, selection and disabled state into the same
 * views. Both reach the subviews through accessors that create them on first use, so neither
 * depends on the other having made them. The accessibility role depends on the tile's type and,
 * for Add, on the manager's answers, while button-like tiles get a label built here. The manager
 * comes from a virtual method, so the derived class runs the same code over another protocol.
 */
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"

#include <string>

#include "AppKit/NSAccessibility.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"

namespace {
// Paired by index with kCreateLocations, so both lists must keep the same length: 0x7AB1F4 sits at
// 0, 0x5995F6 at 0.27 and 0x7F6CF8 at 0.75, and the last colour holds from there to the end.
constexpr std::uint32_t kCreateFills[] = {0x7AB1F4, 0x5995F6, 0x7F6CF8};
constexpr double kCreateFillAlpha = 0.2;
const std::vector<double> kCreateLocations = {0.0, 0.27, 0.75};
// Unit coordinates of the layer, not points: on a 100 by 50 tile the axis runs from (12, 8.5) to
// (88, 41.5).
constexpr NSPoint kCreateStart{0.12, 0.17}, kCreateEnd{0.88, 0.83};
constexpr double kBorderWidth = 1;

// A positive inset moves all four edges inwards and 0 makes the view cover root exactly. The view
// must already be in root's tree, because constraints need a common ancestor.
void onEdges(const std::shared_ptr<NSView>& view, const std::shared_ptr<NSView>& root, double inset) {
  vl_makeConstraints(view, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).inset(inset);
    make.left().equalTo(root).inset(inset);
    make.bottom().equalTo(root).inset(inset);
    make.right().equalTo(root).inset(inset);
  });
}
}  // namespace

// Null when there is no model or it is of another tile type, so callers test the result before
// using it.
const VLVirtualEffectsVBTile* VLVECollectionViewVBActionItem::vbModel() const {
  return dynamic_cast<const VLVirtualEffectsVBTile*>(model().get());
}

void VLVECollectionViewVBActionItem::configUI() {
  VLVirtualEffectsCollectionViewItem::configUI();
  const auto& root = view();
  const auto& container = containerView();
  root->addSubview(container);
  onEdges(container, root, kContainerInset);
  // The item owns the container and the container owns this block, so a strong capture would keep
  // both alive for good.
  auto weak = weakSelf(this);
  container->setOnClick([weak] {
    if (auto self = weak.lock()) self->setVLSelectedWithSelectableCheck(true);
  });
  // Subviews stack in the order they are added: the gradient goes in first to lie under the icon
  // and title, and the disabled wash goes in last to lie over them.
  container->addSubview(gradientView());
  onEdges(gradientView(), container, 0);
  container->addSubview(iconView());
  container->addSubview(titleLabel());
  vl_makeConstraints(iconView(), [&](VLConstraintMaker& make) {
    make.centerX().equalTo(container);
    // The icon and title are placed around the container's middle. In a container 60 high the
    // centre is 30, so the icon spans 12 to 28 and the title starts at 32.
    make.bottom().equalTo(container, NSLayoutConstraint::Attribute::CenterY).offset(-kIconAboveCentre);
    make.width().equalTo(kIconSize.width);
    make.height().equalTo(kIconSize.height);
  });
  vl_makeConstraints(titleLabel(), [&](VLConstraintMaker& make) {
    make.centerX().equalTo(container);
    make.top().equalTo(iconView(), NSLayoutConstraint::Attribute::Bottom).offset(kTitleBelowIcon);
  });
  container->addSubview(disableMaskView());
  onEdges(disableMaskView(), container, 0);
}

const std::shared_ptr<VLVEActionContainerView>& VLVECollectionViewVBActionItem::containerView() {
  if (!containerView_) {
    containerView_ = makeContainerView();
    containerView_->setCornerRadius(kCornerRadius);
  }
  return containerView_;
}

const std::shared_ptr<VLVEGradientBackgroundView>& VLVECollectionViewVBActionItem::gradientView() {
  if (!gradientView_) {
    gradientView_ = makeGradientView();
    gradientView_->setCornerRadius(kCornerRadius);
    // Stays hidden until updateUI meets a Create tile.
    gradientView_->setHidden(true);
  }
  return gradientView_;
}

const std::shared_ptr<VLImageView>& VLVECollectionViewVBActionItem::iconView() {
  if (!iconView_) {
    iconView_ = std::make_shared<VLImageView>();
    iconView_->setImageScaling(3);
  }
  return iconView_;
}

// Centred in both copies: the label hugs its text and is centred by constraint.
const std::shared_ptr<VLLabel>& VLVECollectionViewVBActionItem::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = VLLabel::labelWithString("");
    titleLabel_->setAlignment(kTitleCentred);
    titleLabel_->setFont(fontWithTypograph(kTitleTypograph, false));
    titleLabel_->setTextColor(StarlingColor::vlPriTextColor());
    titleLabel_->setAccessibilityRole("");
  }
  return titleLabel_;
}

const std::shared_ptr<VLBaseView>& VLVECollectionViewVBActionItem::disableMaskView() {
  if (!disableMaskView_) {
    disableMaskView_ = std::make_shared<VLBaseView>();
    disableMaskView_->setCornerRadius(kCornerRadius);
    // Half opaque, with one colour for each appearance, so the icon and title still show through.
    disableMaskView_->setVlBackgroundColor(VLHexColorWithAlpha(0xFFFFFF, 0x000000, 0.5, 0.5));
    disableMaskView_->setHidden(true);
  }
  return disableMaskView_;
}

void VLVECollectionViewVBActionItem::updateUI() {
  const auto* vb = vbModel();
  // Without a matching model the tile keeps what it last showed.
  if (!vb) return;
  const auto& item = *model();
  bool disabled = item.showDisable();
  setVLSelected(item.isSelected());
  iconView()->setImage(item.image());
  std::string name = item.name();
  titleLabel()->setStringValue(name);
  view()->setToolTip(name);
  view()->setAccessibilityLabel(name);
  updateAccessibilityRoleForModel(*vb);
  // Must follow the plain label set above, since for Add and Create it replaces that label with
  // the name and position; the other way round the position would be lost.
  updateAccessibilityDescription();
  const auto& container = containerView();
  container->setPigment(nullptr);
  container->setVlBackgroundColor(NSColor::withToken("vlBackgroundColor"));
  container->setCornerRadius(kCornerRadius);
  const auto& gradient = gradientView();
  // Each branch undoes what the other sets, so an item that changes type keeps no border or
  // gradient from before. The gradient's locations and points may stay, as they have no effect
  // without colours.
  if (vb->vbItemType() == kVLVBItemCreate) {
    // The gradient view strokes the outline itself here, so the container's own border would
    // double it.
    container->setBorderColor(std::nullopt);
    container->setBorderWidth(0);
    std::vector<NSColor> fills, borders;
    for (auto hex : kCreateFills) {
      // One hex serves both appearances; the fill is the border's colour at 0.2 opacity.
      fills.push_back(VLHexColorWithAlpha(hex, hex, kCreateFillAlpha, kCreateFillAlpha));
      borders.push_back(VLHexColor(hex, hex));
    }
    gradient->setFillColors(std::move(fills));
    gradient->setBorderColors(std::move(borders));
    gradient->setGradientLocations(kCreateLocations);
    gradient->setGradientStartPoint(kCreateStart);
    gradient->setGradientEndPoint(kCreateEnd);
    gradient->setBorderLineWidth(kBorderWidth);
    gradient->setHidden(false);
  } else {
    container->setBorderColor(VLHexColorWithAlpha(0x939BA4, 0xFFFFFF, 1.0, 0.34));
    container->setBorderWidth(kBorderWidth);
    gradient->setFillColors(std::nullopt);
    gradient->setBorderColors(std::nullopt);
    gradient->setHidden(true);
  }
  // The gradient's setters only store values, so nothing changes on screen until a redraw is asked
  // for.
  gradient->setNeedsDisplay(true);
  titleLabel()->setTextColor(StarlingColor::vlPriTextColor());
  disableMaskView()->setHidden(!disabled);
  container->setNeedsDisplay(true);
}

bool VLVECollectionViewVBActionItem::isButtonRoleItemForModel(const VLVirtualEffectsVBTile& vb) const {
  return vb.vbItemType() == kVLVBItemAdd || vb.vbItemType() == kVLVBItemCreate;
}

// Add offers a menu of image or video only while videos can be added.
void VLVECollectionViewVBActionItem::updateAccessibilityRoleForModel(const VLVirtualEffectsVBTile& vb) {
  if (vb.vbItemType() == kVLVBItemCreate) return view()->setAccessibilityRole(NSAccessibilityButtonRole);
  // Other types leave the role as it stands.
  if (vb.vbItemType() != kVLVBItemAdd) return;
  auto m = manager();
  // Support is asked only for the mode in use: with smart backgrounds on, the green-screen answer
  // is not consulted. Without a manager the result is a plain button.
  bool videos = m && m->isDynamicVideoVirtualBkgndEnabled() &&
                (m->vbSettingIsUseSmartVB() ? m->isSupportSmartVirtualBackgroundVideo()
                                            : m->isSupportGreenVirtualBackgroundVideo());
  view()->setAccessibilityRole(videos ? NSAccessibilityMenuButtonRole : NSAccessibilityButtonRole);
}

void VLVECollectionViewVBActionItem::updateAccessibilityDescription() {
  const auto* vb = vbModel();
  if (!vb || !isButtonRoleItemForModel(*vb))
    return VLVirtualEffectsCollectionViewItem::updateAccessibilityDescription();
  std::string text = model()->name();
  // A name of "Add" at position "2 of 5" reads "Add, 2 of 5"; an empty position adds no comma.
  if (!vlAccessibilityPosition().empty()) text += ", " + vlAccessibilityPosition();
  view()->setAccessibilityElement(true);
  view()->setAccessibilityLabel(text);
  setAccessibilityValueDescription("");
}

// Only a disabled tile's reason stays up; the description tip never does.
void VLVECollectionViewVBActionItem::setVLHovered(bool hovered) {
  VLVirtualEffectsCollectionViewItem::setVLHovered(hovered);
  // Applies only while hovered. When the pointer leaves, the code below closes the disabled reason
  // too.
  if (hovered && model() && model()->showDisable() && !model()->disableTip().empty()) return;
  if (!tipID() || tipID()->empty()) return;
  VLPopoverManager::sharedManager()->closeIfShowing(tipID());
  // Forgetting the id makes the next call stop at the check above instead of closing the same tip
  // again.
  setTipID(std::nullopt);
}

// Looked up on each call and possibly null, which the caller checks.
std::shared_ptr<IVLVirtualEffectsMgrBase> VLVECollectionViewVBActionItem::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}

std::shared_ptr<IVLVirtualEffectsMgrBase> VLSTVirtualEffectsCollectionViewVBActionItem::manager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}

/*
 * Builds and lays out one settings row with an icon, title, help button, badge and toggle. Each
 * view is created by its accessor on first use and kept, so later calls return the same object.
 * initSubviews() then adds the five to the row and chains them from left to right, with the toggle
 * pinned to the right edge. It has to run once the row is owned by a shared_ptr, and before
 * accessibilityChildren(), which reads the stored views directly.
 */
#include "VirtualEffects/Common/VLVEVideoSettingItem.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"

namespace {
// 1000 is AppKit's required layout priority.
constexpr float kRequiredPriority = 1000;
}  // namespace

VLVEVideoSettingItem::VLVEVideoSettingItem(NSRect frame) : VLBaseView(frame) {
  setVlBackgroundColor(NSColor::withToken("vlBackgroundColor"));
}

const std::shared_ptr<NSImageView>& VLVEVideoSettingItem::iconImageView() {
  // This subclass reports its image's size as its intrinsic size, which the layout relies on: the
  // icon gets no width or height constraint.
  if (!iconImageView_) iconImageView_ = std::make_shared<VLVEVideoSettingIconView>();
  return iconImageView_;
}

const std::shared_ptr<VLLabel>& VLVEVideoSettingItem::titleLabel() {
  if (titleLabel_) return titleLabel_;
  titleLabel_ = VLLabel::labelWithString("");
  // A starting colour: setEnabled() replaces it, and make() calls that right after initSubviews().
  titleLabel_->setTextColor(NSColor::withToken("vlPriTextColor"));
  titleLabel_->setFont(fontWithTypograph(kTitleTypograph, false));
  return titleLabel_;
}

const std::shared_ptr<VLHelpButton>& VLVEVideoSettingItem::helpButton() {
  if (helpButton_) return helpButton_;
  helpButton_ = std::make_shared<VLHelpButton>(NSRect{});
  helpButton_->setNeedIcon(true);
  helpButton_->setImage(resourceSvgImage("setting_Information"));
  helpButton_->setUpdateHoveredWhenUpdateTrackingAreas(false);
  // Starts hidden, so a row without help text needs no extra step; an owner that has help must
  // unhide it.
  helpButton_->setHidden(true);
  return helpButton_;
}

const std::shared_ptr<PVLTextBadge>& VLVEVideoSettingItem::badgeView() {
  if (badgeView_) return badgeView_;
  badgeView_ = std::make_shared<PVLTextBadge>("NEW", kBadgeStyle);
  badgeView_->setHidden(true);
  return badgeView_;
}

const std::shared_ptr<PVLToggleView>& VLVEVideoSettingItem::toggleView() {
  if (!toggleView_) toggleView_ = std::make_shared<PVLToggleView>(0);
  return toggleView_;
}

// Hidden views keep their place in the chain, so the badge never jumps.
void VLVEVideoSettingItem::initSubviews() {
  // Needs a shared_ptr that already owns the row, so this cannot be called from the constructor.
  std::shared_ptr<NSView> self = strongSelf(this);
  auto icon = iconImageView();
  auto title = titleLabel();
  auto help = helpButton();
  auto badge = badgeView();
  auto toggle = toggleView();
  // Adding comes before constraining, because Auto Layout needs the two views of a constraint to
  // share an ancestor.
  for (const std::shared_ptr<NSView>& view : std::vector<std::shared_ptr<NSView>>{icon, title, help, badge, toggle})
    addSubview(view);
  // In a narrow row the title gives way and the icon keeps its full width.
  icon->setContentCompressionResistancePriority(kRequiredPriority, NSLayoutConstraintOrientationHorizontal);
  vl_makeConstraints(icon, [&](VLConstraintMaker& make) {
    make.left().equalTo(self);
    make.centerY().equalTo(self);
  });
  vl_makeConstraints(title, [&](VLConstraintMaker& make) {
    make.left().equalTo(icon, NSLayoutConstraint::Attribute::Right).offset(kGap);
    // An upper bound, not an equality: a short title keeps its own width. With the toggle's left
    // edge at 200, the title may reach 196 at most.
    make.right().lessThanOrEqualTo(toggle, NSLayoutConstraint::Attribute::Left).offset(-kGap);
    make.centerY().equalTo(self);
  });
  vl_makeConstraints(help, [&](VLConstraintMaker& make) {
    make.left().equalTo(title, NSLayoutConstraint::Attribute::Right).offset(kGap);
    make.centerY().equalTo(self);
  });
  vl_makeConstraints(badge, [&](VLConstraintMaker& make) {
    make.left().equalTo(help, NSLayoutConstraint::Attribute::Right).offset(kGap);
    make.centerY().equalTo(self);
  });
  vl_makeConstraints(toggle, [&](VLConstraintMaker& make) {
    make.right().equalTo(self);
    make.centerY().equalTo(self);
  });
}

void VLVEVideoSettingItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  toggleView()->setEnabled(enabled);
  // Goes through the accessors, so a row can be enabled or disabled even before its views are
  // added.
  iconImageView()->setEnabled(enabled);
  titleLabel()->setTextColor(StarlingColor::colorWithTokenName(enabled ? "textStrongerNeutral" : "disable"));
}

void VLVEVideoSettingItem::keyDown(const NSEvent& event) {
  if (event.keyCode == kSpaceKey) {
    if (auto w = window()) w->keyDown(event);
    // Returns with or without a window, so Space does not reach the base class from here.
    return;
  }
  VLBaseView::keyDown(event);
}

std::vector<std::shared_ptr<NSView>> VLVEVideoSettingItem::canBecomeKeySubViews() const {
  return {helpButton_, toggleView_};
}

std::vector<std::shared_ptr<NSView>> VLVEVideoSettingItem::accessibilityChildren() const {
  // Unlike the key views above, a hidden help button is left out, so assistive tools are not
  // offered a control that cannot be seen.
  if (helpButton_->isHidden()) return {toggleView_};
  return {helpButton_, toggleView_};
}

/*
 * Lays out a footer row of title, help icon and switch, pinned in a chain from the left edge. The
 * getters make each control at its first call, and initSubviews adds and constrains them, so it
 * has to run before setNeedHelpIcon can tie the switch to its neighbours. reset throws the
 * controls away and runs initSubviews again.
 */
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTypography.h"

namespace {
using Attribute = NSLayoutConstraint::Attribute;
}  // namespace

const std::shared_ptr<VLButton>& VLVirtualEffectsSwitchView::titleButton() {
  if (titleButton_) return titleButton_;
  titleButton_ = std::make_shared<VLButton>();
  titleButton_->setDisableTitleColor(NSColor::withToken("vlBtnDisableTitleColor"));
  titleButton_->setFont(fontWithTypograph(kTitleTypograph, false));
  titleButton_->setHoverEnabled(true);
  titleButton_->setTitleColor(VLHexColor(0x323539, 0xF7F9FA), 0);
  return titleButton_;
}

const std::shared_ptr<VLHelpButton>& VLVirtualEffectsSwitchView::helpButton() {
  if (helpButton_) return helpButton_;
  helpButton_ = std::make_shared<VLHelpButton>(NSRect{});
  helpButton_->setNeedIcon(true);
  helpButton_->setUpdateHoveredWhenUpdateTrackingAreas(false);
  return helpButton_;
}

const std::shared_ptr<VLRoundSwitch>& VLVirtualEffectsSwitchView::roundSwitch() {
  if (roundSwitch_) return roundSwitch_;
  roundSwitch_ = std::make_shared<VLRoundSwitch>(NSRect{{0, 0}, kSwitchSize});
  roundSwitch_->setEnable(true);
  return roundSwitch_;
}

void VLVirtualEffectsSwitchView::reset() {
  // The fields go first: the getters return a control they still hold, so initSubviews would
  // otherwise put the old ones back.
  titleButton_.reset();
  helpButton_.reset();
  roundSwitch_.reset();
  while (!subviews().empty()) {
    auto last = subviews().back();
    last->removeFromSuperview();
  }
  initSubviews();
}

void VLVirtualEffectsSwitchView::initSubviews() {
  std::shared_ptr<NSView> self = strongSelf(this);
  auto title = titleButton();
  auto help = helpButton();
  auto toggle = roundSwitch();
  for (const std::shared_ptr<NSView>& view : std::vector<std::shared_ptr<NSView>>{title, help, toggle}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(view);
  }
  vl_makeConstraints(title, [&](VLConstraintMaker& make) {
    make.left().equalTo(self);
    make.centerY().equalTo(self);
  });
  // The help icon overlaps the title by 2: a title ending at 100 puts it at 98.
  vl_makeConstraints(help, [&](VLConstraintMaker& make) {
    make.left().equalTo(title, Attribute::Right).offset(-kHelpOverlap);
    make.centerY().equalTo(self);
  });
  vl_makeConstraints(toggle, [&](VLConstraintMaker& make) {
    make.left().equalTo(help, Attribute::Right).offset(kSwitchGap);
    make.centerY().equalTo(self);
    make.width().equalTo(kSwitchSize.width);
    make.height().equalTo(kSwitchSize.height);
  });
}

// A hidden view still counts in the layout, so hiding the icon alone would leave a gap. With a
// title ending at 100, the switch then starts at 103. Remaking drops all the switch's constraints,
// which is why its centre and size are set again here.
void VLVirtualEffectsSwitchView::setNeedHelpIcon(bool need) {
  std::shared_ptr<NSView> self = strongSelf(this);
  auto help = helpButton();
  auto title = titleButton();
  help->setHidden(!need);
  vl_remakeConstraints(roundSwitch(), [&](VLConstraintMaker& make) {
    if (need)
      make.left().equalTo(help, Attribute::Right).offset(kSwitchGap);
    else
      make.left().equalTo(title, Attribute::Right).offset(kSwitchGap);
    make.centerY().equalTo(self);
    make.width().equalTo(kSwitchSize.width);
    make.height().equalTo(kSwitchSize.height);
    if (!need) make.right().lessThanOrEqualTo(self, Attribute::Right);
  });
}

void VLVirtualEffectsSwitchView::keyDown(const NSEvent& event) {
  if (event.keyCode == kSpaceKey) {
    // Without a window the space press is dropped, not passed to the base class.
    if (auto w = window()) w->keyDown(event);
    return;
  }
  VLBaseView::keyDown(event);
}

std::vector<std::shared_ptr<NSView>> VLVirtualEffectsSwitchView::accessibilityChildren() const {
  // A const method can't call the lazy getters, so this reads the fields. The title is not in
  // either list.
  if (!helpButton_ || helpButton_->isHidden()) return {roundSwitch_};
  return {helpButton_, roundSwitch_};
}

/*
 * Builds a session card, fills it from a model and turns a click on its button into a confirmed
 * sign-out request. make creates the subviews, refreshInfo keeps the model, has layoutCard place
 * the views and then sets texts and button state. A click opens the shared confirmation, and
 * confirming passes the row and the kept model to the delegate. The last-row flag has to be set
 * before refreshInfo, because the layout reads it there.
 */
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignCellView.h"

#include <vector>

#include "AppKit/NSImageView.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSConfirmAlert.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSLabel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignCellDelegate.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignViewModel.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"

namespace {
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;
constexpr double kInset = 10;
constexpr double kIconSize = 16;
constexpr double kNameGap = 20;
constexpr double kButtonSize = 24;
constexpr double kCornerRadius = 8;

// "Sign out of <name os>", or "Sign out" when both are blank.
std::string signOutLabel(const VLSWhereSignViewModel& model) {
  // A name of " Mac " with os "macOS" gives "Sign out of Mac macOS"; if the os is just spaces, the
  // result is "Sign out of Mac" with no trailing space.
  std::string joined;
  for (const auto& part : {model.deviceName(), model.os()}) {
    auto trimmed = NSStringByTrimmingWhitespaceAndNewlines(part);
    if (trimmed.empty()) continue;
    if (!joined.empty()) joined += " ";
    joined += trimmed;
  }
  return unlocalized(joined.empty() ? "Sign out" : "Sign out of " + joined);
}
}  // namespace

std::shared_ptr<VLSWhereSignCellView> VLSWhereSignCellView::make() {
  auto cell = std::make_shared<VLSWhereSignCellView>();
  cell->contentView_ = std::make_shared<VLBaseView>();
  cell->deviceTypeImageView_ = std::make_shared<NSImageView>();
  cell->lastLoginTimeLabel_ = VLSLabel::cardLabel();
  cell->lastLoginTimeLabel_->setTextColor(StarlingColor::textStrongNeutral());
  cell->deviceHardwareLabel_ = VLSLabel::cardLabel();
  cell->locationLabel_ = VLSLabel::cardLabel();
  cell->osLabel_ = VLSLabel::cardLabel();
  cell->signOutButton_ = std::make_shared<VLHelpButton>();
  return cell;
}

// Created on first use and then reused. make leaves this label null, so code in this class goes
// through the getter rather than the field.
const std::shared_ptr<VLSLabel>& VLSWhereSignCellView::deviceNameLabel() {
  if (!deviceNameLabel_) {
    deviceNameLabel_ = VLSLabel::cardLabel();
    deviceNameLabel_->setTextColor(StarlingColor::textStrongNeutral());
  }
  return deviceNameLabel_;
}

void VLSWhereSignCellView::layoutCard(const VLSWhereSignViewModel& model) {
  auto self = strongSelf(this);
  auto card = contentView_;
  addSubview(card);
  card->setVlBackgroundColor(VLHexColor(0xFFFFFF, 0x27282B));
  card->layer().borderWidth = 1;
  card->layer().borderColor = VLHexColor(0xDFE3E8, 0x3B3F44);
  card->layer().cornerRadius = kCornerRadius;
  // The gap between cards is part of the row itself: the card ends 15 points above the row's
  // bottom, or 5 in the last row. The offset is negated because a positive one would push the
  // bottom edge below the row.
  double bottom = isLastOne_ ? kLastBottomGap : kBottomGap;
  vl_remakeConstraints(card, [&](Make& m) {
    m.left().equalTo(self, A::Left);
    m.right().equalTo(self, A::Right);
    m.top().equalTo(self, A::Top);
    m.bottom().equalTo(self, A::Bottom).offset(-bottom);
  });

  auto name = deviceNameLabel();
  // With hardware info disabled the label is never added to the card, so its constraints must be
  // skipped too: a constraint between views without a common ancestor raises an exception in
  // AppKit.
  bool hardwareShown = !model.disableShowHardwareInfo();
  for (const std::shared_ptr<NSView>& v :
       std::vector<std::shared_ptr<NSView>>{deviceTypeImageView_, name, lastLoginTimeLabel_, locationLabel_, osLabel_})
    card->addSubview(v);
  if (hardwareShown) card->addSubview(deviceHardwareLabel_);
  for (const auto& label : {deviceHardwareLabel_, locationLabel_, osLabel_})
    label->setTextColor(StarlingColor::textNeutral());

  auto sized = [](Make& m) {
    m.width().equalTo(kLabelWidth);
    m.height().equalTo(kLabelHeight);
  };
  vl_remakeConstraints(deviceTypeImageView_, [&](Make& m) {
    m.left().equalTo(card, A::Left).offset(kInset);
    m.top().equalTo(card, A::Top).offset(kInset);
    m.width().equalTo(kIconSize);
    m.height().equalTo(kIconSize);
  });
  vl_remakeConstraints(name, [&](Make& m) {
    m.left().equalTo(deviceTypeImageView_, A::Right).offset(kNameGap);
    m.top().equalTo(card, A::Top).offset(kInset);
    sized(m);
  });
  vl_remakeConstraints(lastLoginTimeLabel_, [&](Make& m) {
    m.left().equalTo(name, A::Right).offset(kInset);
    m.top().equalTo(card, A::Top).offset(kInset);
    sized(m);
  });
  if (hardwareShown)
    vl_remakeConstraints(deviceHardwareLabel_, [&](Make& m) {
      m.left().equalTo(name, A::Left);
      m.top().equalTo(name, A::Bottom);
      sized(m);
    });
  vl_remakeConstraints(locationLabel_, [&](Make& m) {
    m.left().equalTo(lastLoginTimeLabel_, A::Left);
    m.top().equalTo(name, A::Bottom);
    sized(m);
  });
  // Closes the gap a missing hardware line would leave: the OS starts at 50 below the hardware, or
  // at 30 directly below the name.
  vl_remakeConstraints(osLabel_, [&](Make& m) {
    m.left().equalTo(name, A::Left);
    m.top().equalTo(hardwareShown ? std::shared_ptr<NSView>(deviceHardwareLabel_) : name, A::Bottom);
    sized(m);
  });

  auto& button = *signOutButton_;
  card->addSubview(signOutButton_);
  button.setIgnoresMultiClick(true);
  button.setImage(resourceNamedImage("velt_setting_sign_out"));
  button.setDisabledImage(resourceImage("NewUI_Device_SignOutDisabled"));
  button.setHoverBackgroundColor(VLHexColorWithAlpha(0xEDEDF4, 0xFFFFFF, 1.0, 0.09));
  button.setRadius(kCornerRadius);
  // The cell owns the button and the button owns its action, so a strong capture here would keep
  // the cell alive forever.
  std::weak_ptr<VLSWhereSignCellView> weak = self;
  button.setAction([weak](NSControl&) {
    if (auto cell = weak.lock()) cell->signOutButtonAction();
  });
  vl_remakeConstraints(signOutButton_, [&](Make& m) {
    m.right().equalTo(self, A::Right).offset(-kInset);
    m.top().equalTo(name, A::Top);
    m.width().equalTo(kButtonSize);
    m.height().equalTo(kButtonSize);
  });
}

void VLSWhereSignCellView::refreshInfo(const std::shared_ptr<VLSWhereSignViewModel>& viewInfo) {
  VL_CHECK_MAIN_THREAD();
  if (!viewInfo) return;
  // Kept beyond filling the labels, since the confirmed sign-out hands this same object to the
  // delegate.
  viewInfo_ = viewInfo;
  const auto& model = *viewInfo;
  layoutCard(model);
  deviceTypeImageView_->setImage(model.image());
  deviceNameLabel()->setStringValue(model.deviceName());
  lastLoginTimeLabel_->setStringValue(model.lastLoginTime());
  deviceHardwareLabel_->setStringValue(model.deviceHardware());
  locationLabel_->setStringValue(model.location());
  osLabel_->setStringValue(model.os());
  // The session in use cannot be signed out from its own card; the tooltip then says why the
  // button is disabled.
  signOutButton_->setEnabled(!model.currentSession());
  signOutButton_->setToolTip(
      localizedString(model.currentSession() ? "LN_Device_Management_Your_current_session" : "LN_SignOut_NewIM"));
  // The button shows just an image, so this label tells a screen reader which session it would
  // end.
  signOutButton_->setAccessibilityLabel(signOutLabel(model));
  // Set for these sessions and not cleared for others, which relies on a cell being filled once.
  if (model.isMSDK()) setToolTip(localizedString("LN_Device_Management_3rd_party_Velt_App"));
}

// Name and sign-in time stay visible. Hidden views keep their constraints, so the remaining views
// do not move.
void VLSWhereSignCellView::hiddenUnknowInfoIfNeed(bool hidden) {
  VL_CHECK_MAIN_THREAD();
  for (const auto& label : {deviceHardwareLabel_, locationLabel_, osLabel_}) label->setHidden(hidden);
}

void VLSWhereSignCellView::signOutButtonAction() {
  VL_CHECK_MAIN_THREAD();
  VLSConfirmAlertInfo info{localizedString("LN_SignOut_NewIM"),
                           localizedString("LN_Device_Management_This_will_sign_you_out_of_this_session"),
                           localizedString("LN_SignOut_NewIM"),
                           localizedString("LN_Setting_Privacy_Alert_Cancel_257741")};
  // The strong capture keeps the cell and its model alive while the panel is open, even if the
  // table drops the cell meanwhile. Row and delegate are read on confirmation, not on the click;
  // if the list is gone by then, nothing is sent. Cancel has nothing to undo, so its action is
  // empty.
  VLSConfirmAlert::shared()->show(
      info,
      [cell = strongSelf(this)] {
        if (auto delegate = cell->delegate())
          delegate->cellSignOutButtonDidClick(cell->cellRow_, true, cell->viewInfo_);
      },
      [] {});
}

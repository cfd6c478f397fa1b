/*
 * Lays out and colours one side-bar row's content. initWithFrame builds the subviews once;
 * setCellInfo then fills them from a tab and refits the title to the badge, and the state setters
 * recolour through updateColors. Filling sets no text colour, so that waits for the next state
 * change, such as the one the row view makes while drawing its background.
 */
#include "SettingDialog/SideBar/VLSettingSideBarCellView.h"

#include "SettingAPI/VLSettingTabInfo.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

std::shared_ptr<VLSettingSideBarCellView> VLSettingSideBarCellView::initWithFrame(NSRect frame) {
  // The cell must already be owned by a shared pointer when setupSubview runs, because that method
  // takes a strong reference to the cell for its constraints.
  auto cell = std::make_shared<VLSettingSideBarCellView>(frame);
  cell->setupSubview();
  return cell;
}

double VLSettingSideBarCellView::badgeInset() {
  int major = VLUtil::systemMajorVersion();
  return major <= 0 || major < 11 ? 28 : 8;
}

void VLSettingSideBarCellView::setupSubview() {
  std::shared_ptr<NSView> self = strongSelf(this);
  iconImageView_ = std::make_shared<NSImageView>(NSMakeRect(0, 0, 16, 16));
  addSubview(iconImageView_);
  // The icon spans 12 to 28 points from the left edge, so the title, 8 points further on, starts
  // at 36.
  vl_makeConstraints(iconImageView_, [&](VLConstraintMaker& make) {
    make.width().equalTo(16);
    make.height().equalTo(16);
    make.centerY().equalTo(self);
    make.left().equalTo(self).offset(12);
  });

  titleTextField_ = NSTextField::labelWithString("");
  titleTextField_->setFont(fontWithTypograph(6, false));
  titleTextField_->setLineBreakMode(NSLineBreakByTruncatingTail);
  addSubview(titleTextField_);

  badgeView_ = std::make_shared<PVLTextBadge>("NEW", 6);
  addSubview(badgeView_);
  double inset = badgeInset();
  vl_makeConstraints(badgeView_, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(self);
    make.right().equalTo(self).inset(inset);
  });
  std::shared_ptr<NSView> icon = iconImageView_, badge = badgeView_;
  // Made last, because the title is tied to both the icon and the badge, and views must share a
  // parent before a constraint can join them.
  vl_makeConstraints(titleTextField_, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(self);
    make.left().equalTo(icon, NSLayoutConstraint::Attribute::Right).offset(8);
    make.right().equalTo(badge, NSLayoutConstraint::Attribute::Left).offset(-8);
  });
}

void VLSettingSideBarCellView::setCellInfo(std::shared_ptr<VLSettingTabInfo> info) {
  cellInfo_ = std::move(info);
  // With null info the icon and title keep their last content, and updateColors does nothing until
  // a new tab is set.
  if (!cellInfo_) return;
  iconImageView_->setImage(cellInfo_->normalIcon());
  titleTextField_->setStringValue(cellInfo_->tabTitle());
  std::shared_ptr<NSView> self = strongSelf(this);
  std::shared_ptr<NSView> icon = iconImageView_, badge = badgeView_;
  bool showBadge = cellInfo_->trail() == 1;
  badgeView_->setHidden(!showBadge);
  double inset = badgeInset();
  // A hidden view still takes part in layout, so without a badge the title is tied to the cell's
  // edge instead. The constraints are remade, not added, so that the two right-hand ties never
  // apply together.
  vl_remakeConstraints(titleTextField_, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(self);
    make.left().equalTo(icon, NSLayoutConstraint::Attribute::Right).offset(8);
    if (showBadge)
      make.right().equalTo(badge, NSLayoutConstraint::Attribute::Left).offset(-8);
    else
      make.right().equalTo(self).inset(inset);
  });
}

void VLSettingSideBarCellView::setSelected(bool on) {
  selected_ = on;
  updateColors();
}
void VLSettingSideBarCellView::setHovered(bool on) {
  hovered_ = on;
  updateColors();
}
void VLSettingSideBarCellView::setInDarkBackground(bool on) {
  inDarkBackground_ = on;
  updateColors();
}

void VLSettingSideBarCellView::updateColors() {
  if (!cellInfo_) return;
  // Selection alone isn't enough: on a light background a selected row keeps the normal icon and
  // text colours.
  if (inDarkBackground_ && selected_) {
    iconImageView_->setImage(cellInfo_->selectedIcon());
    titleTextField_->setTextColor(NSColor::whiteColor());
  } else if (hovered_) {
    iconImageView_->setImage(cellInfo_->normalIcon());
    // Hover differs from the plain state only in the second colour value, 0xFFFFFF against
    // 0xF2F2F7.
    titleTextField_->setTextColor(VLHexColor(0x323539, 0xFFFFFF));
  } else {
    iconImageView_->setImage(cellInfo_->normalIcon());
    titleTextField_->setTextColor(VLHexColor(0x323539, 0xF2F2F7));
  }
}

std::string VLSettingSideBarCellView::accessibilityLabel() const {
  std::string title = cellInfo_ ? cellInfo_->tabTitle() : std::string();
  if (badgeView_->isHidden()) return title;
  // A visible badge is read after the title, so "Share" becomes "Share, NEW".
  return title + ", " + badgeView_->text();
}

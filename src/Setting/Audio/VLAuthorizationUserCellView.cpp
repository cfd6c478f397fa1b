/*
 * Lays out one label in a table row and fills it from the row's object value. create() sets the
 * frame and builds the label, which must exist before updateUI runs.
 */
#include "Setting/Audio/VLAuthorizationUserCellView.h"

#include "Setting/Audio/VLHostInfo.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"

namespace {
constexpr double kNameInset = 28, kNameHeight = 22;
}

std::shared_ptr<VLAuthorizationUserCellView> VLAuthorizationUserCellView::create(NSRect frame) {
  auto cell = std::make_shared<VLAuthorizationUserCellView>();
  cell->setFrame(frame);
  cell->initSubview();
  return cell;
}

void VLAuthorizationUserCellView::initSubview() {
  userNameLabel_ = VLLabel::label();
  userNameLabel_->setFrame(NSMakeRect(0, 0, 100, kNameHeight));
  userNameLabel_->setTextColor(StarlingColor::vlPriTextColor());
  userNameLabel_->setBackgroundColor(NSColor::clearColor());
  userNameLabel_->setFont(NSFont::systemFontOfSize(13));
  addSubview(userNameLabel_);
  auto self = std::dynamic_pointer_cast<NSView>(shared_from_this());
  vl_makeConstraints(userNameLabel_, [&](VLConstraintMaker& make) {
    // The right offset is negative to move inwards: in a row 200 wide the label runs from 28 to
    // 172.
    make.left().equalTo(self).offset(kNameInset);
    make.right().equalTo(self).offset(-kNameInset);
    make.centerY().equalTo(self);
    make.height().equalTo(kNameHeight);
  });
}

// Text and colour are both set on each call, so nothing stays from an earlier host or selection.
// An object value that is not a VLHostInfo gives an empty name.
void VLAuthorizationUserCellView::updateUI() {
  auto host = std::dynamic_pointer_cast<VLHostInfo>(objectValue());
  userNameLabel_->setStringValue(host ? host->hostName() : "");
  userNameLabel_->setTextColor(isSelected() ? StarlingColor::vlWhiteColor() : StarlingColor::vlPriTextColor());
}

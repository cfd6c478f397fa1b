#include <algorithm>
#include <cmath>

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Starling/VLButton.h"

namespace {
constexpr double kAvatarSide = 40, kAvatarTop = 16, kTextInset = 52, kMinHeight = 80, kBottomMargin = 16;
constexpr double kHeightTolerance = 0.5;

void fitWithin(NSTextField& label, double maxWidth) {
  auto size = label.intrinsicContentSize();
  label.setFrameSize({std::min(size.width, maxWidth), size.height});
}
void placeBelow(NSTextField& label, double top, double width) {
  label.setFrameOrigin({(width - label.frame().width()) / 2, top});
}
}  // namespace

void VLProfileMenuController::layoutViewUserInfo() {
  double w = viewUserInfo_->frame().width();
  imgUser_->setFrame({{(w - kAvatarSide) / 2, kAvatarTop}, {kAvatarSide, kAvatarSide}});
  for (auto* label : {txtName_.get(), txtPronoun_.get(), txtEmail_.get()}) fitWithin(*label, w - kTextInset);
  double nameTop = imgUser_->frame().maxY() + 8;
  placeBelow(*txtName_, nameTop, w);
  bool hasPronoun = !txtPronoun_->stringValue().empty();
  txtPronoun_->setHidden(!hasPronoun);
  if (hasPronoun) {
    placeBelow(*txtPronoun_, txtName_->frame().maxY() + 2, w);
    placeBelow(*txtEmail_, txtPronoun_->frame().maxY() + 2, w);
  } else {
    placeBelow(*txtEmail_, txtName_->frame().maxY() + 4, w);
  }
  auto email = txtEmail_->frame();
  imgTailMark_->setFrame({{email.maxX() + 4, email.minY() + email.height() / 2 - 8}, {16, 16}});
  double height = std::max(email.maxY() + kBottomMargin, kMinHeight);
  if (auto row = viewUserInfo_->superview()) {
    // Small differences are left alone, so the row does not jitter.
    if (std::fabs(row->frame().height() - height) > kHeightTolerance) row->setFrameSize({row->frame().width(), height});
    viewUserInfo_->setFrame(row->bounds());
  } else {
    viewUserInfo_->setFrameSize({w, height});
  }
  auto arrow = imgTailMark_->frame();
  double minX = std::min(email.minX(), arrow.minX()), minY = std::min(email.minY(), arrow.minY());
  emailClickButton_->setFrame({{minX, minY},
                               {std::max(email.maxX(), arrow.maxX()) - minX, std::max(email.maxY(), arrow.maxY()) - minY}});
}

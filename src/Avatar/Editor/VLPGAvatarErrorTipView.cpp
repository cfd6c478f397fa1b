/*
 * Builds the icon and label on first use and lays them out so that the text decides the box's
 * height. make() is the way in: it creates the view and then adds and constrains the subviews.
 */
#include "Avatar/Editor/VLPGAvatarErrorTipView.h"

#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"

std::shared_ptr<VLPGAvatarErrorTipView> VLPGAvatarErrorTipView::make() {
  VL_CHECK_MAIN_THREAD();
  auto view = std::make_shared<VLPGAvatarErrorTipView>();
  // Has to follow make_shared, as initSubviews calls shared_from_this, which fails in a
  // constructor.
  view->initSubviews();
  return view;
}

void VLPGAvatarErrorTipView::setErrorString(std::string text) {
  VL_CHECK_MAIN_THREAD();
  // The label is given the text first, because the next line moves it away.
  errorLabel()->setStringValue(text);
  errorString_ = std::move(text);
}

const std::shared_ptr<NSImageView>& VLPGAvatarErrorTipView::errorImageView() {
  if (!errorImageView_) {
    errorImageView_ = std::make_shared<NSImageView>();
    errorImageView_->setImage(resourceSvgImage(kIcon));
    // Read the same in every language.
    errorImageView_->setAccessibilityLabel(unlocalized(kIconLabel));
  }
  return errorImageView_;
}

const std::shared_ptr<VLLabel>& VLPGAvatarErrorTipView::errorLabel() {
  if (!errorLabel_) {
    errorLabel_ = VLLabel::labelWithString(unlocalized(""));
    errorLabel_->setTextColor(VLHexColorWithAlpha(0x000000, 0xFFFFFF, 1.0, 1.0));
    errorLabel_->setFont(fontWithTypograph(kTypograph, false));
  }
  return errorLabel_;
}

void VLPGAvatarErrorTipView::initSubviews() {
  auto self = std::static_pointer_cast<NSView>(shared_from_this());
  addSubview(errorImageView());
  addSubview(errorLabel());
  using A = VLConstraintMaker::Attribute;
  vl_makeConstraints(errorImageView(), [&](VLConstraintMaker& make) {
    make.left().equalTo(self);
    make.top().equalTo(self);
    make.width().equalTo(kIconSide);
    make.height().equalTo(kIconSide);
  });
  vl_makeConstraints(errorLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(self);
    make.right().equalTo(self);
    make.left().equalTo(errorImageView(), A::Right).offset(kGap);
    // The label alone ties top to bottom: an 18-point label makes a 26-point box. The icon is not
    // tied to the bottom and never stretches it.
    make.bottom().equalTo(self).offset(-kBottomGap);
  });
}

/*
 * Shows a short message in one of two layouts, with or without an icon, and has it spoken.
 * Construction gives the view its look and a resting layout; each show then replaces the
 * constraints with those of the form it needs, fills in the content, unhides the view and queues
 * the announcement. Changing the icon goes through the same path with the text the label already
 * holds. The fitting size repeats the constraints' arithmetic by hand, so a margin changed in one
 * place must be changed in the other.
 */
#include "Avatar/Realistic/VLRAImageLabelView.h"

#include "AppKit/NSView+Animator.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"

namespace {
constexpr std::uint32_t kBlack = 0x000000;
}  // namespace

// shared_from_this needs an owning shared_ptr, which doesn't exist yet inside a constructor. That
// is why setupUI, which reaches this through layoutViews, is run only after make_shared has
// returned.
std::shared_ptr<NSView> VLRAImageLabelView::self() { return std::static_pointer_cast<NSView>(shared_from_this()); }

void VLRAImageLabelView::setupUI() {
  setCornerRadius(kCornerRadius);
  setVlBackgroundColor(VLHexColorWithAlpha(kBlack, kBlack, kBackgroundAlpha, kBackgroundAlpha));
  // The text reaches VoiceOver by the announcement, not as an element.
  setAccessibilityRole(unlocalized(""));
  setAccessibilityChildren({});
  addSubview(imageView());
  addSubview(label());
  layoutViews();
}

// The layout before the first show. It centres both subviews vertically and ties nothing to the
// top or bottom, so it gives the pill no height of its own.
void VLRAImageLabelView::layoutViews() {
  auto tip = self();
  vl_makeConstraints(imageView(), [&](VLConstraintMaker& make) {
    make.left().equalTo(tip).offset(kSideMargin);
    make.centerY().equalTo(tip);
    make.width().equalTo(kIconSide);
    make.height().equalTo(kIconSide);
  });
  vl_makeConstraints(label(), [&](VLConstraintMaker& make) {
    make.left().equalTo(imageView(), NSLayoutConstraint::Attribute::Right).offset(kIconTextGap);
    make.right().equalTo(tip).offset(-kSideMargin);
    make.centerY().equalTo(tip);
  });
}

const std::shared_ptr<NSImageView>& VLRAImageLabelView::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<NSImageView>();
    imageView_->setImageScaling(kImageScaleProportionallyUpOrDown);
    imageView_->setAccessibilityElement(false);
  }
  return imageView_;
}

const std::shared_ptr<VLLabel>& VLRAImageLabelView::label() {
  if (!label_) {
    label_ = VLLabel::label();
    label_->setFont(fontWithTypograph(kTypograph, false));
    label_->setTextColor(StarlingColor::colorWithTokenName("inverseGlobalDefault"));
  }
  return label_;
}

std::optional<NSSize> VLRAImageLabelView::layoutFittingSize() const {
  // Reads the members because the getters would create views, which a const method can't do; until
  // both exist there is no size to report.
  if (!label_ || !imageView_) return std::nullopt;
  NSSize text = label_->intrinsicContentSize();
  // A hidden icon gives up its gap too, matching the text-only constraints, where the label starts
  // at the side margin.
  double icon = imageView_->isHidden() ? 0 : kIconSide + kIconTextGap;
  // For a text of 100 by 16 this gives 144 by 28 with the icon (12 + 20 + 100 + 12) and 124 by 28
  // without it.
  return NSSize{kSideMargin + icon + text.width + kSideMargin, text.height + 2 * kTextMargin};
}

void VLRAImageLabelView::showWithTipString(const std::optional<std::string>& tip, std::shared_ptr<NSImage> iconImage) {
  VL_CHECK_MAIN_THREAD();
  // Only a missing tip stops here, before anything is touched. An empty string goes on and shows a
  // pill without text.
  if (!tip) return;
  auto view = self();
  const auto& icon = imageView();
  if (iconImage) {
    icon->setHidden(false);
    // The icon hangs from the top, so it stays by the first line.
    vl_remakeConstraints(icon, [&](VLConstraintMaker& make) {
      make.left().equalTo(view).offset(kSideMargin);
      make.top().equalTo(view).offset(kIconTop);
      make.width().equalTo(kIconSide);
      make.height().equalTo(kIconSide);
    });
    // Remade, not added to: the label's left edge follows the icon in this form and the plate in
    // the other, and the two rules can't hold together after a switch.
    vl_remakeConstraints(label(), [&](VLConstraintMaker& make) {
      make.left().equalTo(icon, NSLayoutConstraint::Attribute::Right).offset(kIconTextGap);
      make.right().equalTo(view).offset(-kSideMargin);
      make.top().equalTo(view).offset(kTextMargin);
      make.bottom().equalTo(view).offset(-kTextMargin);
      make.centerY().equalTo(view);
    });
  } else {
    icon->setHidden(true);
    vl_remakeConstraints(label(), [&](VLConstraintMaker& make) {
      make.left().equalTo(view).offset(kSideMargin);
      make.right().equalTo(view).offset(-kSideMargin);
      // Pinning both top and bottom makes the plate's height follow the text, 6 points beyond it
      // on each side.
      make.top().equalTo(view).offset(kTextMargin);
      make.bottom().equalTo(view).offset(-kTextMargin);
    });
  }
  // The pointer is moved from here, so the choice of form above has to be made first. In the
  // text-only form this clears the old picture.
  icon->setImage(std::move(iconImage));
  label()->setStringValue(*tip);
  setHidden(false);
  VLSpeecher::speakString(*tip, kAnnounceDelay);
}

// Also brings a hidden pill back, since the shared path unhides it.
void VLRAImageLabelView::updateWithImage(std::shared_ptr<NSImage> iconImage) {
  showWithTipString(label()->stringValue(), std::move(iconImage));
}

void VLRAImageLabelView::hideWithAnimation() {
  VL_CHECK_MAIN_THREAD();
  // Text, icon and constraints are kept, so updateWithImage can show the same message again later.
  NSViewAnimator(*this).setHidden(true);
}

/*
 * Builds a view with a close button, a centred spinner and a text below it, all placed from the
 * frame given at creation. make() constructs the object before laying it out, because the button's
 * action needs a weak reference to an object that is already shared. The spinner starts only when
 * viewDidMoveToSuperview runs.
 */
#include "Encrypt/Window/VLEscrowLoadingView.h"

#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSTextField.h"
#include "Starling/IconButton.h"
#include "Starling/NSView+VLFrame.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kCloseInset = 24, kCloseSize = 24, kSpinner = 32, kLabelGap = 8;
constexpr int kCloseStyle = 2, kCloseSize0 = 0;
}  // namespace

VLEscrowLoadingView::VLEscrowLoadingView(NSRect frame) : VLBaseView(frame) {}

std::shared_ptr<VLEscrowLoadingView> VLEscrowLoadingView::make(NSRect frame) {
  auto view = std::make_shared<VLEscrowLoadingView>(frame);
  view->commonInit();
  return view;
}

void VLEscrowLoadingView::commonInit() {
  setVlBackgroundColor(StarlingColor::vlBackground());
  double width = vl_width(*this), height = vl_height(*this);

  closeButton_ = IconButton::buttonWithImage(IconButton::kitImageWithIdentifier("Icon/Fill/Close/Medium/Default"),
                                             false, kCloseStyle, kCloseSize0);
  closeButton_->setAccessibilityLabel(localizedString("Close"));
  // The view is flipped, so this is the top right corner: at a width of 400 the button starts at x
  // = 400 - 24 - 24 = 352, y = 24.
  closeButton_->setFrame({{width - kCloseInset - kCloseSize, kCloseInset}, {kCloseSize, kCloseSize}});
  std::weak_ptr<VLEscrowLoadingView> weak = weakSelf(this);
  closeButton_->setAction([weak](NSControl&) {
    auto self = weak.lock();
    // The handler is read at click time, so one set after the layout still counts, and without one
    // a click does nothing.
    if (self && self->onClose_) self->onClose_();
  });
  addSubview(closeButton_);

  spinner_ = std::make_shared<NSProgressIndicator>(
      NSRect{{(width - kSpinner) / 2, (height - kSpinner) / 2}, {kSpinner, kSpinner}});
  spinner_->setStyle(NSProgressIndicatorStyle::Spinning);
  spinner_->setControlSize(NSControlSizeRegular);
  spinner_->setIndeterminate(true);
  addSubview(spinner_);

  label_ = NSTextField::labelWithString(localizedString("LN_LinkedIn_Loading_35020"));
  label_->setTextColor(StarlingColor::textStrongNeutral());
  label_->setFont(NSFont::systemFontOfSize(12));
  auto size = label_->intrinsicContentSize();
  label_->setFrame({{(width - size.width) / 2, spinner_->frame().maxY() + kLabelGap}, size});
  addSubview(label_);
}

void VLEscrowLoadingView::viewDidMoveToSuperview() { spinner_->startAnimation(); }

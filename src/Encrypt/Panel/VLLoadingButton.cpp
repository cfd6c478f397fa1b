/*
 * Swaps a button's title and action for a spinner and puts them back afterwards. Showing saves
 * both and empties them, so a click during loading has no action to run; hiding restores them from
 * the saved copies.
 */
#include "Encrypt/Panel/VLLoadingButton.h"

#include "AppKit/NSProgressIndicator.h"

namespace {
constexpr double kSpinnerSize = 16;
constexpr double kMargin = 16;
}  // namespace

std::shared_ptr<VLLoadingButton> VLLoadingButton::createComfirmButton() {
  auto button = std::make_shared<VLLoadingButton>();
  button->setLeftMargin(kMargin);
  button->setRightMargin(kMargin);
  button->setButtonStyle(1);
  NSFont font;
  font.typography = 6;
  button->setFont(font);
  button->setColorStyle(0);
  button->setKeyEquivalent("\r");
  return button;
}

bool VLLoadingButton::isLoading() const { return loadingIndicator_ && !loadingIndicator_->isHidden(); }

void VLLoadingButton::showLoadingIndicator(bool show) {
  if (show) {
    if (isLoading()) return;
    // Read before the title is emptied, so the button keeps the size it had with its text.
    auto size = frame().size;
    if (!loadingIndicator_) {
      // Centred in the size at first show: 100 by 32 puts the origin at 42, 8. Later shows reuse
      // this view.
      loadingIndicator_ = std::make_shared<NSProgressIndicator>(
          NSRect{{(size.width - kSpinnerSize) / 2, (size.height - kSpinnerSize) / 2}, {kSpinnerSize, kSpinnerSize}});
      loadingIndicator_->setStyle(NSProgressIndicatorStyle::Spinning);
      loadingIndicator_->setControlSize(NSControlSizeSmall);
      loadingIndicator_->setAppearanceName("NSAppearanceNameDarkAqua");
      loadingIndicator_->setHidden(true);
      addSubview(loadingIndicator_);
    }
    setFixedSize(size);
    backupTitle_ = title();
    setTitle("");
    backupAction_ = action();
    setAction(nullptr);
    loadingIndicator_->startAnimation();
    loadingIndicator_->setHidden(false);
    return;
  }
  // No spinner yet means nothing was put aside to restore.
  if (!loadingIndicator_) return;
  setFixedSize({0, 0});
  setTitle(backupTitle_);
  setAction(backupAction_);
  loadingIndicator_->stopAnimation();
  loadingIndicator_->setHidden(true);
}

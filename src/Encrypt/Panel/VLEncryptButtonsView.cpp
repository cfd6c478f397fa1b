/*
 * Creates each button on first use, keeps it for the life of the bar and shows a chosen subset.
 * Showing a new set only takes the old buttons out of the view tree, so their titles, tags and
 * actions survive. Clicks of all four buttons meet in onButtonClicked, which passes the sender on;
 * the delegate can tell them apart by tag.
 */
#include "Encrypt/Panel/VLEncryptButtonsView.h"

#include "Encrypt/Panel/VLLoadingButton.h"
#include "Starling/NSView+VLFrame.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kRightInset = 40, kBottomInset = 28, kGap = 12, kRadius = 12;
}  // namespace

std::shared_ptr<VLButton> VLEncryptButtonsView::createCommonButton(const char* titleKey, VLEncryptButtonType type) {
  auto button = VLButton::createCancelButton();
  button->setRadius(kRadius);
  // The button is owned by this view, so a strong capture here would be a reference cycle.
  std::weak_ptr<VLEncryptButtonsView> weak = weakSelf(this);
  button->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onButtonClicked(static_cast<VLButton&>(sender));
  });
  button->setKeyEquivalent("");
  button->setTitle(localizedString(titleKey));
  button->setTag(type);
  // Sized after the title is set, because the layout in showButtonsWithTypes works from this
  // width.
  button->sizeToFit();
  return button;
}

std::shared_ptr<VLButton> VLEncryptButtonsView::cancelButton() {
  if (!cancelButton_) cancelButton_ = createCommonButton("Cancel", VLEncryptButtonTypeCancel);
  return cancelButton_;
}

std::shared_ptr<VLButton> VLEncryptButtonsView::enterButton() {
  if (!enterButton_) enterButton_ = createCommonButton("LN_Enter_Key_506188", VLEncryptButtonTypeEnter);
  return enterButton_;
}

std::shared_ptr<VLButton> VLEncryptButtonsView::addButton() {
  if (!addButton_) addButton_ = createCommonButton("LN_Add_Key_506188", VLEncryptButtonTypeAdd);
  return addButton_;
}

std::shared_ptr<VLLoadingButton> VLEncryptButtonsView::saveButton() {
  if (saveButton_) return saveButton_;
  saveButton_ = VLLoadingButton::createComfirmButton();
  saveButton_->setRadius(kRadius);
  std::weak_ptr<VLEncryptButtonsView> weak = weakSelf(this);
  saveButton_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onButtonClicked(static_cast<VLButton&>(sender));
  });
  saveButton_->setTitle(localizedString("Save"));
  saveButton_->setTag(VLEncryptButtonTypeSave);
  saveButton_->sizeToFit();
  // Return must not press Save.
  saveButton_->setKeyEquivalent("");
  return saveButton_;
}

std::shared_ptr<VLButton> VLEncryptButtonsView::getButtonWithType(VLEncryptButtonType type) {
  switch (type) {
    case VLEncryptButtonTypeCancel:
      return cancelButton();
    case VLEncryptButtonTypeEnter:
      return enterButton();
    case VLEncryptButtonTypeAdd:
      return addButton();
    case VLEncryptButtonTypeSave:
      return saveButton();
    default:
      return nullptr;
  }
}

// Types are given left to right but stored reversed, since placing starts at the right edge:
// {Cancel, Save} becomes {Save, Cancel}. In a bar 500 wide with a 90 wide Save, Save ends at 460
// and Cancel at 460 - 90 - 12 = 358. An empty list leaves the present buttons in place, and
// unknown types are skipped.
void VLEncryptButtonsView::showButtonsWithTypes(const std::vector<VLEncryptButtonType>& types) {
  if (types.empty()) return;
  for (auto& b : currentButtons_) b->removeFromSuperview();
  currentButtons_.clear();
  for (auto it = types.rbegin(); it != types.rend(); ++it)
    if (auto button = getButtonWithType(*it)) currentButtons_.push_back(button);
  double x = vl_width(*this) - kRightInset;
  for (auto& button : currentButtons_) {
    addSubview(button);
    vl_setTail(*button, x);
    vl_setBottom(*button, vl_height(*this) - kBottomInset);
    // Showing enables every button again, so a caller that wants some disabled must call
    // enableButtons afterwards.
    button->setEnabled(true);
    x -= vl_width(*button) + kGap;
  }
}

// Touches only buttons that are in a view now; for the others the setting is dropped, not
// remembered.
void VLEncryptButtonsView::enableButtons(bool enabled, const std::vector<VLEncryptButtonType>& types) {
  for (auto type : types)
    if (auto button = getButtonWithType(type); button && button->superview()) button->setEnabled(enabled);
}

void VLEncryptButtonsView::showSaveLoadingIndicator(bool show) { saveButton()->showLoadingIndicator(show); }

std::shared_ptr<VLButton> VLEncryptButtonsView::getFirstFocusButton() const {
  if (currentButtons_.empty()) return nullptr;
  // Walks backwards through a rightmost-first list, so the leftmost enabled button wins; with none
  // enabled, back() is the leftmost one.
  for (auto it = currentButtons_.rbegin(); it != currentButtons_.rend(); ++it)
    if ((*it)->isEnabled()) return *it;
  return currentButtons_.back();
}

bool VLEncryptButtonsView::isAddButtonEnabled() const {
  // Reads the field and not addButton(), which would create the button just to answer the
  // question.
  return addButton_ && addButton_->superview() && addButton_->isEnabled();
}

void VLEncryptButtonsView::onButtonClicked(VLButton& sender) {
  if (auto delegate = delegate_.lock()) delegate->onButtonClicked(sender);
}

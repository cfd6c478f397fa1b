#include "VLStatusMessageField.h"

#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"

void VLStatusMessageField::mouseDown(const NSEvent& event) {
  (void)event;  // the click stays here
  auto item = item_.lock();
  if (item && item->enable() && mouseDownBlock_) mouseDownBlock_();
}

void VLStatusMessageField::keyDown(const NSEvent& event) {
  switch (event.keyCode) {
    case VLProfileMenuUserInfoView::kKeySpace:
    case VLProfileMenuUserInfoView::kKeyReturn:
      if (mouseDownBlock_) mouseDownBlock_();
      return;
    case VLProfileMenuUserInfoView::kKeyDown:
      if (auto menu = menu_.lock()) menu->selectNextItem(nullptr);
      return;
    default:
      VLTextField::keyDown(event);
  }
}

std::string VLStatusMessageField::accessibilityValue() const {
  if (stringValue().empty()) return placeholderString();
  return "Personal note, " + stringValue();
}

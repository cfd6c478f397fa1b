#pragma once

#include <memory>
#include <string>

#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"

// A wizard step's titled button. Where the step reads the title out, the
// accessibility label is the same text. The click holds the step weakly (the
// step owns its buttons) and reaches its handler, which may take the sender.
enum class VLRAStepButtonLabel { None, Title };

template <class Page, class... Sender>
std::shared_ptr<VLButton> VLRAStepButton(Page* page, int colorStyle, const std::string& titleKey,
                                         VLRAStepButtonLabel label, void (Page::*onClick)(Sender...)) {
  auto button = VLButton::buttonWithColorStyle(colorStyle);
  button->setTitle(localizedString(titleKey));
  if (label == VLRAStepButtonLabel::Title) button->setAccessibilityLabel(localizedString(titleKey));
  std::weak_ptr<Page> weak = page->weakSelf(page);
  button->setAction([weak, onClick](NSControl& sender) {
    auto self = weak.lock();
    if (!self) return;
    if constexpr (sizeof...(Sender) == 0)
      ((*self).*onClick)();
    else
      ((*self).*onClick)(sender);
  });
  return button;
}

// A step's closing button, under `above` by `gap`, `height` high, `inset`
// from the root's trailing edge and bottom: the root ends with it.
inline void VLRAPinStepButton(const std::shared_ptr<NSView>& button, const std::shared_ptr<NSView>& above,
                              const std::shared_ptr<NSView>& root, double gap, double inset, double height) {
  vl_makeConstraints(button, [&](VLConstraintMaker& make) {
    make.top().equalTo(above, NSLayoutConstraint::Attribute::Bottom).offset(gap);
    make.right().equalTo(root).offset(-inset);
    make.height().equalTo(height);
    make.bottom().equalTo(root).offset(-inset);
  });
}

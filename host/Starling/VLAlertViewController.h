#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSButton.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSImage.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"

// The kit's alert as a view, shown in a window's alert-view slot: a message,
// buttons and an optional check box. Headless, it keeps what it is given;
// each button's block runs on a click.
class VLAlertViewController : public VLBaseViewController {
 public:
  using Action = std::function<void()>;

  void setImageIcon(std::shared_ptr<NSImage> icon) { imageIcon_ = std::move(icon); }
  const std::shared_ptr<NSImage>& imageIcon() const { return imageIcon_; }
  const std::string& messageText() const { return messageText_; }
  void setMessageText(std::string text) { messageText_ = std::move(text); }
  NSSize maxSize() const { return maxSize_; }
  void setMaxSize(NSSize size) { maxSize_ = size; }
  NSSize minSize() const { return minSize_; }
  void setMinSize(NSSize size) { minSize_ = size; }
  const std::shared_ptr<void>& representedObject() const { return representedObject_; }
  void setRepresentedObject(std::shared_ptr<void> object) { representedObject_ = std::move(object); }

  // The kit's buttons, so a caller can give one a colour style.
  std::shared_ptr<VLButton> addButtonWithTitle(const std::string& title, Action action, bool isDefault,
                                               int layoutDirection) {
    auto button = makeButton(title, std::move(action));
    if (isDefault) button->setKeyEquivalent("\r");
    buttons_.push_back(button);
    layoutDirection_ = layoutDirection;
    return button;
  }
  // One check box; its state is the caller's to read.
  std::shared_ptr<NSButton> addCheckBoxWithTitle(const std::string& title, Action action) {
    checkBox_ = makeButton(title, std::move(action));
    return checkBox_;
  }
  const std::vector<std::shared_ptr<NSButton>>& buttons() const { return buttons_; }
  const std::shared_ptr<NSButton>& checkBox() const { return checkBox_; }
  int layoutDirection() const { return layoutDirection_; }

  // Test control: the click on the titled button; false when there is none.
  bool pressButtonForTesting(const std::string& title) {
    for (const auto& button : buttons_)
      if (button->title() == title) {
        button->performClick();
        return true;
      }
    return false;
  }

 private:
  static std::shared_ptr<VLButton> makeButton(const std::string& title, Action action) {
    auto button = std::make_shared<VLButton>();
    button->setTitle(title);
    button->setAction([action = std::move(action)](NSControl&) {
      if (action) action();
    });
    return button;
  }

  std::shared_ptr<NSImage> imageIcon_;
  std::string messageText_;
  NSSize maxSize_{}, minSize_{};
  std::shared_ptr<void> representedObject_;
  std::vector<std::shared_ptr<NSButton>> buttons_;
  std::shared_ptr<NSButton> checkBox_;
  int layoutDirection_ = 0;
};

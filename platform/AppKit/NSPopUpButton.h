#pragma once

#include <memory>
#include <string>

#include "AppKit/NSButton.h"
#include "AppKit/NSMenu.h"

enum NSPopUpArrowPosition : int { NSPopUpNoArrow = 0, NSPopUpArrowAtCenter = 1, NSPopUpArrowAtBottom = 2 };

// A pop-up (or pull-down) button over its menu. One entry is selected; a
// user's pick selects the entry and runs its action.
class NSPopUpButton : public NSButton {
 public:
  using NSButton::NSButton;
  NSMenu& menu() { return menu_; }
  const NSMenu& menu() const { return menu_; }
  bool pullsDown() const { return pullsDown_; }
  void setPullsDown(bool on) { pullsDown_ = on; }
  int arrowPosition() const { return arrowPosition_; }
  void setArrowPosition(int position) { arrowPosition_ = position; }

  // What a screen reader says of the button.
  const std::string& accessibilityDescription() const { return accessibilityDescription_; }
  void setAccessibilityDescription(std::string text) { accessibilityDescription_ = std::move(text); }

  void removeAllItems() {
    menu_.removeAllItems();
    selected_ = -1;
  }
  // Like the platform, a title already present is replaced by the new entry.
  void addItemWithTitle(const std::string& title) { addItem(std::make_shared<NSMenuItem>(title)); }
  void addItem(std::shared_ptr<NSMenuItem> item) {
    auto existing = menu_.indexOfItemWithTitle(item->title());
    if (existing >= 0) removeItemAtIndex(existing);
    menu_.addItem(std::move(item));
    if (selected_ < 0) selected_ = 0;
  }
  std::shared_ptr<NSMenuItem> itemWithTitle(const std::string& title) const {
    return menu_.itemAtIndex(menu_.indexOfItemWithTitle(title));
  }
  std::shared_ptr<NSMenuItem> itemAtIndex(long index) const { return menu_.itemAtIndex(index); }
  // A title no entry has leaves nothing selected.
  void selectItemWithTitle(const std::string& title) { selected_ = menu_.indexOfItemWithTitle(title); }
  void selectItemAtIndex(long index) { selected_ = index >= 0 && index < numberOfItems() ? index : -1; }
  // selectItem:; an entry not in the menu (or none) leaves nothing selected.
  void selectItem(const std::shared_ptr<NSMenuItem>& item) {
    selected_ = -1;
    for (long i = 0; item && i < numberOfItems(); ++i)
      if (menu_.itemAtIndex(i) == item) selected_ = i;
  }
  long indexOfSelectedItem() const { return selected_; }
  std::shared_ptr<NSMenuItem> selectedItem() const { return menu_.itemAtIndex(selected_); }
  std::string titleOfSelectedItem() const {
    auto item = selectedItem();
    return item ? item->title() : std::string();
  }
  long numberOfItems() const { return menu_.numberOfItems(); }
  // The user picks the entry: NO when the button is disabled or has no such entry.
  bool pickItemWithTitle(const std::string& title) { return pickItemAtIndex(menu_.indexOfItemWithTitle(title)); }
  bool pickItemAtIndex(long index) {
    if (!isEnabled() || index < 0 || index >= numberOfItems()) return false;
    selected_ = index;
    menu_.itemAtIndex(index)->performAction();
    return true;
  }

 protected:
  std::string describeSelf() const override {
    return "popup selected=\"" + titleOfSelectedItem() + "\" items=" + std::to_string(numberOfItems()) +
           (isEnabled() ? "" : " disabled");
  }

 private:
  void removeItemAtIndex(long index) {
    std::vector<std::shared_ptr<NSMenuItem>> kept;
    for (long i = 0; i < menu_.numberOfItems(); ++i)
      if (i != index) kept.push_back(menu_.itemAtIndex(i));
    menu_.removeAllItems();
    for (auto& item : kept) menu_.addItem(std::move(item));
    if (selected_ == index)
      selected_ = kept.empty() ? -1 : 0;
    else if (selected_ > index)
      --selected_;
  }
  NSMenu menu_;
  bool pullsDown_ = false;
  int arrowPosition_ = NSPopUpArrowAtCenter;
  long selected_ = -1;
  std::string accessibilityDescription_;
};

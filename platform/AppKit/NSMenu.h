/*
 * Keeps menu entries in the order they were added, found again by position or by title. Entries
 * are shared, so a caller that holds one changes what the menu shows. Positions are signed, which
 * leaves -1 free to mean not found.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSMenuItem.h"

// An ordered list of menu entries.
class NSMenu : public NSObject {
 public:
  const std::vector<std::shared_ptr<NSMenuItem>>& itemArray() const { return items_; }
  long numberOfItems() const { return static_cast<long>(items_.size()); }
  // The item must not be null, as the title search reads every entry it passes.
  void addItem(std::shared_ptr<NSMenuItem> item) { items_.push_back(std::move(item)); }
  // addItemWithTitle:action:keyEquivalent:; a title already present is kept beside the new entry.
  std::shared_ptr<NSMenuItem> addItemWithTitle(std::string title, std::string actionName, NSMenuItem::Action action,
                                               std::string keyEquivalent) {
    auto item = std::make_shared<NSMenuItem>(std::move(title), std::move(actionName), std::move(action),
                                             std::move(keyEquivalent));
    items_.push_back(item);
    // The same entry the menu holds: the caller still has to give it a target, since its action
    // runs only while one lives.
    return item;
  }
  void removeAllItems() { items_.clear(); }
  std::shared_ptr<NSMenuItem> itemAtIndex(long index) const {
    // An index out of range, -1 included, gives null, so a failed title search can be passed
    // straight in.
    return index >= 0 && index < numberOfItems() ? items_[static_cast<std::size_t>(index)] : nullptr;
  }
  // The first entry with the title; -1 for none.
  long indexOfItemWithTitle(const std::string& title) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i]->title() == title) return static_cast<long>(i);
    return -1;
  }

 private:
  std::vector<std::shared_ptr<NSMenuItem>> items_;
};

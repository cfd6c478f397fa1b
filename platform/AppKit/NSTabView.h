/*
 * Keeps a list of pages and has at most one page's view in the view tree at a time. Adding the
 * first item or selecting one by identifier goes through show(), which swaps the old page's view
 * for the new one. The view is read at that moment, so give an item its view before it is added or
 * selected.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSView.h"

enum NSTabViewType : int { NSTopTabsBezelBorder = 0, NSNoTabsNoBorder = 6 };

// One page of a tab view: an identifier and the view it shows.
class NSTabViewItem : public NSObject {
 public:
  explicit NSTabViewItem(std::string identifier) : identifier_(std::move(identifier)) {}
  const std::string& identifier() const { return identifier_; }
  const std::shared_ptr<NSView>& view() const { return view_; }
  void setView(std::shared_ptr<NSView> view) { view_ = std::move(view); }

 private:
  std::string identifier_;
  std::shared_ptr<NSView> view_;
};

// Shows the view of its selected item, the first one added until another is selected.
class NSTabView : public NSView {
 public:
  using NSView::NSView;
  NSTabViewType tabViewType() const { return type_; }
  void setTabViewType(NSTabViewType type) { type_ = type; }
  void addTabViewItem(std::shared_ptr<NSTabViewItem> item) {
    items_.push_back(std::move(item));
    if (items_.size() == 1) show(items_.front());
  }
  const std::vector<std::shared_ptr<NSTabViewItem>>& tabViewItems() const { return items_; }
  // The first item with the identifier wins; an unknown identifier leaves the selection as it was.
  void selectTabViewItemWithIdentifier(const std::string& identifier) {
    for (const auto& item : items_)
      if (item->identifier() == identifier) return show(item);
  }
  std::shared_ptr<NSTabViewItem> selectedTabViewItem() const { return selected_; }

 protected:
  std::string describeSelf() const override { return selected_ ? "tab=" + selected_->identifier() : std::string(); }

 private:
  // The old view leaves before the new one is fitted to the bounds, so selecting the shown item
  // again just refits it. An item without a view leaves the tab view empty.
  void show(const std::shared_ptr<NSTabViewItem>& item) {
    if (selected_ && selected_->view()) selected_->view()->removeFromSuperview();
    selected_ = item;
    if (item->view()) {
      item->view()->setFrame(bounds());
      addSubview(item->view());
    }
  }
  NSTabViewType type_ = NSTopTabsBezelBorder;
  std::vector<std::shared_ptr<NSTabViewItem>> items_;
  std::shared_ptr<NSTabViewItem> selected_;
};

#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSControl.h"

// One choice of the kit's dropdown: its label and what picking it does.
class PVLDropdownViewItem {
 public:
  using Action = std::function<void()>;
  PVLDropdownViewItem(std::string label, Action action, std::any context = {})
      : label_(std::move(label)), action_(std::move(action)), context_(std::move(context)) {}
  const std::string& label() const { return label_; }
  const std::any& context() const { return context_; }
  void perform() const {
    if (action_) action_();
  }

 private:
  std::string label_;
  Action action_;
  std::any context_;
};

// The kit's dropdown field: an optional header above a pop-up of items.
class PVLDropdownInputField : public NSControl {
 public:
  static constexpr double kHeight = 32;

  PVLDropdownInputField(std::optional<std::string> header, int size,
                        std::vector<std::shared_ptr<PVLDropdownViewItem>> items, std::size_t selectedIndex,
                        std::vector<std::string> decorations)
      : NSControl(NSRect{{0, 0}, {0, kHeight}}),
        header_(std::move(header)),
        size_(size),
        items_(std::move(items)),
        selectedIndex_(selectedIndex),
        decorations_(std::move(decorations)) {}
  const std::optional<std::string>& header() const { return header_; }
  int size() const { return size_; }
  const std::vector<std::shared_ptr<PVLDropdownViewItem>>& items() const { return items_; }
  const std::vector<std::string>& decorations() const { return decorations_; }
  std::size_t selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(std::size_t index) { selectedIndex_ = index; }
  bool acceptsFirstResponder() const override { return true; }
  std::optional<NSSize> fixedIntrinsicSize() const override { return NSSize{0, kHeight}; }
  // The user picks an item: it becomes the selection and its action runs.
  // A disabled field or an index past the items does nothing.
  void pickForTesting(std::size_t index) {
    if (!isEnabled() || index >= items_.size()) return;
    selectedIndex_ = index;
    items_[index]->perform();
  }

 protected:
  std::string describeSelf() const override {
    return "dropdown selected=" + std::to_string(selectedIndex_) + (isEnabled() ? "" : " disabled");
  }

 private:
  std::optional<std::string> header_;
  int size_;
  std::vector<std::shared_ptr<PVLDropdownViewItem>> items_;
  std::size_t selectedIndex_;
  std::vector<std::string> decorations_;
};

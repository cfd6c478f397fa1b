#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSPopUpButton.h"
#include "Starling/VLHMenu.h"

// The kit's pop-up button. Its cell draws the title in its own colour and
// opens the kit's menu, whose configuration carries the menu's appearance.
class VLPopUpButton : public NSPopUpButton {
 public:
  using NSPopUpButton::NSPopUpButton;
  VLPopUpButton(NSRect frame, bool pullsDown) : NSPopUpButton(frame) { setPullsDown(pullsDown); }

  struct Cell {
    std::optional<NSColor> titleColor;
    std::shared_ptr<VLHMenu> hMenu = std::make_shared<VLHMenu>();
  };
  Cell& cell() { return cell_; }
  const Cell& cell() const { return cell_; }
  // The user picks the entry: it is selected, then the button's action runs.
  bool chooseItemForTesting(const std::string& title) {
    if (!pickItemWithTitle(title)) return false;
    performClick();
    return true;
  }

 private:
  Cell cell_;
};

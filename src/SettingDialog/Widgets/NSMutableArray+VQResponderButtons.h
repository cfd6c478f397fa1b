#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AppKit/NSButton.h"

// The category that lets a row of radio buttons, in left-to-right order, be
// operated with the left and right arrow keys.
class VQResponderButtons {
 public:
  using Buttons = std::vector<std::shared_ptr<NSButton>>;

  // YES when a button of the row is its window's first responder.
  static bool isFirstResponder(const Buttons& buttons);
  // Left (123) or right (124) while a button of the row has the focus.
  static void clickKeyDonw(const Buttons& buttons, std::uint16_t keyCode, const std::shared_ptr<NSObject>& target);
  // Moves the on state one button left or right and performs that button's
  // click; nothing at the edge.
  static void clickLeftOrRightKeyCode(const Buttons& buttons, std::uint16_t keyCode,
                                      const std::shared_ptr<NSObject>& target);
};

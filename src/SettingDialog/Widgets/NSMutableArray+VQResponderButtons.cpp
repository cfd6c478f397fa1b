/*
 * Moves the on state along a row of radio buttons with the arrow keys. clickKeyDonw() tests the
 * key and the focus before it hands over; clickLeftOrRightKeyCode() makes the move and does not
 * look at the focus.
 */
#include "SettingDialog/Widgets/NSMutableArray+VQResponderButtons.h"

#include "Starling/NSView+VLFirstResponder.h"

namespace {
constexpr std::uint16_t kLeftArrow = 123;
constexpr std::uint16_t kRightArrow = 124;
}  // namespace

bool VQResponderButtons::isFirstResponder(const Buttons& buttons) {
  for (const auto& button : buttons)
    if (button && vlIsFirstResponder(*button)) return true;
  return false;
}

void VQResponderButtons::clickKeyDonw(const Buttons& buttons, std::uint16_t keyCode,
                                      const std::shared_ptr<NSObject>& target) {
  if ((keyCode == kLeftArrow || keyCode == kRightArrow) && isFirstResponder(buttons))
    clickLeftOrRightKeyCode(buttons, keyCode, target);
}

void VQResponderButtons::clickLeftOrRightKeyCode(const Buttons& buttons, std::uint16_t keyCode,
                                                 const std::shared_ptr<NSObject>& target) {
  // The control's action runs with the clicked button as its sender, as
  // performClick: does; the target names who asked.
  (void)target;
  if ((keyCode != kLeftArrow && keyCode != kRightArrow) || buttons.empty()) return;
  // The index from which the key can go no further. In a row of three, right gives 2: a button on
  // at 1 hands over to 2, one on at 2 stays. The empty row returned above, so size() - 1 cannot
  // wrap.
  const std::size_t edge = keyCode == kLeftArrow ? 0 : buttons.size() - 1;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto& button = buttons[i];
    // Skipping the edge also keeps i - 1 and i + 1 inside the row.
    if (!button || button->state() != NSControlStateValueOn || i == edge) continue;
    const auto& neighbour = buttons[keyCode == kLeftArrow ? i - 1 : i + 1];
    // Leaves before any state changes, so the current button stays on.
    if (!neighbour) return;
    button->setState(NSControlStateValueOff);
    neighbour->setState(NSControlStateValueOn);
    neighbour->performClick();
    // Without this return, the right arrow would find the neighbour on in the next round and move
    // again.
    return;
  }
}

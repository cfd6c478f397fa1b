#pragma once

// The on/off state of buttons and menu items.
enum NSControlStateValue : long {
  NSControlStateValueOff = 0,
  NSControlStateValueOn = 1,
  NSControlStateValueMixed = -1
};

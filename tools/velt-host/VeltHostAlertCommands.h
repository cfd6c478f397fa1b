#pragma once

// A page's part in alert, alert-click and alert-escape
// (VeltHostAlertCommands.cpp): the verbs ask the parts in rank order, and
// the first that has an alert of its own on screen answers. Each function
// answers nullopt when its part shows none; one left empty has none of that
// kind.
//   const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(kRank, {print, answer, escape});

#include <functional>
#include <optional>
#include <string>

#include "VeltHostParts.h"

struct VeltHostAlertPart {
  // Prints the alert (alert).
  std::function<std::optional<bool>()> print;
  // Presses its button of that title (alert-click).
  std::function<std::optional<bool>(const std::string& title)> answer;
  // Presses Escape on it (alert-escape).
  std::function<std::optional<bool>()> escape;
};

// For a part whose act answers NO when it has nothing on screen.
inline std::optional<bool> VeltHostPartActedOrNone(bool acted) {
  return acted ? std::optional<bool>(true) : std::nullopt;
}

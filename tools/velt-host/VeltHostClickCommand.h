#pragma once

// A native page's part in click (VeltHostAudioCommands.cpp): a control that
// no built panel has goes to the parts in rank order, by name and an
// optional row; the first that owns the name answers, the others answer
// nullopt.

#include <functional>
#include <optional>
#include <string>

#include "VeltHostParts.h"

struct VeltHostClickPart {
  std::function<std::optional<bool>(const std::string& control, const std::string& row)> click;
};

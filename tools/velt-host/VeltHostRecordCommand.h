#pragma once

// A page's part in "record <entry> <combo>" (VeltHostAudioCommands.cpp,
// whose record alone presses the voice-print dialog's button): the parts in
// rank order; the first that records answers, the others answer nullopt.

#include <functional>
#include <optional>
#include <string>

#include "VeltHostParts.h"

struct VeltHostRecordPart {
  std::function<std::optional<bool>(const std::string& entry, const std::string& combo)> record;
};

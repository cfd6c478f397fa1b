#pragma once

#include <cstddef>

// Every vui::State write passes here: it answers whether the write runs on
// the main thread and counts those that do not.
namespace state_writes {
bool noteWrite();
}  // namespace state_writes

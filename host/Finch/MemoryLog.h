#pragma once

#include <string>

namespace nvq {

// The in-memory diagnostic log: one entry per call, tagged with the caller's
// module number and level.
void MEMORY_LOG(int module, int level, const std::string& message);

}  // namespace nvq

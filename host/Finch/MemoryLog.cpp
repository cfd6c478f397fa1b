/*
 * Prefixes each entry with level, then module: level 2, module 7 gives "M2 [7] ".
 */
#include "Finch/MemoryLog.h"

#include "Merlin/VLLogSink.h"

namespace nvq {

void MEMORY_LOG(int module, int level, const std::string& message) {
  VLLogSink::shared().write("M" + std::to_string(level) + " [" + std::to_string(module) + "] ", message);
}

}  // namespace nvq

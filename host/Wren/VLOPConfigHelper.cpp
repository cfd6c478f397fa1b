/*
 * Keeps the process's one presence configuration.
 */
#include "Wren/VLOPConfigHelper.h"

VLOPConfigHelper& VLOPConfigHelper::defaultOPConfig() {
  static auto* config = new VLOPConfigHelper();
  return *config;
}

namespace wren_controls {
// Assigns over the shared object, so references to it stay valid.
void resetOPConfig() { VLOPConfigHelper::defaultOPConfig() = VLOPConfigHelper(); }
}  // namespace wren_controls

/*
 * Builds a facade's log message and function name from its class and selector, neither of which
 * may be null.
 */
#include "Avatar/VLRealisticAvatarLog.h"

#include "Merlin/VLLogger.h"

void VLRealisticAvatarLog(const char* className, const char* selector, const std::string& message, int line) {
  std::string name(className);
  VLLogger::getLogger()->ts_infoLog("[" + name + "] " + message, "VeltSetting", "-[" + name + " " + selector + "]",
                                    line);
}

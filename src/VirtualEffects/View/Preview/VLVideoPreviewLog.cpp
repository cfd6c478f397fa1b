/*
 * Sends a preview's log line to the shared logger, tagged VeltSetting.
 */
#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

#include "Merlin/VLLogger.h"

void VLVideoPreviewLog::operator()(const std::string& message, int line) const {
  VLLogger::getLogger()->ts_infoLog(message, "VeltSetting", function, line);
}

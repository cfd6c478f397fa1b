#include "Merlin/VLLogger.h"

#include "Merlin/VLLogSink.h"

VLLogger* VLLogger::getLogger() {
  static VLLogger logger;
  return &logger;
}

void VLLogger::ts_infoLog(const std::string& message, const std::string& moduleName, const std::string& function,
                          int line) {
  VLLogSink::shared().write("I " + moduleName + " " + function + ":" + std::to_string(line) + " " + message);
}

void VLLogger::infoLog(const std::string& message, const std::string& moduleName, const std::string& function,
                       int line) {
  ts_infoLog(message, moduleName, function, line);
}

void VLLogger::infoLog(const std::string& message) { VLLogSink::shared().write("I " + message); }

void VLLogger::ptMemoryLog(const std::string& message) { VLLogSink::shared().write("M " + message); }

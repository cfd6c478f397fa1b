#pragma once

#include <string>

// The user-interface classes' logger. Each call writes one line:
// "<level> <module> <function>:<line> <message>".
class VLLogger {
 public:
  static VLLogger* getLogger();

  void ts_infoLog(const std::string& message, const std::string& moduleName, const std::string& function, int line);
  void infoLog(const std::string& message, const std::string& moduleName, const std::string& function, int line);
  void infoLog(const std::string& message);
  void ptMemoryLog(const std::string& message);
};

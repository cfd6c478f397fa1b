#pragma once

#include <string>
#include <string_view>

// The user-interface classes' logger. Each call writes one line:
// "<level> <module> <function>:<line> <message>".
class VLLogger {
 public:
  static VLLogger* getLogger();

  void ts_infoLog(const std::string& message, const std::string& moduleName, std::string_view function, int line);
  void infoLog(const std::string& message, const std::string& moduleName, std::string_view function, int line);
  void infoLog(const std::string& message);
  void ptMemoryLog(const std::string& message);

  // The text with its personal or secret parts masked, for log lines. An
  // address keeps its scheme, host and file name; its user, path folders,
  // query and fragment are masked. Other text keeps its first and last
  // character.
  static std::string rotatePIINSString(const std::string& text);

  // Whether this client keeps no logs (a fact of the deployment; NO unless set).
  static bool isNoLogClient();
  static void setNoLogClientForTesting(bool on);
  static void resetForTesting() { setNoLogClientForTesting(false); }

 private:
  bool noLogClient_ = false;
};

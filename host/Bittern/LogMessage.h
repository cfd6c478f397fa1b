#pragma once

#include <sstream>
#include <string>

namespace logging {

// Minimum level written; traces (level 2) also need trace logging on.
int GetMinLogLevel();
void SetMinLogLevel(int level);
bool IsTraceLoggingEnabled();
void SetTraceLoggingEnabled(bool enabled);
bool ShouldLog(int level);

// One line per object, written when it is destroyed:
//   logging::LogMessage(__FILE__, __LINE__, 2).stream() << "[file::func] text";
class LogMessage {
 public:
  LogMessage(const char* file, int line, int level);
  ~LogMessage();
  std::ostream& stream() { return stream_; }

 private:
  std::string file_;
  int line_;
  int level_;
  std::ostringstream stream_;
};

}  // namespace logging

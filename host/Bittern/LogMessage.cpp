/*
 * Gathers one line in a stream and hands it to the shared log sink when the object dies, if the
 * process-wide settings let its level through at that moment.
 */
#include "Bittern/LogMessage.h"

#include <atomic>

#include "Merlin/VLLogSink.h"

namespace logging {
namespace {
std::atomic<int> gMinLevel{1};
std::atomic<bool> gTrace{true};
}  // namespace

int GetMinLogLevel() { return gMinLevel; }
void SetMinLogLevel(int level) { gMinLevel = level; }
bool IsTraceLoggingEnabled() { return gTrace; }
void SetTraceLoggingEnabled(bool enabled) { gTrace = enabled; }
bool ShouldLog(int level) {
  // Levels up to 2 pass or fail together: with tracing on and a minimum of 2 a level 1 line still
  // passes, while a minimum of 3 stops them all.
  if (level <= 2) return gTrace && gMinLevel < 3;
  return gMinLevel <= level;
}

LogMessage::LogMessage(const char* file, int line, int level) : file_(file ? file : ""), line_(line), level_(level) {}

LogMessage::~LogMessage() {
  if (!ShouldLog(level_)) return;
  auto slash = file_.find_last_of('/');
  std::string base = slash == std::string::npos ? file_ : file_.substr(slash + 1);
  VLLogSink::shared().write("L" + std::to_string(level_) + " " + base + ":" + std::to_string(line_) + " ",
                            stream_.str());
}

}  // namespace logging

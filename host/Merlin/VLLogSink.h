#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/VLLineRecord.h"

// The process's log: one line per call, appended to a file when one is set
// (created readable by this user alone, and kept open), and kept in memory
// while a test captures. Shared by every logging front end
// of the host (VLLogger, logging::LogMessage, the memory log).
class VLLogSink {
 public:
  static VLLogSink& shared();

  void write(const std::string& line) { write(std::string_view(), line); }
  // A line of a prefix and a message, joined without a string of its own.
  void write(std::string_view prefix, std::string_view message);
  void setFilePath(const std::filesystem::path& path);
  void setEchoToStderr(bool echo);

  // Capture for tests.
  void startCapture();
  std::vector<std::string> capturedLines();
  // The captured lines, emptying the capture.
  std::vector<std::string> takeCapturedLines();
  bool contains(const std::string& fragment);

 private:
  std::mutex mutex_;
  std::filesystem::path file_;
  int fd_ = -1;
  bool echo_ = false;
  bool capturing_ = false;
  VLLineRecord captured_;
};

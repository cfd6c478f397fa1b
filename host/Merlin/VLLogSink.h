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
//
// A line holds what a web page or a peer wrote as text, so what every copy
// of it gets (file, echo, capture) is made safe first: control characters
// (0x00-0x1f, 0x7f), the backslash and bytes that are not UTF-8 become
// "\xNN", so no text starts a line of its own; a message longer than
// kMaxMessageBytes is cut there, with "...(N bytes)" after it.
class VLLogSink {
 public:
  static constexpr std::size_t kMaxMessageBytes = 4096;

  static VLLogSink& shared();

  void write(const std::string& line) { write(std::string_view(), line); }
  // A line of a prefix (level, module, place) and a message, joined without
  // a string of its own when neither needs escaping; only the message counts
  // towards the cut.
  void write(std::string_view prefix, std::string_view message);

  // The text with the bytes a line may not hold written as "\xNN": those
  // above, or with asciiOnly every byte outside printable ASCII.
  static void appendEscaped(std::string& out, std::string_view text, bool asciiOnly = false);
  // NO, with the system's reason, when the file cannot be opened for
  // appending (a folder, a folder it cannot make, no right to write): no
  // file is kept then. An empty path keeps none.
  bool setFilePath(const std::filesystem::path& path, std::string* error = nullptr);
  // With a process named ("main 4242"), each line of the file starts with
  // its time (UTC, to the millisecond) and that name, so a file several
  // processes share reads; the echo and the capture keep their form.
  void setFileProcessName(std::string name);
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
  std::string processName_;
  bool echo_ = false;
  bool capturing_ = false;
  VLLineRecord captured_;
};

#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VeltHostOutputBuffer;

// Plays the host application: runs commands, one per line, against the
// loaded module and the simulated host's controls. The commands are the
// command files' own (VeltHostCommand.h).
class VeltHostScript {
 public:
  struct Options {
    // The module's log lines go to standard error, so standard output holds
    // the commands' results alone.
    bool logToStderr = false;
    // "0x..." values printed as "0x?", so two runs compare with diff.
    bool maskPointers = false;
  };
  VeltHostScript(std::ostream& out, Options options);
  ~VeltHostScript();
  VeltHostScript(const VeltHostScript&) = delete;
  VeltHostScript& operator=(const VeltHostScript&) = delete;

  // Answers NO when a command failed; the script goes on after a failure. A
  // failed command's reason (the one it gave VeltHostRefuse, else the last
  // line it printed, else its usage) is printed as it was, and again on
  // standard error as "error: line N: ...". Lines count from the first given
  // to this runner.
  bool run(std::istream& in);
  bool runLine(const std::string& line);
  // Says on standard error which lines failed; NO when any did.
  bool reportFailures();
  static std::string help();
  static const char* tour();
  // The registered command nearest a mistyped name, when one is near.
  static std::optional<std::string> nearestCommand(const std::string& name);
  // Lets what the last command started on the pool, the settings service's
  // thread and the main queue finish, so what it logs lands under it.
  static void settle();

 private:
  void fail(const std::string& reason);

  std::ostream& out_;
  Options options_;
  std::unique_ptr<VeltHostOutputBuffer> buffer_;
  std::streambuf* original_ = nullptr;
  std::size_t lineNumber_ = 0;
  std::vector<std::size_t> failedLines_;
};

#pragma once

#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string>

// Plays the host application: runs commands, one per line, against the
// loaded module and the simulated host's controls. The commands are the
// command files' own (VeltHostCommand.h).
class VeltHostScript {
 public:
  explicit VeltHostScript(std::ostream& out);
  ~VeltHostScript();
  VeltHostScript(const VeltHostScript&) = delete;
  VeltHostScript& operator=(const VeltHostScript&) = delete;

  // Answers NO when a command failed; the script goes on after a failure. A
  // failed command that printed nothing was given the wrong words and is
  // followed by its usage line; one that could not act says why itself.
  bool run(std::istream& in);
  bool runLine(const std::string& line);
  static std::string help();
  static const char* tour();

 private:
  std::ostream& out_;
  // Between the stream and its buffer: counts what commands print.
  std::unique_ptr<std::streambuf> counter_;
  std::streambuf* original_ = nullptr;
};

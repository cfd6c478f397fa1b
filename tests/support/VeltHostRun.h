#pragma once

#include <map>
#include <string>

// Runs a lone velt-host (beside the test program) over a script and answers
// what it printed, output and errors together. Each entry of `files` is
// written to a file of its own, and the variable it names is set to that
// file's path for the run.
struct VeltHostRun {
  std::string output;
  bool exitedCleanly = false;
};
VeltHostRun runVeltHostScript(const std::string& script, const std::map<std::string, std::string>& files = {});

// A path quoted for the shell.
std::string shellQuoted(const std::string& path);

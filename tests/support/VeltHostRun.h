#pragma once

#include <map>
#include <string>

// Runs a lone velt-host (beside the test program) over a script and answers
// what it printed, output and errors together. Its user defaults start
// empty and go with the run. Each entry of `files` is
// written to a file of its own, and the variable it names is set to that
// file's path for the run. Arguments go before the script's (shell words).
struct VeltHostRun {
  std::string output;
  bool exitedCleanly = false;
};
VeltHostRun runVeltHostScript(const std::string& script, const std::map<std::string, std::string>& files = {},
                              const std::string& arguments = {});

// velt-host run with the arguments alone (shell words, "{script}" standing
// for a file holding the script), its two streams apart; `environment` goes
// before it (shell words).
struct VeltHostStreams {
  std::string output;
  std::string errors;
  int exitCode = -1;
};
VeltHostStreams runVeltHostArguments(const std::string& arguments, const std::string& script = {},
                                     const std::string& environment = {});

// What velt-host printed apart from the commands it echoes ("> ...").
inline std::string printedWithoutCommands(const std::string& output) {
  std::string printed;
  for (std::size_t at = 0; at < output.size();) {
    auto end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    if (output.compare(at, 2, "> ") != 0) printed.append(output, at, end - at).push_back('\n');
    at = end + 1;
  }
  return printed;
}

// A path quoted for the shell.
std::string shellQuoted(const std::string& path);

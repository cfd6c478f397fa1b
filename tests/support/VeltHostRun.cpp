/*
 * Runs velt-host through the shell in a fresh temporary folder that holds its script and
 * configuration and is removed once the output is in memory. One runner reads both streams through
 * a single pipe; the other sends them to two files and reads those after the exit. If the folder
 * cannot be made, both answer their default result, which reads as a failed run.
 */
#include "support/VeltHostRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Foundation/NSBundle.h"

std::string shellQuoted(const std::string& path) {
  std::string quoted = "'";
  // Within single quotes only the quote itself is special: it's becomes 'it'\''s', which closes
  // the string, adds an escaped quote and opens it again.
  for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

VeltHostRun runVeltHostScript(const std::string& script, const std::map<std::string, std::string>& files,
                              const std::string& arguments) {
  VeltHostRun run;
  char pattern[] = "/tmp/velt-script-XXXXXX";
  if (!::mkdtemp(pattern)) return run;
  const std::filesystem::path dir = pattern;
  // The stream is a temporary, so the file is written out and closed before the command starts.
  std::ofstream(dir / "script.txt") << script;
  // User defaults of the run's own, as a new user's: what another run (or a
  // run of another worktree under the same user) stored is not read here.
  std::string environment = "XDG_CONFIG_HOME=" + shellQuoted((dir / "config").string()) + " ";
  for (const auto& [name, content] : files) {
    std::ofstream(dir / name) << content;
    // The name serves as file name and as shell variable, so it must be valid as both.
    environment += name + "=" + shellQuoted((dir / name).string()) + " ";
  }
  const auto host = NSBundle::executablePath().parent_path() / "velt-host";
  const std::string command = environment + shellQuoted(host.string()) + " " + arguments + " --script " +
                              shellQuoted((dir / "script.txt").string()) + " 2>&1 </dev/null";
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // Reads to the end of the output before pclose, so a full pipe cannot leave the child stuck.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) run.output.append(buffer, n);
    int status = ::pclose(pipe);
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return run;
}

namespace {
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

VeltHostStreams runVeltHostArguments(const std::string& arguments, const std::string& script,
                                     const std::string& environment) {
  VeltHostStreams run;
  char pattern[] = "/tmp/velt-args-XXXXXX";
  if (!::mkdtemp(pattern)) return run;
  const std::filesystem::path dir = pattern;
  std::ofstream(dir / "script.txt") << script;
  std::string words = arguments;
  for (auto at = words.find("{script}"); at != std::string::npos; at = words.find("{script}"))
    words.replace(at, 8, shellQuoted((dir / "script.txt").string()));
  const auto host = NSBundle::executablePath().parent_path() / "velt-host";
  // The caller's assignments come after XDG_CONFIG_HOME, so one for the same variable wins.
  const std::string command = "XDG_CONFIG_HOME=" + shellQuoted((dir / "config").string()) + " " + environment + " " +
                              shellQuoted(host.string()) + " " + words + " >" + shellQuoted((dir / "out").string()) +
                              " 2>" + shellQuoted((dir / "err").string()) + " </dev/null";
  int status = std::system(command.c_str());
  // exitCode stays -1 when no child could be made or a signal ended the shell.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.output = contents(dir / "out");
  run.errors = contents(dir / "err");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return run;
}

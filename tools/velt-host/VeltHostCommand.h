#pragma once

// velt-host's commands: each command file adds its own when velt-host
// starts, with a constant at namespace scope,
//   const bool kRegistered = VeltHostRegisterCommands(kHelpRank, {{"name", {"usage", "summary", run}}, ...});
// and no other file names them. Help lists the files' commands by their
// help rank (each file takes a rank of its own), a file's in the order it
// gives them.

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct VeltHostCommand {
  std::string usage;
  std::string summary;
  // NO when the command failed; one that printed nothing was given the wrong
  // words, and the runner prints its usage.
  std::function<bool(const std::vector<std::string>& args)> run;
};
using VeltHostCommandList = std::vector<std::pair<std::string, VeltHostCommand>>;

// Always YES; a second file of one help rank aborts, so help's order never
// rests on the link's.
bool VeltHostRegisterCommands(int helpRank, VeltHostCommandList commands);

// Answers NO, having noted why the command failed: the runner reports the
// reason as the command's error. A command that prints its reason as its
// last line and answers NO needs none.
bool VeltHostRefuse(const std::string& reason);
// The reason noted since the last call, emptied (the runner's).
std::string VeltHostTakeRefusal();

// Every command in help's order. The runner checks that no name comes twice.
const VeltHostCommandList& VeltHostRegisteredCommands();

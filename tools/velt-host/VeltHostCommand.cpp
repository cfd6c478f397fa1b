
/*
 * Collects the command files' lists in a map keyed by help rank and joins them, lowest rank first,
 * into one list. That list is built once, on the first request, so a file that registers later
 * would not appear in it.
 */
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

#include "VeltHostCommand.h"

namespace {
// Made on first use: the files' constants register before main in no known order.
std::map<int, VeltHostCommandList>& byRank() {
  // Never deleted, so the map also outlives the destructors of other static objects.
  static auto* files = new std::map<int, VeltHostCommandList>();
  return *files;
}
std::string& refusal() {
  static auto* reason = new std::string();
  return *reason;
}
}  // namespace

bool VeltHostRefuse(const std::string& reason) {
  refusal() = reason;
  return false;
}

// Reads and clears in one step, so a reason is not reported again for a later command.
std::string VeltHostTakeRefusal() { return std::exchange(refusal(), std::string()); }

bool VeltHostRegisterCommands(int helpRank, VeltHostCommandList commands) {
  // emplace keeps the list already there and reports false when the rank is taken.
  if (!byRank().emplace(helpRank, std::move(commands)).second) {
    std::cerr << "velt-host: two command files take help rank " << helpRank << "\n";
    std::abort();
  }
  return true;
}

const VeltHostCommandList& VeltHostRegisteredCommands() {
  static const VeltHostCommandList all = [] {
    VeltHostCommandList list;
    for (const auto& [rank, commands] : byRank()) list.insert(list.end(), commands.begin(), commands.end());
    return list;
  }();
  return all;
}

#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Darwin/sysctl.h"

namespace darwin_controls {
struct Process {
  pid_t pid;
  std::string command;
  uid_t uid;
};
// The table sysctl answers from; nullopt: this machine's processes.
void setProcessTable(std::optional<std::vector<Process>> table);
// Failures: the size query or the fetch fails (EIO); the fetch answers
// ENOMEM once (as when the table grew between the calls).
void failSizeQuery(bool on);
void failFetch(bool on);
void answerENOMEMOnce();
// How many times the table was fetched.
int fetchCount();
// A user the database knows besides the machine's.
void addUser(uid_t uid, const std::string& name);
// The draws arc4random_uniform gives next, in order (each taken below its
// bound); after them it draws at random again.
void setUniformDraws(std::vector<std::uint32_t> values);
std::size_t pendingUniformDraws();
void resetUniformDraws();
void reset();
}  // namespace darwin_controls

#pragma once

#include <sys/types.h>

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
void reset();
}  // namespace darwin_controls

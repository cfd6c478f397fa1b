/*
 * Answers process table, user and system root queries from one mutex-guarded state that tests can
 * override through darwin_controls. A valid sysctl call builds fresh kinfo_proc records, from the
 * set table if there is one and from procfs otherwise, then reports their size or copies them out.
 * User lookups try the added users before the machine's database.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#include "Darwin/Controls.h"
#include "Darwin/SystemRoot.h"
#include "Darwin/pwd.h"
#include "Darwin/sysctl.h"

namespace {
struct State {
  std::mutex mutex;
  std::optional<std::vector<darwin_controls::Process>> table;
  bool failSize = false, failFetch = false, enomemOnce = false;
  int fetches = 0;
  std::string systemRoot;
  // The name is stored beside its passwd because pw_name points into it; map nodes do not move, so
  // adding other users leaves those pointers valid.
  std::map<uid_t, std::pair<std::string, passwd>> users;
};
State& state() {
  static auto* s = new State();
  return *s;
}

// The effective uid is the second of /proc/<pid>/status's Uid line.
std::vector<darwin_controls::Process> machineProcesses() {
  std::vector<darwin_controls::Process> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const auto name = entry.path().filename().string();
    // Process directories have all-digit names; entries such as "meminfo" are passed over.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream status(entry.path() / "status");
    std::string line, command;
    // Stays -1 when no Uid line can be read, for instance because the process ended during the
    // scan, and the entry is then dropped.
    long uid = -1;
    while (std::getline(status, line)) {
      if (line.rfind("Name:", 0) == 0) command = line.substr(line.find_first_not_of(" \t", 5));
      if (line.rfind("Uid:", 0) == 0) {
        std::istringstream fields(line.substr(4));
        long real;
        fields >> real >> uid;
      }
    }
    if (uid >= 0) out.push_back({static_cast<pid_t>(std::stol(name)), command, static_cast<uid_t>(uid)});
  }
  return out;
}

// Must be called with the state mutex held. A set but empty table gives zero records; only an
// unset one falls back to the machine.
std::vector<kinfo_proc> records() {
  auto processes = state().table ? *state().table : machineProcesses();
  std::vector<kinfo_proc> out(processes.size());
  for (std::size_t i = 0; i < processes.size(); ++i) {
    out[i].kp_proc.p_pid = processes[i].pid;
    // Copies at most MAXCOMLEN bytes into a zeroed array one byte longer, so the name stays
    // terminated: a 20-character command keeps its first 16.
    std::strncpy(out[i].kp_proc.p_comm, processes[i].command.c_str(), MAXCOMLEN);
    out[i].kp_eproc.e_ucred.cr_uid = processes[i].uid;
  }
  return out;
}
}  // namespace

int darwin::sysctl(const int* name, unsigned namelen, void* oldp, std::size_t* oldlenp, const void* newp,
                   std::size_t newlen) {
  if (!name || namelen != 3 || name[0] != CTL_KERN || name[1] != KERN_PROC || name[2] != KERN_PROC_ALL || !oldlenp ||
      newp || newlen) {
    errno = EINVAL;
    return -1;
  }
  std::lock_guard lock(state().mutex);
  auto table = records();
  std::size_t needed = table.size() * sizeof(kinfo_proc);
  // A size query is not counted as a fetch and leaves a pending one-time ENOMEM in place.
  if (!oldp) {
    if (state().failSize) {
      errno = EIO;
      return -1;
    }
    *oldlenp = needed;
    return 0;
  }
  ++state().fetches;
  if (state().failFetch) {
    errno = EIO;
    return -1;
  }
  // The exchange clears the one-time failure as it reads it, so a retry depends on the buffer size
  // alone. On ENOMEM *oldlenp keeps the caller's value.
  if (std::exchange(state().enomemOnce, false) || needed > *oldlenp) {
    errno = ENOMEM;
    return -1;
  }
  // An empty vector may have a null data pointer, which memcpy must not be given.
  if (needed) std::memcpy(oldp, table.data(), needed);
  *oldlenp = needed;
  return 0;
}

const struct passwd* darwin::getpwuid(uid_t uid) {
  {
    std::lock_guard lock(state().mutex);
    auto it = state().users.find(uid);
    if (it != state().users.end()) return &it->second.second;
  }
  return ::getpwuid(uid);
}

std::string darwin::systemRootPath() {
  std::lock_guard lock(state().mutex);
  return state().systemRoot;
}

void darwin::setSystemRootPath(const std::string& prefix) {
  std::lock_guard lock(state().mutex);
  state().systemRoot = prefix;
}

namespace darwin_controls {
void setProcessTable(std::optional<std::vector<Process>> table) {
  std::lock_guard lock(state().mutex);
  state().table = std::move(table);
}
void failSizeQuery(bool on) {
  std::lock_guard lock(state().mutex);
  state().failSize = on;
}
void failFetch(bool on) {
  std::lock_guard lock(state().mutex);
  state().failFetch = on;
}
void answerENOMEMOnce() {
  std::lock_guard lock(state().mutex);
  state().enomemOnce = true;
}
int fetchCount() {
  std::lock_guard lock(state().mutex);
  return state().fetches;
}
void addUser(uid_t uid, const std::string& name) {
  std::lock_guard lock(state().mutex);
  auto& entry = state().users[uid];
  entry.first = name;
  entry.second = {};
  // Set after the name is stored, since assigning to the string can move its buffer.
  entry.second.pw_name = entry.first.data();
  entry.second.pw_uid = uid;
}
void reset() {
  std::lock_guard lock(state().mutex);
  state().table.reset();
  state().failSize = state().failFetch = state().enomemOnce = false;
  state().fetches = 0;
  state().users.clear();
  state().systemRoot.clear();
  resetUniformDraws();
}
}  // namespace darwin_controls

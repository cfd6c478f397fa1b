/*
 * Runs a sequence of administrator steps behind one prompt: runPrivileged gives the caller's
 * sequence a step runner, which checks each step's paths, dispatches on argv[0] and records the
 * status. Only mkdir, cp and rm start a process; codesign and plutil are answered in-process for
 * one exact argument shape each, and kextunload and kill just report success. The first failing
 * step decides the result's code and text. Test settings and the step record are guarded by
 * mutex_, which is not held while a step runs.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>

#include "Darwin/SystemRoot.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Kestrel/VLAuthentication.h"
#include "Merlin/VLCodeSignature.h"
#include "Merlin/VQBundleHelper.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
constexpr const char* kAnchor = "anchor apple generic";
constexpr int kCheckFailed = 1;
constexpr int kUnknownProgram = 127;

bool isInside(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  auto p = fs::weakly_canonical(path, ec);
  auto f = fs::weakly_canonical(folder, ec);
  // Compares whole path components, not characters, so /a/bc is not inside /a/b, while a folder
  // counts as inside itself.
  auto [end, _] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return end == f.end();
}

// Every path argument lies under the system root or in the application bundle.
bool pathsAllowed(const std::vector<std::string>& argv) {
  auto root = darwin::systemRootPath();
  auto bundle = NSBundle::mainBundlePath();
  // Starts at 1 because argv[0] is the program, which need not lie in either folder.
  for (std::size_t i = 1; i < argv.size(); ++i) {
    if (argv[i].empty() || argv[i][0] != '/') continue;
    if (root.empty() || isInside(argv[i], root) || isInside(argv[i], bundle)) continue;
    return false;
  }
  return true;
}

int spawn(const std::vector<std::string>& argv) {
  std::vector<char*> raw;
  // posix_spawn wants writable char pointers; raw points into these strings, so copy must stay
  // unchanged until the call is done.
  std::vector<std::string> copy = argv;
  for (auto& a : copy) raw.push_back(a.data());
  raw.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // No PATH search happens here, so argv[0] has to be a full path. A failure comes back as the
  // return value, not in errno.
  int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return kUnknownProgram;
  int status = 0;
  // A signal can interrupt the wait before the child ends; repeating it reaps the child and reads
  // its real status.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal has no exit status and counts as a failed check.
  return WIFEXITED(status) ? WEXITSTATUS(status) : kCheckFailed;
}

// The quoted string after the marker, its \ escapes undone.
std::optional<std::string> quotedAfter(const std::string& text, const std::string& marker) {
  auto at = text.find(marker);
  if (at == std::string::npos) return std::nullopt;
  at += marker.size();
  if (at >= text.size() || text[at] != '"') return std::nullopt;
  std::string value;
  for (++at; at < text.size(); ++at) {
    // The character after a backslash is taken as it is, so "AB\"C" yields AB"C and the inner
    // quote does not end the value. Text without a closing quote yields nothing.
    if (text[at] == '\\' && at + 1 < text.size()) {
      value.push_back(text[++at]);
    } else if (text[at] == '"') {
      return value;
    } else {
      value.push_back(text[at]);
    }
  }
  return std::nullopt;
}

// codesign -v --verbose=4 -R=<requirement> <path>
int codesign(const std::vector<std::string>& argv) {
  if (argv.size() != 5 || argv[1] != "-v" || argv[2] != "--verbose=4" || argv[3].rfind("-R=", 0) != 0)
    return kCheckFailed;
  auto requirement = argv[3].substr(3);
  auto team = quotedAfter(requirement, "certificate leaf[subject.OU] = ");
  auto authority = quotedAfter(requirement, "certificate leaf[subject.CN] = ");
  if (requirement.rfind(kAnchor, 0) != 0 || !team || !authority) return kCheckFailed;
  // Having no verified signer, or an empty team or authority in the requirement, counts as a
  // mismatch.
  auto signer = VLCodeSignature::verifiedSigner(argv[4], VQBundleHelper::veltCodeSignPublicKey());
  bool matches =
      signer && !team->empty() && !authority->empty() && signer->team == *team && signer->authority == *authority;
  return matches ? 0 : kCheckFailed;
}

// plutil -extract <key> xml1 -o - <path>
VLPrivilegedStep plutil(const std::vector<std::string>& argv) {
  if (argv.size() != 7 || argv[1] != "-extract" || argv[3] != "xml1" || argv[4] != "-o" || argv[5] != "-")
    return {kCheckFailed, {}};
  auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(argv[6]);
  // argv[2] is looked up as one top-level key, and only a string value is extracted; a missing key
  // or another type fails the step.
  if (!list || !list->is_object() || !list->contains(argv[2]) || !(*list)[argv[2]].is_string())
    return {kCheckFailed, {}};
  auto extracted = NSPropertyListSerialization::dataWithPropertyList((*list)[argv[2]]);
  if (!extracted) return {kCheckFailed, {}};
  return {0, *extracted};
}

VLPrivilegedStep runStep(const std::vector<std::string>& argv) {
  if (argv.empty()) return {kUnknownProgram, {}};
  const auto& program = argv[0];
  if (program == "/sbin/kextunload" || program == "/bin/kill") return {0, {}};  // never unloads or kills
  if (program == "codesign") return {codesign(argv), {}};
  if (program == "plutil") return plutil(argv);
  if (program == "/bin/mkdir" || program == "/bin/cp" || program == "/bin/rm") return {spawn(argv), {}};
  return {kUnknownProgram, {}};
}
}  // namespace

VLPrivilegedResult VLAuthentication::runPrivileged(const std::function<bool(const VLPrivilegedStepRunner&)>& sequence) {
  // A declined prompt returns before the sequence is called, so no step runs or is recorded.
  if (!prompt("privileged", "")) return {kVLPrivilegedDeclined, "The administrator prompt was declined"};
  VLPrivilegedResult result;
  int count = 0;
  // Captures this call's locals by reference, so the sequence must not keep the runner after
  // runPrivileged returns.
  auto step = [&](const std::vector<std::string>& argv) {
    int failing = 0, failingCode = 0;
    {
      std::lock_guard lock(mutex_);
      failing = failingStep_;
      failingCode = failingCode_;
    }
    VLPrivilegedStep ran;
    // The count is raised before the comparison, so the first step is 1 and a failingStep_ of 0
    // matches none. A simulated failure comes before the path check and runs nothing.
    if (++count == failing)
      ran = {failingCode ? failingCode : kCheckFailed, {}};
    else if (!pathsAllowed(argv))
      ran = {kCheckFailed, {}};
    else
      ran = runStep(argv);
    {
      std::lock_guard lock(mutex_);
      // Steps refused for their paths are recorded too.
      steps_.push_back({argv, ran.status});
    }
    if (ran.status != 0 && result.code == 0) {
      // With step 2 set to fail with code 7, the run's code is 7; another failing step gives
      // kVLPrivilegedStepFailed, and its own status appears only in the text.
      result.code = count == failing && failingCode ? failingCode : kVLPrivilegedStepFailed;
      result.errorDescription = argv[0] + " failed with status " + std::to_string(ran.status);
    }
    return ran;
  };
  // A failed step fails the run even if the sequence answers true; this branch covers a false
  // answer when every step had status 0.
  if (!sequence(step) && result.code == 0) {
    result.code = kVLPrivilegedStepFailed;
    result.errorDescription = "a check of the sequence failed";
  }
  return result;
}

int VLAuthentication::vl_getPID(const std::string& processName) {
  std::lock_guard lock(mutex_);
  // Answers from the table that setPIDForTesting fills; no running process is looked up.
  auto it = pids_.find(processName);
  return it == pids_.end() ? 0 : it->second;
}

void VLAuthentication::setPIDForTesting(const std::string& processName, int pid) {
  std::lock_guard lock(mutex_);
  pids_[processName] = pid;
}

void VLAuthentication::failStepForTesting(int step, int code) {
  std::lock_guard lock(mutex_);
  failingStep_ = step;
  failingCode_ = code;
}

std::vector<VLAuthentication::RanStep> VLAuthentication::stepsForTesting() {
  std::lock_guard lock(mutex_);
  return steps_;
}

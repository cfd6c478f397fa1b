#pragma once

#include <functional>
#include <string>
#include <vector>

// One privileged step: a program and its whole argument vector (argv[0] is
// the program). Paths are arguments of their own, never joined into text.
struct VLPrivilegedStep {
  int status = 0;      // the program's exit status; 0 is success
  std::string output;  // what it printed
};
using VLPrivilegedStepRunner = std::function<VLPrivilegedStep(const std::vector<std::string>& argv)>;

// How a privileged run ended: code 0 when every step succeeded, 1 when the
// user declined the prompt, kVLPrivilegedStepFailed when a step failed.
struct VLPrivilegedResult {
  int code = 0;
  std::string errorDescription;
};
inline constexpr int kVLPrivilegedDeclined = 1;
inline constexpr int kVLPrivilegedStepFailed = 7;

#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/RecordLimit.h"
#include "Kestrel/VLPrivilegedRunner.h"

// Asked for the text of the administrator prompt.
class VLAuthenticationDelegate {
 public:
  virtual ~VLAuthenticationDelegate() = default;
  virtual std::string vl_authenticationGetPromptText() { return {}; }
};

// Removes and copies with administrator rights after the system's prompt.
// Headless: each prompt is recorded with the delegate's text, and the user's
// answer is a setting; an approved operation runs with the rights this
// process has, past any refusal a test set on the file manager.
class VLAuthentication {
 public:
  static VLAuthentication& sharedInstance();

  void setDelegate(std::weak_ptr<VLAuthenticationDelegate> delegate);
  bool authRemovePath(const std::string& path);
  bool authCopyPath(const std::string& source, const std::string& toPath);

  // One authorisation for a whole run: one prompt with the delegate's text,
  // then the sequence runs its steps through the step runner and answers
  // NO at the first failure. mkdir, cp and rm really run (spawned with the
  // argument vector, no shell), "codesign" checks a detached signature's
  // signer against the requirement's quoted values, "plutil" extracts a
  // key of an XML property list; kextunload and kill are only recorded. A
  // step naming a path outside the system root and the application bundle
  // fails without running. A sequence that answers NO without a failed step
  // (a check of its own) fails the run too.
  VLPrivilegedResult runPrivileged(const std::function<bool(const VLPrivilegedStepRunner& step)>& sequence);
  // The pid of the running process of that name; 0 when unknown.
  int vl_getPID(const std::string& processName);

  // Simulated host.
  struct Prompt {
    std::string operation;  // "remove" or "copy"
    std::string path;
    std::string text;
  };
  void setUserApprovesForTesting(bool approves);
  // What vl_getPID answers for a name.
  void setPIDForTesting(const std::string& processName, int pid);
  // Step n (from 1, counting every step asked for) fails with the code.
  void failStepForTesting(int step, int code);
  // Every step asked for, in order, with its status.
  struct RanStep {
    std::vector<std::string> argv;
    int status;
  };
  std::vector<RanStep> stepsForTesting();
  std::vector<Prompt> promptsForTesting();
  void resetForTesting();

 private:
  bool prompt(const std::string& operation, const std::string& path);

  std::mutex mutex_;
  std::weak_ptr<VLAuthenticationDelegate> delegate_;
  bool approves_ = true;
  VLRecord<Prompt> prompts_;
  std::map<std::string, int> pids_;
  int failingStep_ = 0, failingCode_ = 0;
  VLRecord<RanStep> steps_;
};

#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

  // Simulated host.
  struct Prompt {
    std::string operation;  // "remove" or "copy"
    std::string path;
    std::string text;
  };
  void setUserApprovesForTesting(bool approves);
  std::vector<Prompt> promptsForTesting();
  void resetForTesting();

 private:
  bool prompt(const std::string& operation, const std::string& path);

  std::mutex mutex_;
  std::weak_ptr<VLAuthenticationDelegate> delegate_;
  bool approves_ = true;
  std::vector<Prompt> prompts_;
};

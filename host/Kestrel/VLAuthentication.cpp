/*
 * Removes and copies paths once the simulated prompt is approved, and records the prompts. Both
 * operations go through prompt(), which stores the delegate's text and returns the preset answer;
 * files change only after a yes. mutex_ is held neither while the delegate is asked nor during
 * file work.
 */
#include "Kestrel/VLAuthentication.h"

#include <filesystem>

#include "Foundation/VLKitShared.h"

namespace fs = std::filesystem;

VLAuthentication& VLAuthentication::sharedInstance() { return *VLKitShared<VLAuthentication>(); }

void VLAuthentication::setDelegate(std::weak_ptr<VLAuthenticationDelegate> delegate) {
  std::lock_guard lock(mutex_);
  delegate_ = std::move(delegate);
}

bool VLAuthentication::prompt(const std::string& operation, const std::string& path) {
  std::shared_ptr<VLAuthenticationDelegate> delegate;
  {
    std::lock_guard lock(mutex_);
    // Locked into a strong reference here but called after the mutex is released, so the delegate
    // may call back into this object without deadlock.
    delegate = delegate_.lock();
  }
  std::string text = delegate ? delegate->vl_authenticationGetPromptText() : std::string();
  std::lock_guard lock(mutex_);
  prompts_.push_back({operation, path, text});
  return approves_;
}

bool VLAuthentication::authRemovePath(const std::string& path) {
  if (path.empty() || !prompt("remove", path)) return false;
  std::error_code ec;
  // Removing a path that does not exist is no error, so it answers true.
  fs::remove_all(path, ec);
  return !ec;
}

bool VLAuthentication::authCopyPath(const std::string& source, const std::string& toPath) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link is still a source. A missing source
  // fails before the user is prompted.
  if (source.empty() || toPath.empty() || !fs::exists(fs::symlink_status(source, ec))) return false;
  if (!prompt("copy", toPath)) return false;
  // The old target goes first, so a copied folder replaces it and is not merged into it.
  fs::remove_all(toPath, ec);
  fs::copy(source, toPath, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  return !ec;
}

void VLAuthentication::setUserApprovesForTesting(bool approves) {
  std::lock_guard lock(mutex_);
  approves_ = approves;
}

std::vector<VLAuthentication::Prompt> VLAuthentication::promptsForTesting() {
  std::lock_guard lock(mutex_);
  return prompts_;
}

void VLAuthentication::resetForTesting() {
  std::lock_guard lock(mutex_);
  delegate_.reset();
  approves_ = true;
  prompts_.clear();
  pids_.clear();
  failingStep_ = failingCode_ = 0;
  steps_.clear();
}

#include "Merlin/VLLogSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "Foundation/VLKitShared.h"

VLLogSink& VLLogSink::shared() { return *VLKitShared<VLLogSink>(); }

void VLLogSink::write(std::string_view prefix, std::string_view message) {
  std::lock_guard lock(mutex_);
  if (echo_)
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(message.size()),
                 message.data());
  if (fd_ >= 0) {
    std::string text;
    text.reserve(prefix.size() + message.size() + 1);
    text.append(prefix).append(message).push_back('\n');
    // One write per line, so lines of several processes sharing the file stay whole.
    for (std::size_t done = 0; done < text.size();) {
      ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
  }
  if (capturing_) captured_.add(prefix, message);
}

void VLLogSink::setFilePath(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  file_ = path;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (file_.empty()) return;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  // A log written before may have been left readable by others.
  if (fd_ >= 0) ::fchmod(fd_, 0600);
}

void VLLogSink::setEchoToStderr(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void VLLogSink::startCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = true;
  captured_.clear();
}

std::vector<std::string> VLLogSink::capturedLines() {
  std::lock_guard lock(mutex_);
  return captured_.lines();
}

std::vector<std::string> VLLogSink::takeCapturedLines() {
  std::lock_guard lock(mutex_);
  return captured_.take();
}

bool VLLogSink::contains(const std::string& fragment) {
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < captured_.size(); ++i)
    if (captured_[i].find(fragment) != std::string_view::npos) return true;
  return false;
}

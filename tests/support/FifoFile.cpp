#include "support/FifoFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace velt_testing {

namespace {

// Long enough for any read that does not wait to be over.
constexpr std::chrono::seconds kPatience{5};

}  // namespace

FifoFile::FifoFile(std::filesystem::path path) : path_(std::move(path)) {
  made_ = ::mkfifo(path_.c_str(), 0600) == 0;
  if (made_) watcher_ = std::thread([this] { watch(); });
}

FifoFile::~FifoFile() {
  waitedOn();
  std::error_code ec;
  if (made_) std::filesystem::remove(path_, ec);
}

bool FifoFile::waitedOn() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  if (watcher_.joinable()) watcher_.join();
  std::lock_guard lock(mutex_);
  return waited_;
}

void FifoFile::watch() {
  std::unique_lock lock(mutex_);
  while (!stop_.wait_for(lock, kPatience, [this] { return stopping_; })) {
    // Opening the writing end without waiting succeeds only while a reader
    // has the FIFO open: that reader has waited all along.
    int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    waited_ = true;
    ::close(fd);
  }
}

}  // namespace velt_testing

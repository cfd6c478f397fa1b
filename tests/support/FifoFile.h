#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace velt_testing {

// A FIFO at a path, as a user may name one "photo.png". A reader that opens
// it blocks until someone writes to it; so while this lives, a reader still
// there after a few seconds is let go (the other end opened and closed, so
// its read ends at once) and waitedOn() answers YES. A reader that never
// waits costs nothing: the watch ends the moment it is asked.
class FifoFile {
 public:
  explicit FifoFile(std::filesystem::path path);
  ~FifoFile();
  FifoFile(const FifoFile&) = delete;
  FifoFile& operator=(const FifoFile&) = delete;

  bool made() const { return made_; }
  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }
  // Stops the watch; whether some reader was found waiting.
  bool waitedOn();

 private:
  void watch();

  std::filesystem::path path_;
  bool made_ = false;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  bool waited_ = false;
  std::thread watcher_;
};

}  // namespace velt_testing

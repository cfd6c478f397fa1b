/*
 * Wraps std::filesystem and POSIX calls so that file-system failures come back as return values,
 * in some methods with an error the caller can collect. Removing, copying and writing without
 * overwriting consult a mutex-guarded list of refused paths, which tests fill and clear. The two
 * writers share one loop that writes the bytes and closes the descriptor; one then renames a
 * finished temporary file over the target, while the other creates the target itself exclusively.
 */
#include "Foundation/NSFileManager.h"

#include "Foundation/NSPathUtilities.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

std::mutex gRefusedMutex;
std::vector<std::filesystem::path> gRefused;

// Drops a trailing slash so that components compare equal: /a/b/ and /a/./b both become /a/b. This
// works on the text alone and does not resolve symbolic links.
std::filesystem::path normalized(const std::filesystem::path& path) {
  auto p = path.lexically_normal();
  return p.has_filename() ? p : p.parent_path();
}

bool isRefused(const std::filesystem::path& path) {
  auto target = normalized(path);
  std::lock_guard lock(gRefusedMutex);
  for (const auto& refused : gRefused) {
    // Compares whole path components, so refusing /a/b covers /a/b/c but not /a/bc. Reaching the
    // end of the refused path means the target is at or under it.
    auto [r, t] = std::mismatch(refused.begin(), refused.end(), target.begin(), target.end());
    if (r == refused.end()) return true;
  }
  return false;
}

NSErrorPtr cocoaError(const std::error_code& ec, const std::string& what) {
  long code = NSFileWriteUnknownError;
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::read_only_file_system)
    code = NSFileWriteNoPermissionError;
  else if (ec == std::errc::no_space_on_device)
    code = NSFileWriteOutOfSpaceError;
  else if (ec == std::errc::no_such_file_or_directory)
    code = NSFileNoSuchFileError;
  return NSError::errorWithDomain(NSCocoaErrorDomain, code, what + ": " + ec.message());
}

// Returns false so a caller can store the error and return in one statement; a null pointer drops
// the error.
bool fail(NSErrorPtr* error, NSErrorPtr value) {
  if (error) *error = std::move(value);
  return false;
}

}  // namespace

NSFileManager& NSFileManager::defaultManager() {
  static NSFileManager manager;
  return manager;
}

std::vector<std::filesystem::path> NSFileManager::desktopDirectoryURLs() const {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as none, since joining it would give the relative path Desktop.
  if (!home || !*home) return {};
  return {std::filesystem::path(home) / "Desktop"};
}

std::vector<std::filesystem::path> NSFileManager::downloadsDirectoryURLs() const {
  auto home = NSHomeDirectory();
  if (home.empty()) return {};
  return {std::filesystem::path(home) / "Downloads"};
}

bool NSFileManager::fileExistsAtPath(const std::filesystem::path& path) const {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool NSFileManager::createDirectoryAtPath(const std::filesystem::path& path, bool withIntermediateDirectories,
                                          std::string* error) const {
  std::error_code ec;
  bool made = withIntermediateDirectories ? std::filesystem::create_directories(path, ec)
                                          : std::filesystem::create_directory(path, ec);
  if (made) return true;
  // Creation reports false without an error code when the folder is already there; only the
  // intermediate form takes that as success.
  if (withIntermediateDirectories && !ec && std::filesystem::is_directory(path, ec)) return true;
  if (error) *error = ec ? ec.message() : "an item already exists at the path";
  return false;
}

bool NSFileManager::removeItemAtPath(const std::filesystem::path& path, NSErrorPtr* error) const {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link can still be removed. This check
  // precedes the refusal, so a missing item reports 4 even under a refused path.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
    return fail(error, cocoaError(std::make_error_code(std::errc::no_such_file_or_directory), path.string()));
  if (isRefused(path))
    return fail(error, cocoaError(std::make_error_code(std::errc::permission_denied), path.string()));
  std::filesystem::remove_all(path, ec);
  if (ec) return fail(error, cocoaError(ec, path.string()));
  return true;
}

bool NSFileManager::copyItemAtPath(const std::filesystem::path& source, const std::filesystem::path& target,
                                   NSErrorPtr* error) const {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(target, ec)))
    return fail(error, NSError::errorWithDomain(NSCocoaErrorDomain, 516, target.string() + ": the item exists"));
  if (isRefused(target))
    return fail(error, cocoaError(std::make_error_code(std::errc::permission_denied), target.string()));
  using std::filesystem::copy_options;
  std::filesystem::copy(source, target, copy_options::recursive | copy_options::copy_symlinks, ec);
  if (ec) return fail(error, cocoaError(ec, source.string()));
  return true;
}

void NSFileManager::setWriteRefusedForTesting(const std::filesystem::path& path) {
  std::lock_guard lock(gRefusedMutex);
  gRefused.push_back(normalized(path));
}

void NSFileManager::clearWriteRefusalsForTesting() {
  std::lock_guard lock(gRefusedMutex);
  gRefused.clear();
}

std::uint64_t NSFileManager::availableDiskSpaceAtPath(const std::filesystem::path& path) const {
  std::error_code error;
  const auto space = std::filesystem::space(path, error);
  return error ? 0 : static_cast<std::uint64_t>(space.available);
}

namespace {
// Writes all of the bytes, then closes the descriptor; NO when either fails.
bool writeAllAndClose(int fd, const char* data, std::size_t left) {
  bool ok = true;
  // write may take fewer bytes than asked: if 6 of 10 go, the next pass sends the remaining 4. A
  // call interrupted by a signal is repeated; a result of 0 counts as failure.
  while (ok && left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  // close stands first in the expression, so the descriptor is released even after a failed write,
  // and its own error fails the whole write.
  return ::close(fd) == 0 && ok;
}
}  // namespace

bool NSFileManager::writeAtomically(const std::filesystem::path& path, const std::string& contents) const {
  // A name no other writer uses: this process's id and a count of its own.
  static std::atomic<unsigned long> count = 0;
  // For /a/f in process 41 the first name is /a/f.41.1.tmp. Staying in the target's folder lets
  // rename replace it in one step.
  std::string temporary = path.string() + "." + std::to_string(::getpid()) + "." + std::to_string(++count) + ".tmp";
  // The mode a plain new file gets; open applies the process's mask.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAllAndClose(fd, contents.data(), contents.size());
  // Renaming only after a successful write and close keeps a partial file from taking the target's
  // name.
  if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

NSFileManager::WriteResult NSFileManager::linkItemAtPath(const std::filesystem::path& source,
                                                         const std::filesystem::path& target) const {
  // link checks for an existing target and creates the name in one step, so no other writer can
  // slip in between.
  if (::link(source.c_str(), target.c_str()) == 0) return WriteResult::Written;
  return errno == EEXIST ? WriteResult::Exists : WriteResult::Failed;
}

NSFileManager::WriteResult NSFileManager::writeWithoutOverwriting(const std::filesystem::path& path,
                                                                  const std::vector<std::uint8_t>& contents) const {
  if (isRefused(path)) return WriteResult::Failed;
  // Claimed by creating it: a file another writer made meanwhile is never replaced.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? WriteResult::Exists : WriteResult::Failed;
  // After a failed write the partial file is removed, so the name is free for another attempt.
  if (writeAllAndClose(fd, reinterpret_cast<const char*>(contents.data()), contents.size()))
    return WriteResult::Written;
  ::unlink(path.c_str());
  return WriteResult::Failed;
}

std::optional<std::uint64_t> NSFileManager::fileSizeAtPath(const std::filesystem::path& path) const {
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return std::nullopt;
  // A FIFO, socket or device has no size of its own: answered as none, not 0.
  if (std::filesystem::is_fifo(status) || std::filesystem::is_socket(status) ||
      std::filesystem::is_block_file(status) || std::filesystem::is_character_file(status))
    return std::nullopt;
  // Besides regular files, what reaches this line is chiefly a folder, for which file_size gives
  // no portable answer.
  if (!std::filesystem::is_regular_file(status)) return 0;
  auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

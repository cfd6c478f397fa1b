/*
 * Turns a prefix and a message into one log line and hands it to up to three outputs: stderr, the
 * log file and the capture. The message is cut first, then prefix and message are escaped where
 * needed, and only then is the lock taken, so the slow text work does not hold up other threads.
 * The mutex guards the descriptor, the process name, the switches and the capture, and it keeps
 * lines of different threads from mixing.
 */
#include "Merlin/VLLogSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Foundation/NSString.h"
#include "Foundation/VLKitShared.h"

namespace {

// How many bytes at i stay as they are: a well-formed character other than a
// control character or the backslash (with asciiOnly, printable ASCII
// alone); 0 for a byte to escape.
std::size_t keptAt(std::string_view text, std::size_t i, bool asciiOnly) {
  auto byte = static_cast<unsigned char>(text[i]);
  if (byte < 0x80) return byte >= 0x20 && byte != 0x7f && byte != '\\' ? 1 : 0;
  return asciiOnly ? 0 : NSStringUTF8SequenceLength(text, i);
}

// Lets write pass clean text through without a copy. Empty text counts as clean.
bool loggableAsItIs(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto kept = keptAt(text, i, false);
    if (kept == 0) return false;
    i += kept;
  }
  return true;
}

// The message up to the limit, ending where a character ends.
std::string_view withinLimit(std::string_view message) {
  if (message.size() <= VLLogSink::kMaxMessageBytes) return message;
  std::size_t end = VLLogSink::kMaxMessageBytes;
  // Looks back for the lead byte of a character the cut would split. With the limit at 4096 and a
  // three-byte character starting at 4094, byte 4095 is a continuation and is skipped; at back = 2
  // the length 3 exceeds 2, so the cut moves to 4094. Three steps are enough, as a UTF-8 character
  // has at most four bytes.
  for (std::size_t back = 1; back < 4 && end >= back; ++back) {
    std::size_t start = end - back;
    if ((static_cast<unsigned char>(message[start]) & 0xC0) == 0x80) continue;
    auto bytes = NSStringUTF8SequenceLength(message, start);
    if (bytes > back) end = start;
    break;
  }
  return message.substr(0, end);
}

// "2026-12-29T20:31:07.042Z": sorts as text and reads the same in every time zone.
std::string utcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &utc);
  std::string stamp = text;
  stamp += '.';
  // Pads to three digits: 42 ms gives 0, 4 and 2, hence ".042". Without the padding the stamps
  // would not sort as text.
  stamp += static_cast<char>('0' + millis / 100);
  stamp += static_cast<char>('0' + millis / 10 % 10);
  stamp += static_cast<char>('0' + millis % 10);
  stamp += 'Z';
  return stamp;
}

}  // namespace

VLLogSink& VLLogSink::shared() { return *VLKitShared<VLLogSink>(); }

void VLLogSink::appendEscaped(std::string& out, std::string_view text, bool asciiOnly) {
  static const char* hex = "0123456789abcdef";
  for (std::size_t i = 0; i < text.size();) {
    if (auto kept = keptAt(text, i, asciiOnly)) {
      out.append(text.substr(i, kept));
      i += kept;
      continue;
    }
    // Escapes a single byte and tries again at the next one, so a broken sequence costs only its
    // bad bytes. A newline becomes "\x0a"; the backslash itself becomes "\x5c", so literal text
    // "\x0a" in a message cannot be mistaken for an escape.
    auto byte = static_cast<unsigned char>(text[i++]);
    out += "\\x";
    out.push_back(hex[byte >> 4]);
    out.push_back(hex[byte & 0xf]);
  }
}

void VLLogSink::write(std::string_view rawPrefix, std::string_view rawMessage) {
  std::string_view prefix = rawPrefix, message = withinLimit(rawMessage);
  // These strings own the escaped text that the views may point to, so they have to live until the
  // last output below.
  std::string safePrefix, safeMessage;
  if (!loggableAsItIs(prefix)) {
    appendEscaped(safePrefix, prefix);
    prefix = safePrefix;
  }
  // A cut message takes the copying path even when clean, because the note is appended to it. The
  // note gives the full size: 5000 bytes in ends with "...(5000 bytes)". The limit counts bytes
  // before escaping, so the written text can be longer than 4096.
  if (message.size() < rawMessage.size() || !loggableAsItIs(message)) {
    safeMessage.reserve(message.size() + 24);
    appendEscaped(safeMessage, message);
    if (message.size() < rawMessage.size()) safeMessage += "...(" + std::to_string(rawMessage.size()) + " bytes)";
    message = safeMessage;
  }
  std::lock_guard lock(mutex_);
  if (echo_)
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(message.size()),
                 message.data());
  if (fd_ >= 0) {
    std::string text;
    text.reserve(prefix.size() + message.size() + processName_.size() + 32);
    if (!processName_.empty()) text.append(utcTimestamp()).append(" ").append(processName_).append(" ");
    text.append(prefix).append(message).push_back('\n');
    // One write per line, so lines of several processes sharing the file stay whole.
    for (std::size_t done = 0; done < text.size();) {
      ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
      // An interrupted write is repeated and a partial one continues from done; after any other
      // error the rest of the line is dropped, and logging goes on with the next call.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
  }
  if (capturing_) captured_.add(prefix, message);
}

bool VLLogSink::setFilePath(const std::filesystem::path& path, std::string* error) {
  std::lock_guard lock(mutex_);
  file_ = path;
  // The old file is closed before the new one is tried, so a failed call leaves the sink without a
  // file, not with the previous one.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (file_.empty()) return true;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // O_APPEND makes each write land at the current end of the file, which processes sharing it rely
  // on.
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // The open's reason says more than the folder's: a folder it could not
    // make fails the open too.
    if (error) *error = std::strerror(errno);
    file_.clear();
    return false;
  }
  // A log written before may have been left readable by others.
  ::fchmod(fd_, 0600);
  return true;
}

void VLLogSink::setFileProcessName(std::string name) {
  std::lock_guard lock(mutex_);
  processName_ = std::move(name);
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
  // Captured lines are in escaped form, so a fragment with a newline has to be given as "\x0a" to
  // be found.
  for (std::size_t i = 0; i < captured_.size(); ++i)
    if (captured_[i].find(fragment) != std::string_view::npos) return true;
  return false;
}

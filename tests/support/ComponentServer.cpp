/*
 * Answers HTTP requests on a thread of its own from a map of paths that the test fills in. The
 * handler notes the request, copies the path's entry under mutex_, then answers by the entry's
 * kind with the lock let go. The same mutex guards the flags a held response waits on, which
 * release() and the destructor set before they wake it.
 */
#include "support/ComponentServer.h"

#include <httplib.h>

#include <csignal>
#include <thread>

namespace {
constexpr const char* kHost = "127.0.0.1";
constexpr const char* kArchiveType = "application/zip";
constexpr std::size_t kChunk = 16384;
}  // namespace

ComponentServer::ComponentServer() : server_(std::make_unique<httplib::Server>()) {
  // The server writes with plain send(): a client that hangs up early must not
  // kill the test process with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Entry entry;
    {
      // The entry is copied so that the answer needs no lock and a later serve() or fail() cannot
      // change a response under way.
      std::lock_guard lock(mutex_);
      // Counted before the lookup, so a request that ends in 404 counts too.
      ++counts_[request.path];
      ranges_[request.path] = request.get_header_value("Range");
      auto it = entries_.find(request.path);
      if (it == entries_.end()) {
        response.status = 404;
        return;
      }
      entry = it->second;
    }
    switch (entry.kind) {
      case Entry::Kind::Body:
        response.set_content(entry.body, kArchiveType);
        return;
      case Entry::Kind::Status:
        response.status = entry.status;
        response.set_content("error", "text/plain");
        return;
      case Entry::Kind::Truncated:
        response.set_content_provider(
            entry.body.size(), kArchiveType, [entry](std::size_t offset, std::size_t, httplib::DataSink& sink) {
              // Called again with the next offset until the announced length is reached; false
              // breaks the connection off. With bytes at 20000 the calls write 16384, then 3616,
              // then fail at offset 20000.
              if (offset >= entry.bytes) return false;
              return sink.write(entry.body.data() + offset, std::min(kChunk, entry.bytes - offset));
            });
        return;
      case Entry::Kind::Held:
        response.set_content_provider(
            entry.body.size(), kArchiveType, [this, entry](std::size_t offset, std::size_t, httplib::DataSink& sink) {
              if (offset < entry.bytes)
                return sink.write(entry.body.data() + offset, std::min(kChunk, entry.bytes - offset));
              std::unique_lock lock(mutex_);
              // Once released, later chunks pass straight through, as isReleased_ stays true; a
              // stopping server gives up the rest.
              released_.wait(lock, [this] { return isReleased_ || stopping_; });
              if (stopping_) return false;
              // A slow client must not keep mutex_ from the test and from other requests during
              // the write.
              lock.unlock();
              return sink.write(entry.body.data() + offset, std::min(kChunk, entry.body.size() - offset));
            });
        return;
    }
  });
  port_ = server_->bind_to_any_port(kHost);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() before the listener runs is lost and the join would hang: a test
  // that never asks the server ends at once.
  while (port_ > 0 && !server_->is_running()) std::this_thread::yield();
}

ComponentServer::~ComponentServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Held responses are woken before the join, which would otherwise wait for a handler that waits
  // for release().
  released_.notify_all();
  server_->stop();
  thread_.join();
}

std::string ComponentServer::baseURL() const { return "http://" + std::string(kHost) + ":" + std::to_string(port_); }

void ComponentServer::serve(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  entries_[path] = Entry{Entry::Kind::Body, std::move(body), 200, 0};
}

void ComponentServer::fail(const std::string& path, int status) {
  std::lock_guard lock(mutex_);
  entries_[path] = Entry{Entry::Kind::Status, {}, status, 0};
}

void ComponentServer::truncate(const std::string& path, std::string body, std::size_t sentBytes) {
  std::lock_guard lock(mutex_);
  entries_[path] = Entry{Entry::Kind::Truncated, std::move(body), 200, sentBytes};
}

void ComponentServer::hold(const std::string& path, std::string body, std::size_t firstBytes) {
  std::lock_guard lock(mutex_);
  // One flag serves every held path, so a new hold() makes earlier held paths wait again.
  isReleased_ = false;
  entries_[path] = Entry{Entry::Kind::Held, std::move(body), 200, firstBytes};
}

void ComponentServer::release() {
  {
    std::lock_guard lock(mutex_);
    isReleased_ = true;
  }
  released_.notify_all();
}

int ComponentServer::requestCount(const std::string& path) {
  std::lock_guard lock(mutex_);
  // A path never asked for gets a zero entry here and answers 0.
  return counts_[path];
}

std::string ComponentServer::lastRange(const std::string& path) {
  std::lock_guard lock(mutex_);
  return ranges_[path];
}

#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// A real HTTP server on 127.0.0.1 at a port the system picks, serving what
// the test puts at each path. Started by the constructor, stopped by the
// destructor.
class ComponentServer {
 public:
  ComponentServer();
  ~ComponentServer();

  std::string baseURL() const;
  std::string url(const std::string& path) const { return baseURL() + path; }

  // The whole body, with ranges honoured.
  void serve(const std::string& path, std::string body);
  // An error status.
  void fail(const std::string& path, int status);
  // Announces the whole length but sends only the first bytes.
  void truncate(const std::string& path, std::string body, std::size_t sentBytes);
  // Sends the first bytes, then waits for release() before the rest.
  void hold(const std::string& path, std::string body, std::size_t firstBytes);
  void release();

  int requestCount(const std::string& path);
  std::string lastRange(const std::string& path);

 private:
  struct Entry {
    enum class Kind { Body, Status, Truncated, Held } kind = Kind::Body;
    std::string body;
    int status = 200;
    std::size_t bytes = 0;
  };
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
  bool stopping_ = false;
  std::map<std::string, Entry> entries_;
  std::map<std::string, int> counts_;
  std::map<std::string, std::string> ranges_;
};

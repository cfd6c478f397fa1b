#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// How published calls leave this process. The in-process transport (the
// default) hands them straight back to this process's subscribers.
class VLXProcTransport {
 public:
  virtual ~VLXProcTransport() = default;
  // Sends one call; the receiving side delivers it with deliver(). NO when
  // it was dropped for a peer.
  virtual bool send(const std::string& busName, const std::string& path, const nlohmann::json& payload) = 0;
};

// The cross-process bus. toPTBus carries calls from meeting processes to the
// main process; fromPTBus from the main process to every meeting process.
// Subscribers hear calls on the main queue.
class VLXProcEventBus {
 public:
  using Handler = std::function<void(const std::string& path, const nlohmann::json& payload, const std::string& sender)>;
  using Token = std::uint64_t;

  static std::shared_ptr<VLXProcEventBus> toPTBus();
  static std::shared_ptr<VLXProcEventBus> fromPTBus();

  explicit VLXProcEventBus(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // NO when the call was dropped (a peer's queue is full, or it is too large).
  bool publishCallToPath(const std::string& path, const nlohmann::json& payload = nullptr);
  // Handlers of every path that starts with the prefix.
  Token subscribe(const std::string& pathPrefix, Handler handler);
  void unsubscribe(Token token);

  // A call that arrived from a process ("" for this one).
  void deliver(const std::string& path, const nlohmann::json& payload, const std::string& sender);

  // Whether calls leave the process; without a transport they are delivered here.
  static bool hasTransport();

  // Test and host controls.
  static void setTransport(std::shared_ptr<VLXProcTransport> transport);
  // Published calls are kept only while a test records them.
  struct Published {
    std::string path;
    nlohmann::json payload;
  };
  void setRecordingPublishedForTesting(bool recording);
  std::vector<Published> publishedForTesting();
  // No subscribers and no record, as at start.
  void resetForTesting();

 private:
  struct Subscription {
    Token token;
    std::string prefix;
    std::shared_ptr<Handler> handler;
  };
  std::string name_;
  std::mutex mutex_;
  std::vector<Subscription> subscriptions_;
  bool recording_ = false;
  std::vector<Published> published_;
  Token next_ = 1;
};

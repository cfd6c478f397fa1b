#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/NSError.h"
#include "Foundation/RecordLimit.h"

// How published calls leave this process. The in-process transport (the
// default) hands them straight back to this process's subscribers.
class VLXProcTransport {
 public:
  virtual ~VLXProcTransport() = default;
  // Sends one call; the receiving side delivers it with deliver(). NO when
  // it was dropped for a peer.
  virtual bool send(const std::string& busName, const std::string& path, const nlohmann::json& payload) = 0;
  // Sends a call that waits for a reply. The transport hands the reply (or
  // the reason none will come) to the bus's deliverReply with the call id;
  // one that cannot carry replies just sends.
  virtual bool sendCall(const std::string& busName, const std::string& path, const nlohmann::json& payload,
                        std::uint64_t callId) {
    (void)callId;
    return send(busName, path, payload);
  }
};

// The cross-process bus. toPTBus carries calls from meeting processes to the
// main process; fromPTBus from the main process to every meeting process.
// Subscribers hear calls on the main thread, in order: a call published in
// this process on the main queue, after the publishing call returned; one a
// transport read on the main thread, there and then when nothing waits on
// the main queue before it.
class VLXProcEventBus : public std::enable_shared_from_this<VLXProcEventBus> {
 public:
  using Handler =
      std::function<void(const std::string& path, const nlohmann::json& payload, const std::string& sender)>;
  using Token = std::uint64_t;
  // A subscriber that answers the call; the first answer that is not null
  // is the reply.
  using Responder =
      std::function<nlohmann::json(const std::string& path, const nlohmann::json& payload, const std::string& sender)>;
  // The reply of a call, or the bus's error when none came (reply null).
  using ReplyBlock = std::function<void(const nlohmann::json& reply, const NSErrorPtr& error)>;
  using ReplyTo = std::function<void(const nlohmann::json& reply)>;
  static constexpr const char* kErrorDomain = "VLXProcEventBus";
  static constexpr long kErrorNotSent = -1;
  static constexpr long kErrorConnectionLost = -2;

  static std::shared_ptr<VLXProcEventBus> toPTBus();
  static std::shared_ptr<VLXProcEventBus> fromPTBus();

  explicit VLXProcEventBus(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // NO when the call was dropped (a peer's queue is full, or it is too large).
  bool publishCallToPath(const std::string& path, const nlohmann::json& payload = nullptr);
  // A call with a reply: the completion runs once, later, on the main thread,
  // with the receiving side's answer (null when nothing answered) or an
  // error when the call could not be sent or its connection went away.
  void publishCallToPath(const std::string& path, const nlohmann::json& payload, ReplyBlock completion);
  // Handlers of every path that starts with the prefix.
  Token subscribe(const std::string& pathPrefix, Handler handler);
  Token respond(const std::string& pathPrefix, Responder responder);
  void unsubscribe(Token token);

  // A call that arrived from a process ("" for this one). With replyTo, the
  // answer of the responders goes there once every subscriber has run.
  void deliver(const std::string& path, const nlohmann::json& payload, const std::string& sender,
               ReplyTo replyTo = nullptr);
  // Transports: the same for a call read on the main thread while nothing
  // waits on the main queue, so the queue would run it next anyway: the
  // subscribers run now, in the same order.
  void deliverNow(const std::string& path, const nlohmann::json& payload, const std::string& sender,
                  ReplyTo replyTo = nullptr);
  // Transports: the reply of a call published with a completion here.
  void deliverReply(std::uint64_t callId, const nlohmann::json& reply, const NSErrorPtr& error = nullptr);
  // Transports: the same, read on the main thread under deliverNow's terms.
  void deliverReplyNow(std::uint64_t callId, const nlohmann::json& reply);
  // Transports: no reply will come for any call still waiting.
  void failPendingReplies(const NSErrorPtr& error);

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
    std::shared_ptr<Responder> responder;
  };
  std::vector<Subscription> matching(const std::string& path);
  ReplyBlock takeCompletion(std::uint64_t callId);

  std::string name_;
  std::mutex mutex_;
  std::vector<Subscription> subscriptions_;
  bool recording_ = false;
  VLRecord<Published> published_;
  Token next_ = 1;
  std::map<std::uint64_t, ReplyBlock> pendingReplies_;
  std::uint64_t nextCall_ = 1;
};

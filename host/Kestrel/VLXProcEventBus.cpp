#include "Kestrel/VLXProcEventBus.h"

#include <charconv>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLKitShared.h"
#include "Kestrel/VLXProcEventNotifications.h"
#include "Kestrel/VLXProcEventPoster.h"

namespace {
std::mutex gTransportMutex;
std::shared_ptr<VLXProcTransport> gTransport;

std::shared_ptr<VLXProcTransport> currentTransport() {
  std::lock_guard lock(gTransportMutex);
  return gTransport;
}

// An event of the main process ("xproc-event/<id>") is also posted as its
// notification, as the host's bus does in every process it reaches; "" for
// any other call.
std::string eventNotificationName(const std::string& path) {
  std::string_view prefix = VLXProcEventPoster::kEventPathPrefix;
  if (path.compare(0, prefix.size(), prefix) != 0) return {};
  int eventId = 0;
  const char* first = path.data() + prefix.size();
  const char* last = path.data() + path.size();
  auto [end, error] = std::from_chars(first, last, eventId);
  if (error != std::errc() || end != last || first == last) return {};
  return VLXProcEventNotificationName(eventId);
}
}  // namespace

std::string VLXProcEventNotificationName(int eventId) {
  switch (eventId) {
    case 1050:
      return kVLXProcEventNotiDownloadProgress;
    case 1051:
      return kVLXProcEventNotiDownloadComplete;
    case 1052:
      return kVLXProcEventNotiDownloadStateChanged;
    default:
      return {};
  }
}

std::shared_ptr<VLXProcEventBus> VLXProcEventBus::toPTBus() {
  return VLKitShared<VLXProcEventBus, struct ToPT>("toPT");
}

std::shared_ptr<VLXProcEventBus> VLXProcEventBus::fromPTBus() {
  return VLKitShared<VLXProcEventBus, struct FromPT>("fromPT");
}

void VLXProcEventBus::setTransport(std::shared_ptr<VLXProcTransport> transport) {
  std::lock_guard lock(gTransportMutex);
  gTransport = std::move(transport);
}

bool VLXProcEventBus::hasTransport() {
  std::lock_guard lock(gTransportMutex);
  return gTransport != nullptr;
}

bool VLXProcEventBus::publishCallToPath(const std::string& path, const nlohmann::json& payload) {
  {
    std::lock_guard lock(mutex_);
    if (recording_) published_.push_back({path, payload});
  }
  if (auto transport = currentTransport()) return transport->send(name_, path, payload);
  deliver(path, payload, "");
  return true;
}

void VLXProcEventBus::publishCallToPath(const std::string& path, const nlohmann::json& payload, ReplyBlock completion) {
  std::uint64_t callId = 0;
  {
    std::lock_guard lock(mutex_);
    if (recording_) published_.push_back({path, payload});
    callId = nextCall_++;
    pendingReplies_[callId] = std::move(completion);
  }
  auto transport = currentTransport();
  if (!transport) {
    std::weak_ptr<VLXProcEventBus> weak = shared_from_this();
    deliver(path, payload, "", [weak, callId](const nlohmann::json& reply) {
      if (auto self = weak.lock()) self->deliverReply(callId, reply);
    });
    return;
  }
  if (!transport->sendCall(name_, path, payload, callId))
    deliverReply(callId, nullptr, NSError::errorWithDomain(kErrorDomain, kErrorNotSent, "the call could not be sent"));
}

VLXProcEventBus::Token VLXProcEventBus::subscribe(const std::string& pathPrefix, Handler handler) {
  std::lock_guard lock(mutex_);
  Token token = next_++;
  subscriptions_.push_back({token, pathPrefix, std::make_shared<Handler>(std::move(handler)), nullptr});
  return token;
}

VLXProcEventBus::Token VLXProcEventBus::respond(const std::string& pathPrefix, Responder responder) {
  std::lock_guard lock(mutex_);
  Token token = next_++;
  subscriptions_.push_back({token, pathPrefix, nullptr, std::make_shared<Responder>(std::move(responder))});
  return token;
}

void VLXProcEventBus::unsubscribe(Token token) {
  std::lock_guard lock(mutex_);
  std::erase_if(subscriptions_, [&](const Subscription& s) { return s.token == token; });
}

std::vector<VLXProcEventBus::Subscription> VLXProcEventBus::matching(const std::string& path) {
  std::vector<Subscription> found;
  std::lock_guard lock(mutex_);
  for (const auto& s : subscriptions_)
    if (path.compare(0, s.prefix.size(), s.prefix) == 0) found.push_back(s);
  return found;
}

void VLXProcEventBus::deliver(const std::string& path, const nlohmann::json& payload, const std::string& sender,
                              ReplyTo replyTo) {
  auto subscribers = matching(path);
  if (name_ == "fromPT") {
    if (auto name = eventNotificationName(path); !name.empty())
      dispatch_async(dispatch_get_main_queue(), [name, payload] {
        NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, payload);
      });
  }
  auto reply = std::make_shared<nlohmann::json>();
  for (auto& s : subscribers)
    dispatch_async(dispatch_get_main_queue(), [s, path, payload, sender, reply] {
      if (s.handler) {
        (*s.handler)(path, payload, sender);
        return;
      }
      auto answer = (*s.responder)(path, payload, sender);
      if (reply->is_null()) *reply = std::move(answer);
    });
  // The main queue runs in order, so every subscriber has run by then.
  if (replyTo) dispatch_async(dispatch_get_main_queue(), [replyTo, reply] { replyTo(*reply); });
}

// What deliver's tasks would do, in their order, without copying the call
// into each of them.
void VLXProcEventBus::deliverNow(const std::string& path, const nlohmann::json& payload, const std::string& sender,
                                 ReplyTo replyTo) {
  auto subscribers = matching(path);
  if (name_ == "fromPT") {
    if (auto name = eventNotificationName(path); !name.empty())
      NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, payload);
  }
  nlohmann::json reply;
  for (auto& s : subscribers) {
    if (s.handler) {
      (*s.handler)(path, payload, sender);
      continue;
    }
    auto answer = (*s.responder)(path, payload, sender);
    if (reply.is_null()) reply = std::move(answer);
  }
  if (replyTo) replyTo(reply);
}

VLXProcEventBus::ReplyBlock VLXProcEventBus::takeCompletion(std::uint64_t callId) {
  std::lock_guard lock(mutex_);
  auto it = pendingReplies_.find(callId);
  if (it == pendingReplies_.end()) return nullptr;
  ReplyBlock completion = std::move(it->second);
  pendingReplies_.erase(it);
  return completion;
}

void VLXProcEventBus::deliverReply(std::uint64_t callId, const nlohmann::json& reply, const NSErrorPtr& error) {
  if (auto completion = takeCompletion(callId))
    dispatch_async(dispatch_get_main_queue(), [completion, reply, error] { completion(reply, error); });
}

void VLXProcEventBus::deliverReplyNow(std::uint64_t callId, const nlohmann::json& reply) {
  if (auto completion = takeCompletion(callId)) completion(reply, nullptr);
}

void VLXProcEventBus::failPendingReplies(const NSErrorPtr& error) {
  std::vector<std::uint64_t> waiting;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [callId, completion] : pendingReplies_) waiting.push_back(callId);
  }
  for (auto callId : waiting) deliverReply(callId, nullptr, error);
}

void VLXProcEventBus::setRecordingPublishedForTesting(bool recording) {
  std::lock_guard lock(mutex_);
  recording_ = recording;
  if (!recording) published_.clear();
}

std::vector<VLXProcEventBus::Published> VLXProcEventBus::publishedForTesting() {
  std::lock_guard lock(mutex_);
  return published_;
}

void VLXProcEventBus::resetForTesting() {
  std::vector<Subscription> old;
  std::map<std::uint64_t, ReplyBlock> replies;
  {
    std::lock_guard lock(mutex_);
    old.swap(subscriptions_);
    replies.swap(pendingReplies_);
    recording_ = false;
    published_.clear();
  }
}

#include "Kestrel/VLXProcEventBus.h"

#include "Dispatch/Dispatch.h"

namespace {
std::mutex gTransportMutex;
std::shared_ptr<VLXProcTransport> gTransport;
}  // namespace

std::shared_ptr<VLXProcEventBus> VLXProcEventBus::toPTBus() {
  static auto bus = std::make_shared<VLXProcEventBus>("toPT");
  return bus;
}

std::shared_ptr<VLXProcEventBus> VLXProcEventBus::fromPTBus() {
  static auto bus = std::make_shared<VLXProcEventBus>("fromPT");
  return bus;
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
  std::shared_ptr<VLXProcTransport> transport;
  {
    std::lock_guard lock(gTransportMutex);
    transport = gTransport;
  }
  if (transport) return transport->send(name_, path, payload);
  deliver(path, payload, "");
  return true;
}

VLXProcEventBus::Token VLXProcEventBus::subscribe(const std::string& pathPrefix, Handler handler) {
  std::lock_guard lock(mutex_);
  Token token = next_++;
  subscriptions_.push_back({token, pathPrefix, std::make_shared<Handler>(std::move(handler))});
  return token;
}

void VLXProcEventBus::unsubscribe(Token token) {
  std::lock_guard lock(mutex_);
  std::erase_if(subscriptions_, [&](const Subscription& s) { return s.token == token; });
}

void VLXProcEventBus::deliver(const std::string& path, const nlohmann::json& payload, const std::string& sender) {
  std::vector<std::shared_ptr<Handler>> handlers;
  {
    std::lock_guard lock(mutex_);
    for (const auto& s : subscriptions_)
      if (path.compare(0, s.prefix.size(), s.prefix) == 0) handlers.push_back(s.handler);
  }
  for (auto& handler : handlers)
    dispatch_async(dispatch_get_main_queue(), [handler, path, payload, sender] { (*handler)(path, payload, sender); });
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
  {
    std::lock_guard lock(mutex_);
    old.swap(subscriptions_);
    recording_ = false;
    published_.clear();
  }
}

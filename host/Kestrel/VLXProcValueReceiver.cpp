/*
 * Keeps the latest value each sender published under a key and tells a listener when one arrives.
 * publishValue sends a call on toPTBus, and the subscription made in start stores the payload's
 * value by sender.
 */
#include "Kestrel/VLXProcValueReceiver.h"

#include "Foundation/NSJSONPayload.h"

namespace {
const std::string kPrefix = "xproc-value/";
}  // namespace

std::shared_ptr<VLXProcValueReceiver> VLXProcValueReceiver::receiverWithKey(const std::string& key, OnChange onChange) {
  auto receiver = std::make_shared<VLXProcValueReceiver>(key, std::move(onChange));
  receiver->start(receiver);
  return receiver;
}

void VLXProcValueReceiver::publishValue(const std::string& key, const nlohmann::json& value) {
  VLXProcEventBus::toPTBus()->publishCallToPath(kPrefix + key, {{"value", value}});
}

VLXProcValueReceiver::VLXProcValueReceiver(std::string key, OnChange onChange)
    : key_(std::move(key)), onChange_(std::move(onChange)) {}

void VLXProcValueReceiver::start(const std::weak_ptr<VLXProcValueReceiver>& weakSelf) {
  // The main process receives the meeting processes' values on toPTBus.
  bus_ = VLXProcEventBus::toPTBus();
  // The handler holds a weak pointer, so the subscription does not keep the receiver alive and a
  // late call simply returns.
  token_ = bus_->subscribe(
      kPrefix + key_, [weakSelf](const std::string& path, const nlohmann::json& payload, const std::string& sender) {
        auto self = weakSelf.lock();
        if (!self || path != kPrefix + self->key_) return;
        const auto* value = NSJSONPayload(payload).value("value");
        if (!value) return;
        {
          std::lock_guard lock(self->mutex_);
          self->values_[sender] = *value;
        }
        // Runs after the lock is released, so the listener may call any().
        if (self->onChange_) self->onChange_(*value);
      });
}

VLXProcValueReceiver::~VLXProcValueReceiver() {
  if (bus_) bus_->unsubscribe(token_);
}

bool VLXProcValueReceiver::any(const std::function<bool(const nlohmann::json&)>& predicate) {
  // The predicate runs under this lock, so it must not call any() on the same receiver.
  std::lock_guard lock(mutex_);
  for (const auto& [_, value] : values_)
    if (predicate(value)) return true;
  return false;
}

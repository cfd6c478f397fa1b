#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "Kestrel/VLXProcEventBus.h"

// Reads a value that the other side publishes under a key, one value per
// sending process. Values travel as calls to "xproc-value/<key>" with
// {"value": ...}.
class VLXProcValueReceiver {
 public:
  using OnChange = std::function<void(const nlohmann::json& value)>;

  static std::shared_ptr<VLXProcValueReceiver> receiverWithKey(const std::string& key, OnChange onChange);
  // Publishes this process's value for the key to the other side.
  static void publishValue(const std::string& key, const nlohmann::json& value);

  VLXProcValueReceiver(std::string key, OnChange onChange);
  ~VLXProcValueReceiver();

  // YES when the predicate holds for any received value; NO when none.
  bool any(const std::function<bool(const nlohmann::json&)>& predicate);
  const std::string& key() const { return key_; }

 private:
  void start(const std::weak_ptr<VLXProcValueReceiver>& weakSelf);

  std::string key_;
  OnChange onChange_;
  std::shared_ptr<VLXProcEventBus> bus_;
  VLXProcEventBus::Token token_ = 0;
  std::mutex mutex_;
  std::map<std::string, nlohmann::json> values_;  // by sender
};

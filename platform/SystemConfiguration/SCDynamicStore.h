#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// The system's dynamic store of network state, keyed by path:
// "State:/Network/Global/IPv4" → {"PrimaryInterface": "eth0"},
// "State:/Network/Interface/eth0/IPv4" → {"Addresses": ["10.0.0.2"]} (and IPv6).
class SCDynamicStoreProvider {
 public:
  virtual ~SCDynamicStoreProvider() = default;
  // null when the store has no value for the key.
  virtual nlohmann::json copyValue(const std::string& key) = 0;
};

// The Linux store: primary interfaces from the kernel's default routes,
// addresses from the interface list.
class LinuxDynamicStoreProvider : public SCDynamicStoreProvider {
 public:
  nlohmann::json copyValue(const std::string& key) override;
};

struct SCDynamicStore {
  std::string name;
  std::shared_ptr<SCDynamicStoreProvider> provider;
};
using SCDynamicStoreRef = std::shared_ptr<SCDynamicStore>;

// nullptr when no connection could be made.
SCDynamicStoreRef SCDynamicStoreCreate(const std::string& name);
nlohmann::json SCDynamicStoreCopyValue(const SCDynamicStoreRef& store, const std::string& key);

namespace sc_controls {
// nullptr puts the Linux store back.
void setStoreProvider(std::shared_ptr<SCDynamicStoreProvider> provider);
void setCreateFails(bool fails);
void reset();
}  // namespace sc_controls

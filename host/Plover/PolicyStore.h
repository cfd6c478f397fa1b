#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace vpref {
using vPolicyId = std::int32_t;
}

class IPolicyUpdateObserver;

namespace Bsk {

// Reads answer NO and leave the value untouched when the policy holds no value.
// The three optional flags answer whether the value is locked by the
// administrator, recommended, and the built-in default.
bool QueryBooleanPolicyValueFromMemory(vpref::vPolicyId id, bool& value, bool* isLocked = nullptr,
                                       bool* isRecommended = nullptr, bool* isDefault = nullptr);
bool QueryInt32PolicyValueFromMemory(vpref::vPolicyId id, std::int32_t& value, bool* isLocked = nullptr,
                                     bool* isRecommended = nullptr, bool* isDefault = nullptr);
// Writes the user's setting; flag 1 writes it for the current user. Watchers
// of the id hear the change on the writing thread.
bool UpdateUserSettingAsBoolean(vpref::vPolicyId id, int value, int flag, IPolicyUpdateObserver* observer = nullptr);
bool UpdateUserSettingAsInt32(vpref::vPolicyId id, std::int32_t value, int flag,
                              IPolicyUpdateObserver* observer = nullptr);

}  // namespace Bsk

// The in-memory store behind the policy reads and writes.
class PolicyStore {
 public:
  using Listener = std::function<void(vpref::vPolicyId)>;
  using ListenerID = std::uint64_t;

  static PolicyStore& shared();

  std::optional<std::int32_t> value(vpref::vPolicyId id) const;
  bool isLocked(vpref::vPolicyId id) const;
  // Stores the value; listeners hear of it only when it changed.
  void setValue(vpref::vPolicyId id, std::int32_t value);
  void setLocked(vpref::vPolicyId id, bool locked);
  void clear();

  ListenerID addListener(Listener listener);
  void removeListener(ListenerID id);

  struct Write {
    vpref::vPolicyId id;
    std::int32_t value;
    int flag;
  };
  std::vector<Write> userWrites() const;
  void recordWrite(Write write);

 private:
  friend struct VLKitSharedAccess;
  struct Impl;
  PolicyStore();
  Impl* impl_;
};

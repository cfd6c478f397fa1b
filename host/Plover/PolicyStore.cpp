/*
 * Keeps policy values, locks and listeners in memory and serves the policy reads and user writes
 * from them. An update first checks the lock, then records the write, then stores the value, which
 * tells the listeners on the same thread. The lock binds the update functions alone: setValue
 * stores into a locked policy too. One mutex guards the state and is released before listeners
 * run.
 */
#include "Plover/PolicyStore.h"
#include "Foundation/RecordLimit.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "Foundation/VLKitShared.h"

struct PolicyStore::Impl {
  mutable std::mutex mutex;
  std::map<vpref::vPolicyId, std::int32_t> values;
  std::set<vpref::vPolicyId> locked;
  // Held by shared_ptr so that a listener removed while setValue is calling it stays alive until
  // the call returns.
  std::map<ListenerID, std::shared_ptr<Listener>> listeners;
  VLRecord<Write> writes;
  ListenerID next = 1;
};

PolicyStore::PolicyStore() : impl_(new Impl) {}

PolicyStore& PolicyStore::shared() { return *VLKitShared<PolicyStore>(); }

std::optional<std::int32_t> PolicyStore::value(vpref::vPolicyId id) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->values.find(id);
  if (it == impl_->values.end()) return std::nullopt;
  return it->second;
}

bool PolicyStore::isLocked(vpref::vPolicyId id) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->locked.count(id) > 0;
}

void PolicyStore::setValue(vpref::vPolicyId id, std::int32_t value) {
  std::vector<std::shared_ptr<Listener>> listeners;
  {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(id);
    // A first value counts as a change, even 0; storing 0 again returns here unannounced.
    if (it != impl_->values.end() && it->second == value) return;
    impl_->values[id] = value;
    for (auto& [_, l] : impl_->listeners) listeners.push_back(l);
  }
  // Called without the mutex, which is not recursive, so a listener may read or write the store.
  // One removed after the copy was taken is still called this once.
  for (auto& l : listeners) (*l)(id);
}

void PolicyStore::setLocked(vpref::vPolicyId id, bool locked) {
  std::lock_guard lock(impl_->mutex);
  if (locked)
    impl_->locked.insert(id);
  else
    impl_->locked.erase(id);
}

// Listeners stay registered and are not told.
void PolicyStore::clear() {
  std::lock_guard lock(impl_->mutex);
  impl_->values.clear();
  impl_->locked.clear();
  impl_->writes.clear();
}

PolicyStore::ListenerID PolicyStore::addListener(Listener listener) {
  std::lock_guard lock(impl_->mutex);
  ListenerID id = impl_->next++;
  impl_->listeners.emplace(id, std::make_shared<Listener>(std::move(listener)));
  return id;
}

void PolicyStore::removeListener(ListenerID id) {
  std::lock_guard lock(impl_->mutex);
  impl_->listeners.erase(id);
}

std::vector<PolicyStore::Write> PolicyStore::userWrites() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->writes;
}

void PolicyStore::recordWrite(Write write) {
  std::lock_guard lock(impl_->mutex);
  impl_->writes.push_back(write);
}

namespace Bsk {
namespace {
template <class T>
bool query(vpref::vPolicyId id, T& value, bool* isLocked, bool* isRecommended, bool* isDefault) {
  auto stored = PolicyStore::shared().value(id);
  // The flags are filled in even when the policy holds no value; isDefault is then true.
  if (isLocked) *isLocked = PolicyStore::shared().isLocked(id);
  if (isRecommended) *isRecommended = false;
  if (isDefault) *isDefault = !stored.has_value();
  if (!stored) return false;
  value = static_cast<T>(*stored);
  return true;
}
}  // namespace

bool QueryBooleanPolicyValueFromMemory(vpref::vPolicyId id, bool& value, bool* isLocked, bool* isRecommended,
                                       bool* isDefault) {
  // Goes through an integer so that any nonzero stored value, such as 2, reads as true.
  std::int32_t raw = value;
  bool found = query(id, raw, isLocked, isRecommended, isDefault);
  if (found) value = raw != 0;
  return found;
}

bool QueryInt32PolicyValueFromMemory(vpref::vPolicyId id, std::int32_t& value, bool* isLocked, bool* isRecommended,
                                     bool* isDefault) {
  return query(id, value, isLocked, isRecommended, isDefault);
}

bool UpdateUserSettingAsBoolean(vpref::vPolicyId id, int value, int flag, IPolicyUpdateObserver*) {
  if (PolicyStore::shared().isLocked(id)) return false;
  // Recorded before listeners run, and even when the value stays the same. A value of 5 is
  // recorded and stored as 1.
  PolicyStore::shared().recordWrite({id, value != 0, flag});
  PolicyStore::shared().setValue(id, value != 0);
  return true;
}

bool UpdateUserSettingAsInt32(vpref::vPolicyId id, std::int32_t value, int flag, IPolicyUpdateObserver*) {
  if (PolicyStore::shared().isLocked(id)) return false;
  PolicyStore::shared().recordWrite({id, value, flag});
  PolicyStore::shared().setValue(id, value);
  return true;
}

}  // namespace Bsk

/*
 * Maps protocol types to a class binding (name, factory, singleton, class object) and to a list of
 * weakly held targets. bindClass registers a factory, which singleton() runs on first demand;
 * setSingleton puts an instance in directly. One mutex guards both maps and is not recursive, so
 * factories and the destructors of replaced singletons run outside the lock.
 */
#include "Starling/VLRouterCenter.h"

#include <algorithm>

#include "Foundation/VLKitShared.h"

VLRouterCenter& VLRouterCenter::shared() { return *VLKitShared<VLRouterCenter>(); }

void VLRouterCenter::resetForTesting() {
  std::unordered_map<std::type_index, Binding> old;
  {
    std::lock_guard lock(mutex_);
    old.swap(bindings_);
    targets_.clear();
  }
  // Singletons are released outside the lock: their destructors may call back.
}

void VLRouterCenter::bindClass(std::type_index protocol, std::string className,
                               std::function<std::shared_ptr<void>()> factory) {
  std::lock_guard lock(mutex_);
  auto& binding = bindings_[protocol];
  // A singleton made earlier stays, so rebinding does not change what singleton() returns for it.
  binding.className = std::move(className);
  binding.factory = std::move(factory);
}

std::shared_ptr<void> VLRouterCenter::singleton(std::type_index protocol) {
  std::function<std::shared_ptr<void>()> factory;
  {
    std::lock_guard lock(mutex_);
    auto it = bindings_.find(protocol);
    if (it == bindings_.end()) return nullptr;
    if (it->second.singleton) return it->second.singleton;
    factory = it->second.factory;
  }
  if (!factory) return nullptr;
  // The class's shared() has its own once-only guard and may itself use the
  // router, so it runs outside the lock.
  auto created = factory();
  std::lock_guard lock(mutex_);
  auto& binding = bindings_[protocol];
  // Two threads may both have run the factory; the first to get here wins and both return its
  // object. A null result is not kept, so the next call tries again.
  if (!binding.singleton) binding.singleton = created;
  return binding.singleton;
}

void VLRouterCenter::setSingleton(std::type_index protocol, std::shared_ptr<void> singleton) {
  // Declared before the lock, so it is destroyed after the unlock and the old singleton's
  // destructor may use the router.
  std::shared_ptr<void> old;
  std::lock_guard lock(mutex_);
  auto& binding = bindings_[protocol];
  old.swap(binding.singleton);
  binding.singleton = std::move(singleton);
  // Setting null also drops the factory, so singleton() then returns null instead of creating
  // anew.
  if (!binding.singleton) binding.factory = nullptr;
}

std::string VLRouterCenter::className(std::type_index protocol) {
  std::lock_guard lock(mutex_);
  auto it = bindings_.find(protocol);
  return it == bindings_.end() ? std::string() : it->second.className;
}

void VLRouterCenter::setClassObject(std::type_index protocol, std::shared_ptr<void> classObject) {
  std::lock_guard lock(mutex_);
  bindings_[protocol].classObject = std::move(classObject);
}

std::shared_ptr<void> VLRouterCenter::classObject(std::type_index protocol) {
  std::lock_guard lock(mutex_);
  auto it = bindings_.find(protocol);
  return it == bindings_.end() ? nullptr : it->second.classObject;
}

void VLRouterCenter::addTarget(std::type_index protocol, const void* identity, std::weak_ptr<void> target,
                               const void* object) {
  std::lock_guard lock(mutex_);
  auto& list = targets_[protocol];
  // Dead entries go first, or a new target at a reused address could pass for one already
  // registered.
  std::erase_if(list, [](const Target& t) { return t.target.expired(); });
  for (const auto& t : list)
    if (t.identity == identity && t.object == object) return;
  list.push_back({identity, std::move(target), object});
}

void VLRouterCenter::removeTarget(std::type_index protocol, const void* identity) {
  std::lock_guard lock(mutex_);
  auto it = targets_.find(protocol);
  if (it == targets_.end()) return;
  std::erase_if(it->second, [&](const Target& t) { return t.identity == identity || t.target.expired(); });
}

std::vector<std::shared_ptr<void>> VLRouterCenter::targets(std::type_index protocol, const void* object) {
  std::vector<std::shared_ptr<void>> out;
  std::lock_guard lock(mutex_);
  auto it = targets_.find(protocol);
  if (it == targets_.end()) return out;
  for (const auto& t : it->second) {
    // A null object asks for the targets of any object; otherwise only exact matches count, not
    // those registered with null.
    if (object && t.object != object) continue;
    // Returned as strong references, so the targets stay alive while the caller uses them after
    // the unlock.
    if (auto strong = t.target.lock()) out.push_back(std::move(strong));
  }
  return out;
}

bool VLRouterCenter::hasTarget(std::type_index protocol, const void* identity) {
  std::lock_guard lock(mutex_);
  auto it = targets_.find(protocol);
  if (it == targets_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const Target& t) { return t.identity == identity && !t.target.expired(); });
}

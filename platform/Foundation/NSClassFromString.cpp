/*
 * Keeps a process-wide table from class names to their factory functions, with each access under
 * the registry's mutex.
 */
#include "Foundation/NSClassFromString.h"

#include <map>
#include <mutex>

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, NSClass> classes;
};
// Never destroyed: libraries register from their initialisers, in any order.
Registry& registry() {
  static auto* r = new Registry;
  return *r;
}
}  // namespace

std::optional<NSClass> NSClassFromString(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(name);
  if (it == r.classes.end()) return std::nullopt;
  // A copy, so the caller runs the functions after the lock is released and a later unregistering
  // does not affect it.
  return it->second;
}

void NSRegisterClass(const std::string& name, NSClass cls) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.classes[name] = std::move(cls);
}

void NSUnregisterClass(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.classes.erase(name);
}

#include "Foundation/NSObject.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

std::string NSStringFromTypeName(const char* mangled) {
  // Pages ask their class name each time they load: each name is demangled
  // once. Keyed by the text, as a library may be unloaded and its names with it.
  static auto* mutex = new std::mutex();
  static auto* names = new std::unordered_map<std::string, std::string>();
  std::lock_guard lock(*mutex);
  auto [it, added] = names->try_emplace(mangled);
  if (added) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    it->second = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
  }
  return it->second;
}

std::string NSObject::className() const { return NSStringFromTypeName(typeid(*this).name()); }

namespace {
std::atomic<long> gLiveObjects{0};
}

NSObject::NSObject() { gLiveObjects.fetch_add(1, std::memory_order_relaxed); }
NSObject::~NSObject() { gLiveObjects.fetch_sub(1, std::memory_order_relaxed); }
long NSObject::liveObjectCountForTesting() { return gLiveObjects.load(std::memory_order_relaxed); }

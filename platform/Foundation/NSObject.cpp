#include "Foundation/NSObject.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

std::string NSStringFromTypeName(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  return name;
}

std::string NSObject::className() const { return NSStringFromTypeName(typeid(*this).name()); }

namespace {
std::atomic<long> gLiveObjects{0};
}

NSObject::NSObject() { gLiveObjects.fetch_add(1, std::memory_order_relaxed); }
NSObject::~NSObject() { gLiveObjects.fetch_sub(1, std::memory_order_relaxed); }
long NSObject::liveObjectCountForTesting() { return gLiveObjects.load(std::memory_order_relaxed); }

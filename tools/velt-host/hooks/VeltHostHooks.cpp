/*
 * Maps each interface's type to the one implementation registered for it. Registration fills the
 * map while the library's static initialisers run; area() then reads it through areaOfType. The
 * static_cast in area() is right only because an entry's key is the interface it was registered
 * under.
 */
#include "VeltHostHooks.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <typeindex>

#include "VeltHostHooksRegistry.h"

namespace {

std::string nameOf(const std::type_info& type) {
  // __cxa_demangle answers a malloc'd buffer, hence free and not delete; when it fails, the raw
  // type name is printed.
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

class Registry final : public VeltHostHooks {
 public:
  void add(const std::type_info& type, std::unique_ptr<VeltHostHookArea> hooks) {
    if (!areas_.emplace(type, std::move(hooks)).second) {
      std::cerr << "velt-host hooks: " << nameOf(type) << " is registered twice\n";
      std::abort();
    }
  }

 private:
  VeltHostHookArea& areaOfType(const std::type_info& type) const override {
    auto it = areas_.find(type);
    if (it == areas_.end()) {
      std::cerr << "velt-host hooks: no " << nameOf(type) << " in this hooks library\n";
      std::abort();
    }
    return *it->second;
  }

  std::map<std::type_index, std::unique_ptr<VeltHostHookArea>> areas_;
};

Registry& registry() {
  static auto* hooks = new Registry();
  return *hooks;
}

}  // namespace

void VeltHostRegisterHookArea(const std::type_info& type, std::unique_ptr<VeltHostHookArea> hooks) {
  registry().add(type, std::move(hooks));
}

extern "C" const VeltHostHooks* VeltHostGetHooks() { return &registry(); }

#pragma once

// velt-host's developer hooks: what the simulated host asks of the module
// beyond a real host's calls, to print its state and play its user. They
// reach the module through the test APIs (testing/), its headers, the router
// and the kits' test controls, as tests do. velt-host loads this library
// after the module and asks its one entry point for the hooks.
//
// Each area of the module is an interface, IVeltHost<Area>Hooks.h, deriving
// from VeltHostHookArea once: its methods take and answer standard values,
// its own records and velt_testing::Result; no module object crosses. Its
// implementation registers itself in the library (VeltHostHooksRegistry.h).
// velt-host and the library come from one build, so a C++ interface may
// cross the dlopen as the module's entry table does.

#include <type_traits>
#include <typeinfo>

class VeltHostHookArea {
 public:
  virtual ~VeltHostHookArea() = default;
};

// What the hooks library hands velt-host: each area's hooks by their
// interface's type, as the router keys protocols.
class VeltHostHooks {
 public:
  // A missing area aborts, naming it: a build fault, not a state.
  template <class Area>
  Area& area() const {
    static_assert(std::is_base_of_v<VeltHostHookArea, Area>);
    return static_cast<Area&>(areaOfType(typeid(Area)));
  }

 protected:
  ~VeltHostHooks() = default;

 private:
  virtual VeltHostHookArea& areaOfType(const std::type_info& type) const = 0;
};

// The library's one entry point, found by dlsym.
extern "C" const VeltHostHooks* VeltHostGetHooks();

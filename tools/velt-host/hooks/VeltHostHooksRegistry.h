#pragma once

// Adds an area's hooks when the hooks library loads, from the area's file:
//   const bool kRegistered = VeltHostRegisterHooks<IVeltHostXHooks>(std::make_unique<XHooks>());
// The registry is made on first use and never destroyed: it holds module
// objects that must not go at exit, as the kits' singletons. A second area
// of one type aborts.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "VeltHostHooks.h"

void VeltHostRegisterHookArea(const std::type_info& type, std::unique_ptr<VeltHostHookArea> hooks);

template <class Area>
bool VeltHostRegisterHooks(std::unique_ptr<Area> hooks) {
  static_assert(std::is_base_of_v<VeltHostHookArea, Area>);
  VeltHostRegisterHookArea(typeid(Area), std::move(hooks));
  return true;
}

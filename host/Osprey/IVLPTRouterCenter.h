#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

// Router singleton: the main application's own router, which hands out the
// main window's managers.
class IVLPTRouterCenter {
 public:
  virtual ~IVLPTRouterCenter() = default;
  template <class P>
  std::shared_ptr<P> singletonForProtocol() {
    return std::static_pointer_cast<P>(singletonForType(typeid(P)));
  }

 protected:
  virtual std::shared_ptr<void> singletonForType(std::type_index protocol) = 0;
};

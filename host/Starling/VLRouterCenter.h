#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Foundation/NSObject.h"

// Names the class bound to protocols: registerProtocolsForClass<IVLFoo>(VLClass<VLFoo>{}).
template <class C>
struct VLClass {};

// Delivers one call to every target registered for a protocol, on the
// posting thread. The targets are taken when the poster is made.
template <class P>
class VLRouterPoster {
 public:
  explicit VLRouterPoster(std::vector<std::shared_ptr<P>> targets) : targets_(std::move(targets)) {}
  template <class F>
  void post(F&& call) const {
    for (const auto& target : targets_) call(*target);
  }
  std::size_t count() const { return targets_.size(); }

 private:
  std::vector<std::shared_ptr<P>> targets_;
};

// The service locator and event fan-out. Protocols are abstract classes and
// are keyed by their type. A class bound to protocols is created on the first
// singletonForProtocol through its static shared(). Targets are held weakly
// and counted once per protocol and object.
class VLRouterCenter {
 public:
  static VLRouterCenter& shared();

  template <class... Ps, class C>
  void registerProtocolsForClass(VLClass<C>) {
    (bindClass(typeid(Ps), NSStringFromTypeName(typeid(C).name()),
               [] { return std::static_pointer_cast<void>(std::shared_ptr<Ps>(C::shared())); }),
     ...);
  }

  template <class P>
  std::shared_ptr<P> singletonForProtocol() {
    return std::static_pointer_cast<P>(singleton(typeid(P)));
  }
  template <class P>
  void registerSingletonForProtocol(std::shared_ptr<P> singleton) {
    setSingleton(typeid(P), std::static_pointer_cast<void>(std::move(singleton)));
  }
  template <class P>
  void removeSingletonForProtocol() {
    setSingleton(typeid(P), nullptr);
  }
  // Name of the class bound to the protocol, empty when none.
  template <class P>
  std::string classNameForProtocol() {
    return className(typeid(P));
  }
  // Class-method protocols (the tracker): the host registers the object that
  // answers the class methods, and classForProtocol hands it out.
  template <class P>
  void registerClassForProtocol(std::shared_ptr<P> classObject) {
    setClassObject(typeid(P), std::static_pointer_cast<void>(std::move(classObject)));
  }
  template <class P>
  std::shared_ptr<P> classForProtocol() {
    return std::static_pointer_cast<P>(classObject(typeid(P)));
  }

  template <class P>
  void registerTartget(const std::shared_ptr<P>& target, const void* object = nullptr) {
    if (!target) return;
    addTarget(typeid(P), dynamic_cast<const void*>(target.get()), std::static_pointer_cast<void>(target), object);
  }
  template <class P>
  void unregisterTartget(const P* target) {
    if (target) removeTarget(typeid(P), dynamic_cast<const void*>(target));
  }
  // With an object, only the targets registered with that object; without,
  // every target of the protocol.
  template <class P>
  VLRouterPoster<P> posterForProtocol(const void* object = nullptr) {
    std::vector<std::shared_ptr<P>> out;
    for (auto& t : targets(typeid(P), object)) out.push_back(std::static_pointer_cast<P>(t));
    return VLRouterPoster<P>(std::move(out));
  }
  // YES while the target is registered for the protocol (with any object).
  template <class P>
  bool isTargetRegistered(const P* target) {
    return target && hasTarget(typeid(P), dynamic_cast<const void*>(target));
  }
  template <class P>
  std::size_t targetCountForProtocol() {
    return targets(typeid(P), nullptr).size();
  }

  // Test control: forget every binding, singleton and target.
  void resetForTesting();

 private:
  struct Binding {
    std::string className;
    std::function<std::shared_ptr<void>()> factory;
    std::shared_ptr<void> singleton;
    std::shared_ptr<void> classObject;
  };
  struct Target {
    const void* identity;
    std::weak_ptr<void> target;
    const void* object;
  };

  void bindClass(std::type_index protocol, std::string className, std::function<std::shared_ptr<void>()> factory);
  std::shared_ptr<void> singleton(std::type_index protocol);
  void setSingleton(std::type_index protocol, std::shared_ptr<void> singleton);
  std::string className(std::type_index protocol);
  void setClassObject(std::type_index protocol, std::shared_ptr<void> classObject);
  std::shared_ptr<void> classObject(std::type_index protocol);
  void addTarget(std::type_index protocol, const void* identity, std::weak_ptr<void> target, const void* object);
  void removeTarget(std::type_index protocol, const void* identity);
  std::vector<std::shared_ptr<void>> targets(std::type_index protocol, const void* object);
  bool hasTarget(std::type_index protocol, const void* identity);

  std::mutex mutex_;
  std::unordered_map<std::type_index, Binding> bindings_;
  std::unordered_map<std::type_index, std::vector<Target>> targets_;
};

/*
 * Finds interfaces in steps: BskMQ_GetService gives the service, GetModule a module, and that
 * module's GetInterface the pointer. The heron_controls functions change the same shared instance.
 * The service's mutex guards the registry and the availability flag, while each module locks its
 * own map.
 */
#include "Heron/BskMQService.h"

#include "Foundation/VLKitShared.h"
#include "Heron/BskMQModule.h"
#include "Heron/Controls.h"

BskMQService::BskMQService() = default;
BskMQService::~BskMQService() = default;

BskMQService& BskMQService::shared() {
  // Never destroyed: modules still hold pointers into it while statics go away.
  return *VLKitShared<BskMQService>();
}

IBskMQModule* BskMQService::GetModule(const std::string& moduleID) {
  std::lock_guard lock(mutex_);
  auto it = modules_.find(moduleID);
  // The raw pointer is used after the lock is released, which works because modules are retired,
  // not destroyed.
  return it == modules_.end() ? nullptr : it->second.get();
}

void BskMQService::registerInterface(const std::string& moduleID, const std::string& interfaceID, void* interface) {
  std::lock_guard lock(mutex_);
  auto& module = modules_[moduleID];
  // The first registration under an id creates its module.
  if (!module) module = std::make_unique<BskMQModule>();
  module->setInterface(interfaceID, interface);
}

void BskMQService::unregisterInterface(const std::string& moduleID, const std::string& interfaceID) {
  std::lock_guard lock(mutex_);
  auto it = modules_.find(moduleID);
  // A module left without interfaces stays registered, so GetModule still finds it.
  if (it != modules_.end()) it->second->removeInterface(interfaceID);
}

void BskMQService::setAvailable(bool available) {
  std::lock_guard lock(mutex_);
  available_ = available;
}

bool BskMQService::available() const {
  std::lock_guard lock(mutex_);
  return available_;
}

void BskMQService::reset() {
  std::lock_guard lock(mutex_);
  available_ = true;
  // Modules are kept alive, out of the registry: callers may still hold them.
  for (auto& [id, module] : modules_) {
    // Emptied first, so a caller still holding the module gets null for every old id.
    module->clear();
    // Moving the owner leaves the module at its address.
    retired_.push_back(std::move(module));
  }
  modules_.clear();
}

IBskMQService* BskMQ_GetService() {
  auto& service = BskMQService::shared();
  // Unavailability only hides the service here; registration and pointers obtained earlier still
  // work.
  return service.available() ? &service : nullptr;
}

namespace heron_controls {
void registerInterface(const std::string& moduleID, const std::string& interfaceID, void* interface) {
  BskMQService::shared().registerInterface(moduleID, interfaceID, interface);
}
void unregisterInterface(const std::string& moduleID, const std::string& interfaceID) {
  BskMQService::shared().unregisterInterface(moduleID, interfaceID);
}
void setServiceAvailable(bool available) { BskMQService::shared().setAvailable(available); }
void reset() { BskMQService::shared().reset(); }
}  // namespace heron_controls

/*
 * Registers interest in a fixed set of policy ids and relays their changes through the router,
 * using one shared observer.
 */
#include "Helper/VLSTPolicyObserver.h"

#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Helper/VLSTPolicyUpdateProtocol.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSTPolicyObserver> VLSTPolicyObserver::shared() {
  constexpr const auto& field = VL_LOG_FUNCTION;
  // A policy may change on another thread while the process exits.
  return VLSingleton<VLSTPolicyObserver>::shared([] {
    auto created = std::make_shared<VLSTPolicyObserver>();
    VLSettingLogIn(field, "%p %s", static_cast<void*>(created.get()),
                   created ? created->className().c_str() : "instance is null");
    return created;
  });
}

std::set<vpref::vPolicyId> VLSTPolicyObserver::policyIDs() {
  // This set alone defines what is watched; policyUpdated forwards the id it receives without
  // checking it against the set.
  return {149, 152, 163, 164, 168, 171, 172, 173, 178, 207, 250, 364, 425, 634};
}

void VLSTPolicyObserver::policyUpdated(vpref::vPolicyId policyID) {
  VLSettingLog("policy = %d", policyID);
  // The id is captured by value, so the closure holds no reference to this call's parameter.
  VLRouterCenter::shared().posterForProtocol<VLSTPolicyUpdateProtocol>().post(
      [policyID](VLSTPolicyUpdateProtocol& target) { target.policyUpdate(policyID); });
}

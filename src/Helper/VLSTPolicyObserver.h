#pragma once

#include <memory>
#include <set>

#include "Kestrel/VLPolicyObserver.h"

// Turns changes of the module's 14 watched policies into one router
// broadcast, policyUpdate: of VLSTPolicyUpdateProtocol, on the changing thread.
class VLSTPolicyObserver : public VLPolicyObserver {
 public:
  static std::shared_ptr<VLSTPolicyObserver> shared();

  std::set<vpref::vPolicyId> policyIDs() override;
  void policyUpdated(vpref::vPolicyId policyID) override;
};

#pragma once

#include <set>

#include "Foundation/NSObject.h"
#include "Plover/PolicyStore.h"

// Base of the module's policy observers: hears every change of the policy
// store and calls policyUpdated once per change of an id in policyIDs(), on
// the thread that made the change.
class VLPolicyObserver : public NSObject {
 public:
  VLPolicyObserver();
  ~VLPolicyObserver() override;

  virtual std::set<vpref::vPolicyId> policyIDs() { return {}; }
  virtual void policyUpdated(vpref::vPolicyId) {}

 private:
  PolicyStore::ListenerID listener_;
};

#include "Kestrel/VLPolicyObserver.h"

VLPolicyObserver::VLPolicyObserver() {
  listener_ = PolicyStore::shared().addListener([this](vpref::vPolicyId id) {
    if (policyIDs().count(id)) policyUpdated(id);
  });
}

VLPolicyObserver::~VLPolicyObserver() { PolicyStore::shared().removeListener(listener_); }

#include "Kestrel/VLSecurityMgr.h"

#include "Foundation/VLKitShared.h"

std::shared_ptr<VLSecurityMgr> VLSecurityMgr::sharedInstance() { return VLKitShared<VLSecurityMgr>(); }

void VLSecurityMgr::resetForTesting() {
  viewer_->resetForTesting();
  isShowHandle_ = nullptr;
  setShowHandle_ = nullptr;
  trustAnyway_ = nullptr;
  diagnoseAlerts_ = 0;
}

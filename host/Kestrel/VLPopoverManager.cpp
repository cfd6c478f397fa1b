#include "Kestrel/VLPopoverManager.h"

#include "Foundation/VLKitShared.h"

const std::shared_ptr<VLPopoverManager>& VLPopoverManager::sharedManager() {
  return VLKitShared<VLPopoverManager>();
}
void VLPopoverManager::resetForTesting() {
  auto& shared = *sharedManager();
  shared.close();
  shared.view_.reset();
  shared.content_.clear();
  shared.sessionID_.clear();
  shared.showCount_ = 0;
}

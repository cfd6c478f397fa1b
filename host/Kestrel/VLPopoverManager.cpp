#include "Kestrel/VLPopoverManager.h"

#include "Foundation/VLKitShared.h"

const std::shared_ptr<VLPopoverManager>& VLPopoverManager::sharedManager() {
  return VLKitShared<VLPopoverManager>();
}
std::string VLPopoverManager::showContent(std::string content, NSRect rect, const std::shared_ptr<NSView>& view,
                                          long preferredEdge) {
  auto id = "popover-" + std::to_string(++nextID_);
  showContent(std::move(content), id, rect, view, preferredEdge);
  return id;
}

void VLPopoverManager::resetForTesting() {
  auto& shared = *sharedManager();
  shared.close();
  shared.view_.reset();
  shared.content_.clear();
  shared.sessionID_.clear();
  shared.showCount_ = 0;
  shared.nextID_ = 0;
}

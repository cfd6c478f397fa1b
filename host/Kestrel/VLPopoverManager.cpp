#include "Kestrel/VLPopoverManager.h"

#include "Foundation/NSRunLoop.h"
#include "Foundation/VLKitShared.h"

namespace {
constexpr const char* kCloseSelector = "schedule2Close";
}  // namespace

const std::shared_ptr<VLPopoverManager>& VLPopoverManager::sharedManager() { return VLKitShared<VLPopoverManager>(); }
std::string VLPopoverManager::showContent(std::string content, NSRect rect, const std::shared_ptr<NSView>& view,
                                          long preferredEdge) {
  auto id = "popover-" + std::to_string(++nextID_);
  showContent(std::move(content), id, rect, view, preferredEdge);
  return id;
}

void VLPopoverManager::showContent(const NSMutableAttributedString& content, std::string sessionID, NSRect rect,
                                   const std::shared_ptr<NSView>& view, long preferredEdge, bool becomeKey,
                                   std::string link) {
  showContent(content.string(), std::move(sessionID), rect, view, preferredEdge);
  attributed_ = content;
  becomeKey_ = becomeKey;
  link_ = std::move(link);
}

void VLPopoverManager::close() {
  cancelScheduledClose();
  shown_ = false;
  sessionID_.clear();
}

void VLPopoverManager::schedule2Close() {
  if (!shown_) return;
  cancelScheduledClose();
  closeScheduled_ = true;
  auto weak = weakSelf(this);
  NSRunLoop::mainRunLoop().performAfterDelay(this, kCloseSelector, kCloseDelay, [weak] {
    if (auto self = weak.lock()) self->close();
  });
}

void VLPopoverManager::cancelScheduledClose() {
  if (!closeScheduled_) return;
  closeScheduled_ = false;
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this, kCloseSelector);
}

void VLPopoverManager::resetForTesting() {
  auto& shared = *sharedManager();
  shared.close();
  shared.attributed_.reset();
  shared.becomeKey_ = false;
  shared.link_.clear();
  shared.view_.reset();
  shared.content_.clear();
  shared.sessionID_.clear();
  shared.showCount_ = 0;
  shared.nextID_ = 0;
}

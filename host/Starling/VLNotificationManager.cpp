/*
 * Keeps the delivered notifications in order under one mutex, each with a weak reference to its
 * delegate, and passes a click to the delegate of the last one.
 */
#include "Starling/VLNotificationManager.h"

#include "Foundation/VLKitShared.h"
#include "Starling/VLNotificationProtocol.h"
#include "Starling/VLUserNotification.h"

VLNotificationManager* VLNotificationManager::sharedInstance() { return VLKitShared<VLNotificationManager>().get(); }

void VLNotificationManager::deliverNotification(const std::shared_ptr<VLUserNotification>& notification,
                                                const std::weak_ptr<VLNotificationProtocol>& delegate) {
  if (!notification) return;
  std::lock_guard lock(mutex_);
  delivered_.push_back({notification, delegate});
}

std::vector<VLNotificationManager::Delivered> VLNotificationManager::deliveredForTesting() {
  std::lock_guard lock(mutex_);
  return delivered_;
}

bool VLNotificationManager::clickLastForTesting() {
  Delivered last;
  {
    std::lock_guard lock(mutex_);
    if (delivered_.empty()) return false;
    last = delivered_.back();
  }
  // The lock is released by now: the mutex is not recursive, and a delegate that delivers another
  // notification from its callback would otherwise deadlock.
  auto delegate = last.delegate.lock();
  if (!delegate) return false;
  delegate->vlDidActiveNotification(last.notification);
  return true;
}

void VLNotificationManager::resetForTesting() {
  std::lock_guard lock(mutex_);
  delivered_.clear();
}

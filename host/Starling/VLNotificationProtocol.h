#pragma once

#include <memory>

class VLUserNotification;

// Delegate of a delivered notification: told when the user clicks it.
class VLNotificationProtocol {
 public:
  virtual ~VLNotificationProtocol() = default;
  virtual bool vlDidActiveNotification(const std::shared_ptr<VLUserNotification>& notification) {
    (void)notification;
    return false;
  }
};

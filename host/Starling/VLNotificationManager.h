#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Foundation/RecordLimit.h"

class VLNotificationProtocol;
class VLUserNotification;

// Hands notifications to the system and tells each one's delegate (held
// weakly) when the user clicks it.
class VLNotificationManager {
 public:
  static VLNotificationManager* sharedInstance();
  void deliverNotification(const std::shared_ptr<VLUserNotification>& notification,
                           const std::weak_ptr<VLNotificationProtocol>& delegate);

  struct Delivered {
    std::shared_ptr<VLUserNotification> notification;
    std::weak_ptr<VLNotificationProtocol> delegate;
  };
  std::vector<Delivered> deliveredForTesting();
  // The user clicks the last delivered notification; NO when there is none
  // or its delegate is gone.
  bool clickLastForTesting();
  void resetForTesting();

 private:
  std::mutex mutex_;
  VLRecord<Delivered> delivered_;
};

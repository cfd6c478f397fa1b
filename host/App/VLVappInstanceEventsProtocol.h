#pragma once

#include <string>

// Events of the apps platform's instances, posted to every target.
class VLVappInstanceEventsProtocol {
 public:
  virtual ~VLVappInstanceEventsProtocol() = default;
  // The date the apps' cookies were last cleared, as text.
  virtual void updateCookieClearDate(const std::string& date) { (void)date; }
};

#pragma once

#include <memory>
#include <string>

class NSObject;

// How the more-info panel asks its owner for the add-key action and for
// whom to contact to regain access.
class VLEncryptMoreInfoDelegate {
 public:
  virtual ~VLEncryptMoreInfoDelegate() = default;
  virtual void showAddKeyWindow() {}
  virtual std::string getAdminContactInfo(const std::shared_ptr<NSObject>& info) {
    (void)info;
    return {};
  }
};

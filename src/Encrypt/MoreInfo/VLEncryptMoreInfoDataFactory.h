#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSObject;
class VLEncryptDevice;
class VLEncryptIdentity;
class VLEncryptMoreInfoData;

// Turns a device or an identity into the more-info panel's rows, in a
// fixed order under fixed titles. Every build returns new rows.
class VLEncryptMoreInfoDataFactory {
 public:
  using Rows = std::vector<std::shared_ptr<VLEncryptMoreInfoData>>;

  // Nil for nil and for anything that is neither a device nor an identity.
  std::optional<Rows> dataListWithInfo(const std::shared_ptr<NSObject>& info) const;
  std::optional<Rows> getDeviceMoreInfoArray(const std::shared_ptr<VLEncryptDevice>& device) const;
  std::optional<Rows> getIdentityMoreInfoArray(const std::shared_ptr<VLEncryptIdentity>& identity) const;

  // Whom to contact to regain access; device rows only, empty for none.
  const std::string& adminContactInfo() const { return adminContactInfo_; }
  void setAdminContactInfo(std::string text) { adminContactInfo_ = std::move(text); }

 private:
  std::string adminContactInfo_;
};

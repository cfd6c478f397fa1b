/*
 * Holds the escrow settings as plain values, filled in one step by the static factory or changed
 * through the setters, which do no checks.
 */
#pragma once

#include <memory>
#include <string>

#include "App/IPTAccountService.h"
#include "Foundation/NSObject.h"

// The organisation's escrow settings from the account profile.
class VLEscrowSettingInfoData : public NSObject {
 public:
  static std::shared_ptr<VLEscrowSettingInfoData> escrowPromptDataBy(EscrowSettingInfo_s info);

  bool enableEscrow() const { return enableEscrow_; }
  void setEnableEscrow(bool enable) { enableEscrow_ = enable; }
  bool allowUserBackupKey() const { return allowUserBackupKey_; }
  void setAllowUserBackupKey(bool allow) { allowUserBackupKey_ = allow; }
  // Returned by reference: it is valid while this object lives and shows a later setter's value,
  // so copy it to keep the old one.
  const std::string& escrowDeviceApprovalContact() const { return escrowDeviceApprovalContact_; }
  void setEscrowDeviceApprovalContact(std::string contact) { escrowDeviceApprovalContact_ = std::move(contact); }
  const std::string& usersDeviceRecoveryContact() const { return usersDeviceRecoveryContact_; }
  void setUsersDeviceRecoveryContact(std::string contact) { usersDeviceRecoveryContact_ = std::move(contact); }

 private:
  // A default-built object reads as escrow off and backup keys not allowed, until the factory or a
  // setter says otherwise.
  bool enableEscrow_ = false, allowUserBackupKey_ = false;
  std::string escrowDeviceApprovalContact_, usersDeviceRecoveryContact_;
};

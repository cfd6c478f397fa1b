#pragma once

#include <cstdint>
#include <optional>

#include "App/CPTServicePtr.h"
#include "Plover/CStringT.h"

// Kind of the account service handle.
class IPTAccountService;

// The organisation's escrow settings: enabled, the device-approval contact,
// the device-recovery contact, whether users may keep a backup key.
struct EscrowSettingInfo_s {
  std::int32_t enableEscrow = 0;
  Bsk::CStringT<char> escrowDeviceApprovalContact;
  Bsk::CStringT<char> usersDeviceRecoveryContact;
  std::int32_t allowUserBackupKey = 0;
};

// Interface 5 of the account service: the signed-in account's profile.
class IPTAccountProfile : public IPTServiceInterface {
 public:
  virtual int CanUpgrade() = 0;
  virtual Bsk::CStringT<char> GetUserID() = 0;
  virtual int IsPaidUser(int kind) = 0;
  virtual int IsDLPAppMeetEnabled() = 0;
  virtual int IsDLPAppChatEnabled() = 0;
  virtual int IsDLPAppEnabled() = 0;
  virtual int IsDLPAppSMSEnabled() = 0;
  virtual int IsNoMeetingLicenseUser() = 0;
  virtual int IsCloudPBXEnabled() = 0;
  virtual int IsSwitchThemeDisabled() = 0;
  // The toggle's text, none when the toggle is unknown.
  virtual std::optional<Bsk::CStringT<char>> QueryFeatureToggle(const char* toggleName, const char* serviceName) = 0;
  virtual EscrowSettingInfo_s GetEscrowSettingInfo() = 0;
  virtual int IsIMEnabled() = 0;
  // Which integration carries the account's phone: a vendor's PBX, else SIP.
  virtual int IsVendorPBXIntegrationEnabled() = 0;
  virtual int IsSIPIntegrationEnabled() = 0;
  // Whether the user may change the profile picture, and import one from
  // the device.
  virtual int IsChangePictureEnabled() = 0;
  virtual int IsImportPhotosFromDeviceEnable() = 0;
  // The account is served by an on-premises deployment.
  virtual int IsOnPremUser() { return 0; }
  // The free account's meeting duration limit as a text (UTF-8), empty when none.
  virtual Bsk::CStringT<char> GetFreeUserMeetingDurationLimit() { return {}; }
};

#pragma once

#include <memory>
#include <string>
#include <vector>

class VLEscrowPromptData;
class VLEscrowSettingInfoData;
class VLEscrowUIActionData;

// The escrow operations the windows call on the encryption manager, which
// passes them to its escrow manager.
class VLEscrowServiceAPI {
 public:
  virtual ~VLEscrowServiceAPI() = default;
  virtual void onEscrowServiceEnabled() = 0;
  virtual void consentPromptAction(const std::shared_ptr<VLEscrowPromptData>& prompt,
                                   const std::shared_ptr<VLEscrowUIActionData>& actionData) = 0;
  virtual void generateEscrowBackupKey(const std::string& callId) = 0;
  virtual std::shared_ptr<VLEscrowSettingInfoData> getEscrowSettingInfo() = 0;
  virtual void consentRecoveryAction(const std::vector<std::string>& deviceIds) = 0;
};

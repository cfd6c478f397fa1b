#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/NSObject.h"
#include "Plover/CStringT.h"
#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"

class VLEncryptIdentityData;
class VLEncryptBackupKeyGenerateData;

// One consent prompt of the organisation's escrow. The web prompt request
// goes back to the service with the answer; it is read and written under a
// lock so a reader never sees half a string, never logged, and wiped when
// replaced or freed.
class VLEscrowPromptData : public NSObject {
 public:
  ~VLEscrowPromptData() override;
  static std::shared_ptr<VLEscrowPromptData> escrowPromptDataBy(VlPTKbCryptoNS::VlWebPromptText prompt);

  std::uint64_t commandType() const { return commandType_; }
  void setCommandType(std::uint64_t type) { commandType_ = type; }
  std::shared_ptr<VLEncryptIdentityData> identityData() const { return identityData_; }
  void setIdentityData(std::shared_ptr<VLEncryptIdentityData> data) { identityData_ = std::move(data); }
  std::shared_ptr<VLEncryptBackupKeyGenerateData> backupKeyData() const { return backupKeyData_; }
  void setBackupKeyData(std::shared_ptr<VLEncryptBackupKeyGenerateData> data) { backupKeyData_ = std::move(data); }
  // Nil (empty) until the escrow sink sets the prompt's call id.
  const std::string& callId() const { return callId_; }
  void setCallId(std::string callId) { callId_ = std::move(callId); }
  bool allowUserCreateBackupKey() const { return allowUserCreateBackupKey_; }
  void setAllowUserCreateBackupKey(bool allow) { allowUserCreateBackupKey_ = allow; }

  Bsk::CStringT<char> web_prompt_request_() const;
  void setWeb_prompt_request_(const Bsk::CStringT<char>& request);

 private:
  std::uint64_t commandType_ = 0;
  std::shared_ptr<VLEncryptIdentityData> identityData_;
  std::shared_ptr<VLEncryptBackupKeyGenerateData> backupKeyData_;
  std::string callId_;
  bool allowUserCreateBackupKey_ = false;
  mutable std::mutex webPromptRequestMutex_;
  Bsk::CStringT<char> webPromptRequest_;
};

/*
 * Turns the escrow service's prompt record into an object for the windows and looks after the
 * request string it carries. Identity, key and request each go to their own holder while the
 * copies in between are wiped; afterwards the request is read and replaced through two accessors
 * sharing one mutex.
 */
#include "Encrypt/Escrow/VLEscrowPromptData.h"

#include "Encrypt/VLEncryptSecret.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"
#include "Wren/VLEncryptIdentityData.h"

std::shared_ptr<VLEscrowPromptData> VLEscrowPromptData::escrowPromptDataBy(VlPTKbCryptoNS::VlWebPromptText prompt) {
  auto data = std::make_shared<VLEscrowPromptData>();
  data->commandType_ = prompt.command;
  {
    auto identity = prompt.identityAndDevices;
    data->identityData_ = VLEncryptIdentityData::identityDataBy(&identity);
  }
  // The key and the request are kept once, in their own objects; the copies
  // made on the way are wiped.
  VLEncryptWipedOnExit wipePrompt(prompt.backupKeyResult.backupKey);
  // The prompt was taken by value, so these guards clear this function's own copy on return, after
  // the values have been handed on.
  VLEncryptWipedOnExit wipeRequest(prompt.webPromptRequest);
  {
    auto backupKey = prompt.backupKeyResult;
    VLEncryptWipedOnExit wipe(backupKey.backupKey);
    data->backupKeyData_ = VLEncryptBackupKeyGenerateData::generateDataBy(&backupKey);
  }
  data->setWeb_prompt_request_(prompt.webPromptRequest);
  data->allowUserCreateBackupKey_ = prompt.allowUserCreateBackupKey;
  return data;
}

VLEscrowPromptData::~VLEscrowPromptData() { VLEncryptWipe(webPromptRequest_); }

// The caller receives its own copy and has to wipe it, as VLEscrowServiceMgr::consentPromptAction
// does.
Bsk::CStringT<char> VLEscrowPromptData::web_prompt_request_() const {
  std::lock_guard lock(webPromptRequestMutex_);
  return webPromptRequest_;
}

void VLEscrowPromptData::setWeb_prompt_request_(const Bsk::CStringT<char>& request) {
  std::lock_guard lock(webPromptRequestMutex_);
  // Wiped first, because the assignment may let go of the old buffer without clearing it.
  VLEncryptWipe(webPromptRequest_);
  webPromptRequest_ = request;
}

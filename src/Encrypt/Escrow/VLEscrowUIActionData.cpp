/*
 * Holds a typed backup key and wipes it both on replacement and on destruction.
 */
#include "Encrypt/Escrow/VLEscrowUIActionData.h"

#include "Encrypt/VLEncryptSecret.h"
#include "Wren/VLStringConvert.h"

VLEscrowUIActionData::~VLEscrowUIActionData() { VLEncryptWipe(backupKey_); }

void VLEscrowUIActionData::setBackupKey(std::string key) {
  // Must come before the assignment, which could otherwise free the old key's buffer unwiped.
  VLEncryptWipe(backupKey_);
  backupKey_ = std::move(key);
}

VlPTKbCryptoNS::VlEscrowUIData VLEscrowUIActionData::getEscrowUIData() const {
  VlPTKbCryptoNS::VlEscrowUIData data;
  data.toRevokeDeviceIds = VL_NSArray2CStringVector(toRevokeArray_);
  data.backupKey = Bsk::CStringT<char>(backupKey_);
  return data;
}

/*
 * Copies the account profile's settings record into an app object, turning its numeric flags into
 * booleans, so that any non-zero value counts as on.
 */
#include "Encrypt/Escrow/VLEscrowSettingInfoData.h"

#include "Wren/VLStringConvert.h"

std::shared_ptr<VLEscrowSettingInfoData> VLEscrowSettingInfoData::escrowPromptDataBy(EscrowSettingInfo_s info) {
  auto data = std::make_shared<VLEscrowSettingInfoData>();
  data->enableEscrow_ = info.enableEscrow != 0;
  data->escrowDeviceApprovalContact_ = VL_CString2NSString(info.escrowDeviceApprovalContact);
  data->usersDeviceRecoveryContact_ = VL_CString2NSString(info.usersDeviceRecoveryContact);
  data->allowUserBackupKey_ = info.allowUserBackupKey != 0;
  return data;
}

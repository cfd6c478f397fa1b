#include "SettingsServiceClient/VLPSWebAgentSink.h"

#include "Dispatch/Dispatch.h"

// The record is the service's until the call returns: a copy goes to the main queue.
void VLPSWebAgentSink::OnCloudStorageResult(std::int32_t result, const NB_webservice::CMRStorage_s& storage) {
  if (result != 0) return;
  NB_webservice::CMRStorage_s copy = storage;
  dispatch_async(dispatch_get_main_queue(),
                 [copy] { CSettingRecordingsDataModel::GetInstance()->UpdateCloudStorage(copy); });
}

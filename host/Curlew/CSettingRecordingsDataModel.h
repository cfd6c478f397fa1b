#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"

namespace NB_webservice {
// The user's cloud-recording storage, in bytes.
struct CMRStorage_s {
  std::int64_t total = 0;
  std::int64_t used = 0;
  std::int64_t allowExceed = 0;
};
}  // namespace NB_webservice

// The data model of the Recording panel. The simulated model keeps the cloud
// storage it was given and the thread each update came on.
class CSettingRecordingsDataModel : public CSettingDataModelBase {
 public:
  static CSettingRecordingsDataModel* GetInstance() { return CSettingDataModelInstance<CSettingRecordingsDataModel>(); }
  std::string name() const override { return "CSettingRecordingsDataModel"; }

  void UpdateCloudStorage(const NB_webservice::CMRStorage_s& storage);

  // Test control: every update, and whether each came on the main thread.
  std::vector<std::pair<NB_webservice::CMRStorage_s, bool>> cloudStorageUpdatesForTesting();
  void resetForTesting() override;

 private:
  std::vector<std::pair<NB_webservice::CMRStorage_s, bool>> updates_;
};

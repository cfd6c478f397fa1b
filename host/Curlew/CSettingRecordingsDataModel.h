#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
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

// The data model of the Recording panel, as far as the module drives it.
// The simulated model keeps what it was given and the thread it came on.
class CSettingRecordingsDataModel : public CSettingDataModelBase {
 public:
  static CSettingRecordingsDataModel* GetInstance();
  std::string name() const override { return "CSettingRecordingsDataModel"; }

  void UpdateCloudStorage(const NB_webservice::CMRStorage_s& storage);

  // Test control: every update, and whether each came on the main thread.
  std::vector<std::pair<NB_webservice::CMRStorage_s, bool>> cloudStorageUpdatesForTesting();
  void resetForTesting() override;

 private:
  std::vector<std::pair<NB_webservice::CMRStorage_s, bool>> updates_;
};

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"
#include "Dunlin/State.h"
#include "Foundation/RecordLimit.h"
#include "Plover/CStringT.h"

namespace NB_webservice {
// The user's cloud-recording storage, in bytes.
struct CMRStorage_s {
  std::int64_t total = 0;
  std::int64_t used = 0;
  std::int64_t allowExceed = 0;
};
}  // namespace NB_webservice

// The data model of the Recording panel. The simulated model keeps what it
// was given; the cloud storage also with the thread each update came on.
class CSettingRecordingsDataModel : public CSettingDataModelBase {
 public:
  CSettingRecordingsDataModel();
  static CSettingRecordingsDataModel* GetInstance() { return CSettingDataModelInstance<CSettingRecordingsDataModel>(); }
  std::string name() const override { return "CSettingRecordingsDataModel"; }

  // Reads the local folder from the host's recording settings (counted).
  void InitRecordingsDataModel();
  void UpdateLocalStorage(std::uint64_t freeBytes);
  void UpdateCloudStorage(const NB_webservice::CMRStorage_s& storage);
  void UpdateKeepUnconvertedFiles(bool keep);
  void UpdateLocalLocalStoragePath(const Bsk::CStringT<char>& path);

  vui::State<std::string> localStoragePath;
  vui::State<std::uint64_t> localFreeSpace;
  vui::State<bool> keepUnconvertedFiles;
  vui::State<bool> advancedMode;

  nlohmann::json describe() const override;
  // Test controls: the folder the host's settings hold, every cloud update
  // and whether each came on the main thread.
  void setHostFolderForTesting(std::string folder);
  int initCountForTesting() const { return inits_; }
  std::vector<std::pair<NB_webservice::CMRStorage_s, bool>> cloudStorageUpdatesForTesting();
  void resetForTesting() override;

 private:
  VLRecord<std::pair<NB_webservice::CMRStorage_s, bool>> updates_;
  std::string hostFolder_;
  int inits_ = 0;
};

#pragma once

#include <cstdint>

#include "Curlew/CSettingRecordingsDataModel.h"
#include "Plover/CStringT.h"

namespace ps {

// The web agent's answers; only the cloud storage is of use to the module.
class IPSWebAgentSink {
 public:
  virtual ~IPSWebAgentSink() = default;
  virtual void OnWebPageLoaded(const Bsk::CStringT<char>& url) = 0;
  virtual void OnWebTokenRefreshed() = 0;
  virtual void OnUpgradeInfoChanged() = 0;
  virtual void OnCloudStorageResult(std::int32_t result, const NB_webservice::CMRStorage_s& storage) = 0;
  virtual void OnLibraryUrlChanged() = 0;
  virtual void OnDomainChanged() = 0;
  virtual void OnWebAgentReady() = 0;
};

}  // namespace ps

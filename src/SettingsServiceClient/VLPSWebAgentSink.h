#pragma once

#include "ps/IPSWebAgentSink.h"

// The web agent's answers, on the service's thread; only the cloud storage
// is passed on, to the Recording panel on the main queue.
class VLPSWebAgentSink : public ps::IPSWebAgentSink {
 public:
  void OnWebPageLoaded(const Bsk::CStringT<char>&) override {}
  void OnWebTokenRefreshed() override {}
  void OnUpgradeInfoChanged() override {}
  void OnCloudStorageResult(std::int32_t result, const NB_webservice::CMRStorage_s& storage) override;
  void OnLibraryUrlChanged() override {}
  void OnDomainChanged() override {}
  void OnWebAgentReady() override {}
};

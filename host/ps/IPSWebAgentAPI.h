#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/IPSWebAgentSink.h"

namespace ps {

class IPSWebAgentAPI {
 public:
  virtual ~IPSWebAgentAPI() = default;
  virtual void AddSink(IPSWebAgentSink* sink) = 0;
  virtual void RemoveSink(IPSWebAgentSink* sink) = 0;
  // The user-interface language of the service's web pages ("en-US").
  virtual void SetLanguageID(const Bsk::CStringT<char>& languageID) = 0;
  // Empty answers mean none.
  virtual Bsk::CStringT<char> GetShareURL(const Bsk::CStringT<char>& recordingID) = 0;
  virtual Bsk::CStringT<char> GetLibraryUrl() = 0;
  virtual Bsk::CStringT<char> GetDomain() = 0;
  // The web session token, and when it was issued.
  virtual Bsk::CStringT<char> GetVak(std::uint64_t* issuedAt) = 0;
  virtual int CanUpgrade() = 0;
  // Asks for the user's cloud-recording storage; the sinks hear OnCloudStorageResult.
  virtual void RequestUserCloudStorage() = 0;
  // Opens the service's web page of a kind (4: the account's advanced features).
  virtual void OpenWebPage(std::int32_t kind) = 0;
};

}  // namespace ps

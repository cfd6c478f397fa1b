#pragma once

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
};

}  // namespace ps

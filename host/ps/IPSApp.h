#pragma once

#include <cstdint>

#include "ps/IPSAppSink.h"

namespace ps {

class IPSContext;
class IPSMediaAgent;
class IPSSmartRecognitionAgent;
class IPSWebAgentAPI;

// The service's root interface, found in the registry under
// "com.Nimbrel.module.ps.app" / "veltus.class.IPSApp". It and everything it
// hands out stay owned by the service.
class IPSApp {
 public:
  virtual ~IPSApp() = default;
  virtual IPSMediaAgent* GetMediaAgent() = 0;
  virtual IPSContext* GetContext() = 0;
  virtual IPSWebAgentAPI* GetWebAgentAPI() = 0;
  virtual IPSSmartRecognitionAgent* GetSmartRecognitionAgent() = 0;
  virtual void AddSink(IPSAppSink* sink) = 0;
  virtual void RemoveSink(IPSAppSink* sink) = 0;
  virtual void SetNeedSmartRecognitionPopup(std::int32_t type, bool popup) = 0;
  // 1 when the enrolled image will be reused.
  virtual std::int32_t RequestReuseSntImage() = 0;
  virtual void RequestReuseSntRecording() = 0;
  virtual void RequestReuseSmartRecording() = 0;
};

}  // namespace ps

#pragma once

#include <cstdint>

#include "App/CPTServicePtr.h"
#include "App/IPTPhoneCallService.h"
#include "Plover/CStringT.h"

// Kind of the phone service handle.
class IPTPhoneService;

// The phone account's capability record; the leading words are flag words.
struct PBXCapabilityRecord {
  std::uint64_t words[4] = {0, 0, 0, 0};
};

// The phone account's option words.
struct PBXAccountOptions {
  std::uint64_t words[2] = {0, 0};
};

// The phone module's data service.
class IPBXDataService {
 public:
  virtual ~IPBXDataService() = default;
  virtual PBXCapabilityRecord GetCapability() = 0;
  virtual PBXAccountOptions GetAccountOptions() = 0;
};

// Interface 16 of the phone service: the phone module.
class IPBXModule : public IPTServiceInterface {
 public:
  virtual IPBXDataService* GetDataService() = 0;
  // One log record: platform, business, business id, level, message,
  // non-personal data, personal data.
  virtual void Log(const Bsk::CStringT<char>& platform, const Bsk::CStringT<char>& business,
                   const Bsk::CStringT<char>& businessID, const Bsk::CStringT<char>& level,
                   const Bsk::CStringT<char>& message, const Bsk::CStringT<char>& nonPiiData,
                   const Bsk::CStringT<char>& piiData) = 0;
  // The personalised audio signature was deleted (by the user when manual).
  virtual void NotifyPersonalizedAudioSignatureDeleted(bool manual) = 0;
  // The call side's modules; none when the phone system has no such module.
  virtual IPBXCallModule* GetPBXCallModule() = 0;
  virtual IPhoneIntegrationModule* GetVendorPBXIntegrationModule() = 0;
  virtual IPhoneIntegrationModule* GetSIPIntegrationModule() = 0;
};

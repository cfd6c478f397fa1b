#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// The phone service's call side: modules hand out call services, which find
// call items by id; a call item carries its live statistics.

// The live statistics of one call.
class IPhoneCallStatistics {
 public:
  virtual ~IPhoneCallStatistics() = default;
  virtual Bsk::CStringT<char> GetLocalAddress() = 0;
  virtual std::int32_t GetLocalPort() = 0;
  virtual Bsk::CStringT<char> GetRemoteAddress() = 0;
  virtual std::int32_t GetRemotePort() = 0;
  virtual Bsk::CStringT<char> GetSendCodec() = 0;
  virtual Bsk::CStringT<char> GetReceiveCodec() = 0;
  virtual std::uint32_t GetSendPacketsPerSecond() = 0;
  virtual std::uint32_t GetReceivePacketsPerSecond() = 0;
  virtual float GetSendLoss() = 0;
  virtual float GetReceiveLoss() = 0;
  virtual float GetSendLossMax() = 0;
  virtual float GetReceiveLossMax() = 0;
  virtual std::uint32_t GetSendJitter() = 0;
  virtual std::uint32_t GetReceiveJitter() = 0;
  virtual std::uint32_t GetNetworkDelay() = 0;
  virtual std::uint32_t GetSendFrequency() = 0;
  virtual std::uint32_t GetReceiveFrequency() = 0;
  virtual float GetSendBandwidth() = 0;
  virtual float GetReceiveBandwidth() = 0;
};

class IPhoneCallItem {
 public:
  virtual ~IPhoneCallItem() = default;
  virtual Bsk::CStringT<char> GetPeerNumber() = 0;
  // None while the call has no statistics.
  virtual IPhoneCallStatistics* GetCallStatistics() = 0;
};

// The cloud PBX's call service.
class IPBXCallService {
 public:
  virtual ~IPBXCallService() = default;
  virtual IPhoneCallItem* FindCallItemByID(const Bsk::CStringT<char>& callID) = 0;
};

// An integration module's call-service API.
class ICallServiceAPI {
 public:
  virtual ~ICallServiceAPI() = default;
  virtual IPhoneCallItem* FindCallItemByID(const Bsk::CStringT<char>& callID) = 0;
};

// The phone service's cloud PBX module.
class IPBXCallModule {
 public:
  virtual ~IPBXCallModule() = default;
  virtual IPBXCallService* GetCallService() = 0;
};

// The vendor-PBX and SIP integration modules.
class IPhoneIntegrationModule {
 public:
  virtual ~IPhoneIntegrationModule() = default;
  virtual ICallServiceAPI* GetCallServiceAPI() = 0;
};

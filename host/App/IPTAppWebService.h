#pragma once

#include <cstdint>
#include <vector>

#include "App/CPTServicePtr.h"
#include "Plover/CStringT.h"

class IPTAppWebServiceSink;

// Kind of the web service handle.
class IPTAppWebService;

// Interface 2 of the web service.
class IPTAppWebServiceAPI : public IPTServiceInterface {
 public:
  virtual void RegisterSink(IPTAppWebServiceSink* sink) = 0;
  virtual void UnregisterSink(IPTAppWebServiceSink* sink) = 0;
  virtual int IsGovUser() = 0;
  virtual int IsDODUser() = 0;
  // Asks the web back end to refresh the named data items; the answer
  // reaches the host's data store.
  virtual void RequestDataItems(const std::vector<Bsk::CStringT<char>>& items,
                                const Bsk::CStringT<char>& requestId) = 0;
  // The web session token of the signed-in user; empty when there is none.
  virtual Bsk::CStringT<char> GetWebAccessToken() = 0;
  // The web back end's address, such as "https://www.example.com".
  virtual Bsk::CStringT<char> GetWebHostAddress() = 0;
};

// A remote sign-out of one session: the account's web domain and the
// session's identifier (UTF-8).
struct DeviceSignOutRequest {
  Bsk::CStringT<char> domain;
  Bsk::CStringT<char> deviceIdentifier;
};

// The web service's version-2 interface (number 3).
class IPTAppWebServiceAPIV2 : public IPTServiceInterface {
 public:
  static constexpr int kInterfaceNumber = 3;
  // Sends the request; output and number are the host's, passed through.
  virtual bool DeviceSignOut(const DeviceSignOutRequest& request, Bsk::CStringT<char>& output, std::int32_t number) = 0;
};

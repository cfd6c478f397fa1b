#pragma once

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
  virtual void RequestDataItems(const std::vector<Bsk::CStringT<char>>& items, const Bsk::CStringT<char>& requestId) = 0;
  // The web session token of the signed-in user; empty when there is none.
  virtual Bsk::CStringT<char> GetWebAccessToken() = 0;
  // The web back end's address, such as "https://www.example.com".
  virtual Bsk::CStringT<char> GetWebHostAddress() = 0;
};
